#pragma once
#include "mathlib/FloatRange.h"
#include "sound/EffectSoundInstance.h"

// An effect instance that also remembers the impact speed it was played with.
class ImpactSoundInstance : public EffectSoundInstance {
  CO_OBJECT(ImpactSoundInstance, EffectSoundInstance)
 public:
  ImpactSoundInstance() = default;

  float ImpactVelocity() const { return _impactVelocity; }
  ImpactSoundInstance* SetImpactVelocity(float impactVelocity);
  FloatRange VelocityRange() const { return _velocityRange; }
  ImpactSoundInstance* SetVelocityRange(float minMagnitude, float maxMagnitude);

  std::string GetStatusString() override;

 private:
  float _impactVelocity = 0.0f;
  FloatRange _velocityRange{0.0f, 0.0f};
};
