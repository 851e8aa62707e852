#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class ImpactSoundBank;

// The sound of a hit on a character's head or groin: hard at or above the threshold speed, soft
// below it.
class BodyPartSound : public Behaviour {
  CO_OBJECT(BodyPartSound, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void PlaySound(float speed);

 private:
  Ref<ImpactSoundBank> _softHit;
  Ref<ImpactSoundBank> _hardHit;
  float _hardThreshold = 6.0f;
};
