#pragma once
#include "sound/SingleSoundBank.h"

class ISoundPool;
class ImpactSoundInstance;

// An impact sound whose volume follows the impact speed across the velocity range.
class ImpactSoundBank : public SingleSoundBank {
  CO_OBJECT(ImpactSoundBank, SingleSoundBank)
 public:
  ImpactSoundBank() = default;
  ImpactSoundInstance* Fetch(ISoundPool* soundPool, float impactVelocity);
  void ApplyDefaultValues() override;
  FloatRange& VelocityRange() { return _velocityRange; }

  void Fields(FieldVisitor& v) override;

 private:
  FloatRange _velocityRange{2.0f, 5.0f};
};
