#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterPhysics;
class Health;

// Holds what an off-screen kill would need; it kills nothing. The window-washing platform
// switches it off and on with the off-screen freezing.
class KillOutOfScreen : public Behaviour {
  CO_OBJECT(KillOutOfScreen, Behaviour)
 public:
  void Start() override;

 private:
  float _checkCounter = 0.0f;
  Ref<CharacterMovement> _character;
  Ref<Health> _health;
  Ref<CharacterPhysics> _physics;
};
