/*
 * Keeps a character dancing with random turns until a hero counts as near, then plays one scale
 * tween and leaves the state when that completes. EnterState sets the spine strength, the first
 * turn and the AI that HeroIsNear asks. RunState times the later turns and starts the tween;
 * ExitState kills it, so it can't run on into the next state.
 */
#include "states/DancingMovementState.h"

#include "building/EnemyAI.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(DancingMovementState, TemporaryMovementState) {}

namespace {
// Seconds between turns (plus up to two more at random), and how near the AI's target must be.
constexpr float kTurnPeriod = 3.0f;
constexpr float kNearDistance = 25.0f;
}  // namespace

// The torque is random between -3 and 3, so the turn may go either way or hardly at all; a random
// value of 0.75 gives 1.5.
void DancingMovementState::Turn(CharacterMovement& character) {
  if (Rigidbody* torso = character.Torso())
    AddTorqueForTime::AddTorque(torso->gameObject(), AddTorqueForTime::kAxisY, 6.0f * Random::value() - 3.0f,
                                kTurnPeriod, 0.0f);
}

void DancingMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  TemporaryMovementState::EnterState(character, input, physics);
  physics.spineStrengthM = fullBodyJointFollowForceM * spineJointFollowForceM * (Random::value() + 0.5f);
  Turn(character);
  _ai = Ref<EnemyAI>(character.GetComponent<EnemyAI>());
  // Without an AI no hero ever counts as near: the dance goes on until something interrupts it.
  if (!_ai) Debug::LogWarning("dance: " + character.gameObject()->name() + " has no enemy AI");
}

bool DancingMovementState::HeroIsNear(CharacterMovement& character) {
  EnemyAI* ai = _ai.get();
  const Unit* unit = character.GetUnit();
  UnitManager* units = UnitManager::Instance();
  if (!ai || !unit || !units) return false;
  // The AI's distance first: it is the cheaper of the two tests.
  return ai->GetTargetDistance() < kNearDistance && units->FindNearestEnemyUnit(unit, 0, character.Floor()) != nullptr;
}

void DancingMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  // Running out of time doesn't end the dance; it gives up full control and lets other states
  // interrupt.
  if (time > duration) {
    takeFullControl = false;
    canInterrupt = true;
  }
  rotateCounter += Time::fixedDeltaTime();
  if (rotateCounter > kTurnPeriod) {
    // The next turn comes 3 to 5 seconds later: a random value of 0.5 takes off 4, leaving the
    // counter near -1, and it has to climb back past 3.
    rotateCounter -= kTurnPeriod + 2.0f * Random::value();
    Turn(character);
  }
  // check1 stays set, so the tween starts once per play even if the hero goes away and returns.
  if (HeroIsNear(character)) check = true;
  if (!check || check1) return;
  check = false;
  check1 = true;
  Transform* root = character.transform();
  Ref<CharacterMovement> dancer(&character);
  _endTween = Tweens::To([root] { return root->localScale().z; },
                         [root](const float& z) {
                           Vector3 s = root->localScale();
                           s.z = z;
                           root->SetLocalScale(s);
                         },
                         1.0f, 0.6f)
                  ->SetTarget(root);
  // The state pointer is only compared here, not read through, and the dancer is held by Ref and
  // tested first.
  _endTween->OnComplete([dancer, this] {
    // Only the dance itself may end: a state that replaced it keeps running.
    if (CharacterMovement* m = dancer.get(); m && m->CurrentMovementState() == this) m->ExitState();
  });
}

void DancingMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                     float time) {
  if (_endTween) {
    _endTween->Kill();
    _endTween = nullptr;
  }
  if (Animator* a = physics.animator.get()) a->SetSpeed(1.0f);
  TemporaryMovementState::ExitState(character, input, physics, time);
}
