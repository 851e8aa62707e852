#include "states/GetUpMovementState.h"

#include "character/BodyAxes.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(GetUpMovementState, CharacterMovementState) {}

namespace {
// How long a get-up without its clip lies before it counts as up: about a get-up clip's length.
constexpr float kNoClipGetUpTime = 1.2f;
}  // namespace

void GetUpMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("slowForTime", slowForTime);
  v.Field("slowAmount", slowAmount);
  v.Field("getUpFrontAnimationState", getUpFrontAnimationState);
  v.Field("getUpBackAnimationState", getUpBackAnimationState);
  v.Field("correctionForce", correctionForce);
  v.Field("correctionTime", correctionTime);
}

void GetUpMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  const Rigidbody* torso = character.Torso();
  if (torso && BodyAxes::Forward(torso->transform()).y < 0.33f) {
    gettingUpFromFront = true;
    fullBodyAnimationState = getUpFrontAnimationState;
  } else {
    gettingUpFromBack = true;
    fullBodyAnimationState = getUpBackAnimationState;
  }
  // The clips lie with the head toward the facing side (face down) or away from it (on the back);
  // facing the way the body lies keeps the torso from being turned end over end to match.
  if (torso) {
    const int headSide = torso->transform()->up().x >= 0.0f ? 1 : -1;
    character.ForceFacingDirection(gettingUpFromFront ? headSide : -headSide);
  }
  CharacterMovementState::EnterState(character, input, physics);
  if (gettingUpFromBack) physics.SetMaintainHeightOffset(maintainHeightOffset - 0.12f);
}

void GetUpMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                  float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  if (time < slowForTime) ScaleVelocity(torso, 1.0f - slowAmount * dt);
  if (time < correctionTime && (gettingUpFromFront || gettingUpFromBack)) {
    const Transform* t = torso->transform();
    const Vector3 ahead = t->TransformPoint(BodyAxes::kForward);
    const Vector3 behind = t->TransformPoint(-BodyAxes::kForward);
    // A couple about the points one unit in front of and behind the chest, along the body's
    // length: it turns the head end of the lying torso up.
    const Vector3 headward = t->up();
    const float strong = correctionForce * 1.2f * dt;
    const float weak = correctionForce * dt;
    if (gettingUpFromBack) {
      torso->AddForceAtPosition(-headward * strong, ahead, ForceMode::VelocityChange);
      torso->AddForceAtPosition(headward * weak, behind, ForceMode::VelocityChange);
    } else {
      torso->AddForceAtPosition(headward * weak, ahead, ForceMode::VelocityChange);
      torso->AddForceAtPosition(-headward * strong, behind, ForceMode::VelocityChange);
    }
  }
  if (ClipIsOver(physics, time)) {
    physics.SetMaintainHeightComponents(true);
    character.ExitState();
  }
}

bool GetUpMovementState::ClipIsOver(const CharacterPhysics& physics, float time) const {
  if (_animationMissing) return time > kNoClipGetUpTime;
  const Animator* a = physics.GetAnimator();
  return a && a->currentStateName() == fullBodyAnimationState && a->GetCurrentStateInfo(0).normalizedTime >= 1.0f;
}

void GetUpMovementState::PerformAction(CharacterMovement&, CharacterPhysics& physics, int, AnimationMessageData*) {
  gettingUpFromFront = false;
  gettingUpFromBack = false;
  physics.SetMaintainHeightComponents(true);
}
