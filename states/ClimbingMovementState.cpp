/*
 * Moves a body along a ladder by steering the torso's velocity while timed rung steps tell the
 * hands where to pull. SetLadder has to supply the ladder and starting rungs first, since RunState
 * does nothing without a ladder. RunState then steers the torso, advances _armCounter while up or
 * down is held, moves one hand when the counter runs over, and calls PushHands. After that come
 * the checks that leave the state: ladder lost, open air to the side, or a button.
 */
#include "states/ClimbingMovementState.h"

#include <algorithm>

#include "building/Ladder.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ClimbingMovementState, CharacterMovementState) {}

namespace {
constexpr int32_t kGround = LayerMasks::Ground;
constexpr int32_t kLadder = LayerMasks::Ladder;

float Height(const Rigidbody* body) { return body ? body->worldCenterOfMass().y : 0.0f; }
}  // namespace

void ClimbingMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("ladderClimbSound", ladderClimbSound);
  v.Field("_climbRate", _climbRate);
}

// Copies the tunable values alone; the ladder, rungs and arm counter belong to one climb.
void ClimbingMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const ClimbingMovementState*>(&source)) {
    _climbRate = s->_climbRate;
    ladderClimbSound = s->ladderClimbSound;
  }
}

void ClimbingMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  physics.ShiftJointPivots(true);
  physics.SetJointColliders(true);
}

void ClimbingMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                      float time) {
  physics.SetJointColliders(true);
  CharacterMovementState::ExitState(character, input, physics, time);
  physics.ShiftJointPivots(false);
}

void ClimbingMovementState::SetLadder(CharacterMovement& character, Ladder* ladder) {
  _ladder = Ref<Ladder>(ladder);
  Rigidbody* torso = character.Torso();
  if (!ladder || !torso) return;
  // The rung is looked up from half a unit above the torso's centre. If it is 5 and the character
  // faces right, the left hand gets 5 and the right hand 4.
  _rungIndex = ladder->GetRungIndex(torso->worldCenterOfMass() + Vector3(0, 0.5f, 0), true);
  // The hand on the far side from the facing takes the rung below.
  if (character.FacingDirection() > 0) {
    _leftRung = _rungIndex;
    _rightRung = _rungIndex - 1;
  } else {
    _leftRung = _rungIndex - 1;
    _rightRung = _rungIndex;
  }
  const CharacterInput* input = character.Input();
  // Grabbing on with down already held delays the first step: at the default rate the counter has
  // to climb from -0.3 to above 0.3, about 0.6 seconds instead of 0.3.
  if (input && input->down) _armCounter = -_climbRate;
}

bool ClimbingMovementState::CheckForLadder(Vector3 point) const {
  std::vector<Collider*> found = Physics::OverlapSphere(Vector3(point.x, point.y, 0.6f), 0.5f, kLadder);
  if (found.empty()) return false;
  Ladder* ladder = found.front()->GetComponentInParent<Ladder>();
  return ladder && ladder == _ladder.get();
}

bool ClimbingMovementState::CheckForGround(Vector3 point) {
  return Physics::CheckSphere(Vector3(point.x, point.y, 0.0f), 0.45f, kGround);
}

void ClimbingMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&, float) {
  Rigidbody* torso = character.Torso();
  Ladder* ladder = _ladder.get();
  if (!torso || !ladder) return;
  const float dt = Time::fixedDeltaTime();
  const Vector3 p = torso->worldCenterOfMass();
  character.CalculateFacingDirection();
  const float facing = static_cast<float>(character.FacingDirection());
  const float speed = character.RunSpeed();
  Vector3 v = torso->velocity();
  // With no sideways input the speed is set from the distance to the ladder, which draws the torso
  // back to its x position: at a 0.02 second step, 0.5 units off gives 5 * 0.52 = 2.6. Sideways
  // input blends towards 1.4 times the run speed instead.
  if (!input.left && !input.right)
    v.x = Mathf::Lerp(10.0f * (ladder->transform()->position().x - p.x), 0.0f, dt * 24.0f);
  else v.x = Mathf::Lerp(v.x, speed * 1.4f * facing, dt * 12.0f);
  torso->SetVelocity(v);

  // Set once this copy has ended itself at the top: the step still steers this body, but the
  // checks that end the state would now end whatever the driver chose next.
  bool ended = false;
  // Climbing up moves the lower hand and climbing down the higher one, so the hands take turns. A
  // missing hand counts as height 0.
  const bool leftLower = Height(character.LeftHand()) <= Height(character.RightHand());
  if (input.up) {
    _armCounter += dt;
    if (_armCounter > 0.1f) {
      _rungIndex += 1;
      (leftLower ? _leftRung : _rightRung) = _rungIndex;
      EffectSoundBankExtenstions::Play(ladderClimbSound.get(), p);
      _armCounter = 0.0f;
      // With MaxRungs() at 10 the climb ends when the index reaches 12.
      if (_rungIndex > ladder->MaxRungs() + 1) {
        // Over the top: a boost up onto the floor above, and a moment in which the arms cannot
        // snag on its edge.
        character.AddVelocityToAllBodies(Vector3(0, 10.0f - torso->velocity().y, 0));
        Vector3 top = torso->velocity();
        top.y = std::max(top.y, 20.0f);
        torso->SetVelocity(top);
        character.ExitState();
        character.GuanteeClimbingLadder();
        ended = true;
      }
    }
    // Read again, because the boost above may have changed the torso's velocity since v was last
    // set.
    v = torso->velocity();
    v.y = Mathf::Lerp(v.y, speed, dt * 18.0f);
    torso->SetVelocity(v);
  } else if (input.down) {
    _armCounter += dt;
    if (_armCounter > _climbRate) {
      _rungIndex -= 1;
      (leftLower ? _rightRung : _leftRung) = _rungIndex;
      EffectSoundBankExtenstions::Play(ladderClimbSound.get(), p);
      _armCounter -= _climbRate;
      // Stepping from index 3 to 2 is the bottom: the state ends and the step returns before any
      // steering or hand push.
      if (_rungIndex < 3) {
        const PassiveManager* passives = PassiveManager::Instance();
        if (!character.IsHero() && passives && passives->EnemiesAreClumsy()) character.ClumsyMissedEnemyAttack(false);
        character.ExitState();
        return;
      }
    }
    v = torso->velocity();
    v.y = Mathf::Lerp(v.y, -speed, dt * 18.0f);
    torso->SetVelocity(v);
  }
  // Damping comes after the steering, so climbing settles below the speed aimed at. At a 0.02
  // second step the factors are 0.76 for the hands and 0.74 for the torso; they stay positive
  // while a step is shorter than 1/13 second.
  ScaleVelocity(character.LeftHand(), 1.0f - 12.0f * dt);
  ScaleVelocity(character.RightHand(), 1.0f - 12.0f * dt);
  ScaleVelocity(torso, 1.0f - 13.0f * dt);
  PushHands(character, dt);
  if (ended) return;

  if (!CheckForLadder(p)) {
    character.ExitState();
    return;
  }
  // Holding a side ends the climb where neither this ladder nor ground is found that way, so the
  // character drops off into open air; beside a floor it stays in the state.
  for (const float side : {1.0f, -1.0f}) {
    const bool held = side > 0 ? input.right : input.left;
    if (held && !CheckForLadder(p + Vector3(0.9f * side, 0, 0)) && !CheckForGround(p + Vector3(0.8f * side, 0, 0))) {
      character.ExitState();
      return;
    }
  }
  if (input.PressSecondary()) {
    input.ClearAttackInput();
    character.ExitState();
  } else if (input.PressPrimaryFixedUpdate()) {
    canInterrupt = true;
    character.TryAttack(true);
  }
}

void ClimbingMovementState::PushHands(CharacterMovement& character, float dt) {
  Ladder* ladder = _ladder.get();
  Transform* leftRung = ladder->GetRung(_leftRung);
  Transform* rightRung = ladder->GetRung(_rightRung);
  if (!leftRung || !rightRung) return;
  const float leftY = leftRung->position().y;
  const float rightY = rightRung->position().y;
  const bool leftHigher = leftY > rightY;
  struct Hand {
    Rigidbody* body;
    Transform* end;
    Transform* rung;
    float side;
    float raise;
  };
  const Hand hands[] = {
      {character.LeftHand(), character.LeftHandEnd(), leftRung, -1.0f, leftHigher ? 0.2f : 0.1f},
      {character.RightHand(), character.RightHandEnd(), rightRung, 1.0f, leftHigher ? 0.1f : 0.2f},
  };
  for (const Hand& h : hands) {
    if (!h.body || !h.end) continue;
    Vector3 target = h.rung->position();
    target.z = 0.6f;
    target += Vector3(0.35f * h.side, 0, 0);
    target.y += h.raise;
    const Vector3 end = h.end->position();
    // The pull grows with the gap, like a spring: at a 0.02 second step a hand 0.5 units away gets
    // an impulse of 5. Acting at the hand's end, it can turn the hand as well as move it.
    h.body->AddForceAtPosition((target - end) * (500.0f * dt), end, ForceMode::Impulse);
  }
}
