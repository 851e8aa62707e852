#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterPhysics;
class EnemyAI;
class Unit;

// Puts an enemy far off screen to sleep (its bodies kinematic, its driver and AI off) and wakes it
// when it comes near again. About once a second per enemy, at a random phase; the margin to wake
// is narrower than the one to sleep, so an enemy between the two keeps its state.
class FreezeCharacterOffScreen : public Behaviour {
  CO_OBJECT(FreezeCharacterOffScreen, Behaviour)
 public:
  static constexpr float kXBuffer = 12.0f;
  static constexpr float kWakeYBuffer = 1.3f;
  static constexpr float kSleepYBuffer = 2.3f;

  void Start() override;
  void Update() override;

 private:
  friend struct FreezeCharacterOffScreenAccess;
  void Check();
  Ref<Unit> _unit;
  Ref<CharacterMovement> _character;
  Ref<CharacterPhysics> _physics;
  Ref<EnemyAI> _ai;
  float _counter = 0.0f;
};
