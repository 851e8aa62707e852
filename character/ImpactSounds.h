#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class ImpactSoundBank;

// A prop's knock: any contact faster than the bank's minimum speed plays it.
class ImpactSounds : public Behaviour {
  CO_OBJECT(ImpactSounds, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void ChangeImpactSounds(ImpactSoundBank* newImpactSounds);
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Ref<ImpactSoundBank> impactSounds;
};
