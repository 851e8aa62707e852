#pragma once
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "states/TemporaryMovementState.h"

class EnemyAI;

// An enemy dances, turning this way and that, until a hero comes near; then it straightens up and
// leaves the dance. After `duration` the dance may be interrupted.
class DancingMovementState : public TemporaryMovementState {
  CO_OBJECT(DancingMovementState, TemporaryMovementState)
 public:
  // Per play.
  float rotateCounter = 0.0f;
  bool check = false;
  bool check1 = false;

  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;

 private:
  static void Turn(CharacterMovement& character);
  bool HeroIsNear(CharacterMovement& character);
  Ref<EnemyAI> _ai;
  // The straightening up before the end; killed when the dance ends another way first.
  TweenPtr _endTween;
};
