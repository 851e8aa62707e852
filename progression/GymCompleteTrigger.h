#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class PlayerMovementTrigger;

// The gym's training: done once every hundred-use machine has been used a hundred times and every
// ten-use one ten times. Completion opens the secret archetype, fades the music and closes the
// scene's wipe around the hero's head.
class GymCompleteTrigger : public Behaviour {
  CO_OBJECT(GymCompleteTrigger, Behaviour)
 public:
  bool IsComplete() const;
  bool HasTriggered() const { return _hasTriggered; }
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Routine Complete();

  std::vector<Ref<PlayerMovementTrigger>> _triggers100;
  std::vector<Ref<PlayerMovementTrigger>> _triggers10;
  bool _hasTriggered = false;
  Ref<EffectSoundBank> _sound;
};
