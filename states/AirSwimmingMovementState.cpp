/*
 * Steers a character through the air from the held directions. Each step either builds up the
 * swimming effort, in swimAnimationSpeed, and pushes the spine during strokes, or lets the effort
 * fade and brakes the body. The effort drives both the animator speed and the arm strength, so the
 * two rise and fall together. Leaving the state restores the animator speed.
 */
#include "states/AirSwimmingMovementState.h"

#include <cmath>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AirSwimmingMovementState, CharacterMovementState) {}

namespace {
// Takes a null body and does nothing, so callers need not check each body part.
void ScaleSpin(Rigidbody* body, float m) {
  if (body) body->SetAngularVelocity(body->angularVelocity() * m);
}

// Covers the fraction t of the gap between the current and the target velocity.
void VelocityToward(Rigidbody* body, Vector3 target, float t) {
  if (body) body->SetVelocity(Vector3::Lerp(body->velocity(), target, t));
}

// An impulse at a point of `body` one unit along its own `local` direction.
void PushAt(Rigidbody& body, Vector3 local, Vector3 impulse) {
  body.AddForceAtPosition(impulse, body.transform()->TransformPoint(local), ForceMode::Impulse);
}
}  // namespace

void AirSwimmingMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("swimSpeed", swimSpeed);
  v.Field("facingForce", facingForce);
}

void AirSwimmingMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                          CharacterPhysics& physics) {
  Debug::LogDebug("Air swimming now!!");
  CharacterMovementState::EnterState(character, input, physics);
}

void AirSwimmingMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                        float time) {
  const float dt = Time::fixedDeltaTime();
  Rigidbody* torso = character.Torso();
  Rigidbody* spine1 = character.Spine1();
  Rigidbody* spine2 = character.Spine2();
  Animator* animator = physics.GetAnimator();
  Vector3 d;
  if (input.HoldingLeft()) d += Vector3(-1, 0, 0);
  if (input.HoldingRight()) d += Vector3(1, 0, 0);
  if (input.HoldingUp()) d += Vector3(0, 1, 0);
  if (input.HoldingDown()) d += Vector3(0, -1, 0);
  // Unit length keeps diagonals from being faster than straight moves. Opposite keys cancel out
  // and lead to the braking part below.
  d = d.normalized();

  if (d.magnitude() > 0.2f) {
    // Effort gains 3 per second, so it takes a third of a second to go from rest to full.
    swimAnimationSpeed = Mathf::Clamp01(swimAnimationSpeed + 3.0f * dt);
    if (animator) animator->SetSpeed(Mathf::Clamp01(swimAnimationSpeed + 0.01f));
    // Arm strength runs from 0.2 at rest to 0.8 at full effort.
    physics.SetArmsJointForces(0.2f + 0.6f * swimAnimationSpeed);
    bool stroke = false;
    // No stroke counts in the first 0.4 s of the state.
    if (time > 0.4f && animator) {
      const AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
      stroke = info.length > 0.0f && std::fmod(info.normalizedTime, info.length) < 0.15f;
    }
    if (stroke) {
      // At a step of 0.02 s this closes 44% of the gap to the swimming velocity; the clamp
      // prevents overshooting on long steps.
      const float t = Mathf::Clamp01(22.0f * dt);
      VelocityToward(spine1, d * swimSpeed, t);
      VelocityToward(spine2, d * swimSpeed, t);
    } else {
      // Between strokes the body glides and loses speed, keeping 90% per step of 0.02 s.
      ScaleVelocity(torso, 1.0f - 5.0f * dt);
      ScaleVelocity(spine1, 1.0f - 5.0f * dt);
    }
    for (Rigidbody* b : {torso, spine1, spine2}) ScaleSpin(b, 1.0f - 25.0f * dt);
    if (spine2) {
      const float ax = std::fabs(d.x);
      // Holding right with facingForce 4 gives (0, -4, 2); holding up gives (0, 0, -4).
      const Vector3 turn(0, -ax * facingForce, (0.5f * ax - d.y) * facingForce);
      // The impulses come in equal and opposite pairs at opposite points, so they turn the spine
      // without pushing it along.
      PushAt(*spine2, Vector3::up, d * facingForce);
      PushAt(*spine2, Vector3::down, d * -facingForce);
      PushAt(*spine2, Vector3::forward, turn);
      PushAt(*spine2, Vector3::back, turn * -1.0f);
    }
    return;
  }
  // Without input the spin is damped less strongly than while swimming.
  for (Rigidbody* b : {torso, spine1, spine2}) ScaleSpin(b, 1.0f - 12.0f * dt);
  swimAnimationSpeed = Mathf::Clamp01(swimAnimationSpeed - 3.0f * dt);
  // The offset keeps the animation moving slowly when the effort has reached zero.
  if (animator) animator->SetSpeed(Mathf::Clamp01(swimAnimationSpeed + 0.1f));
  for (Rigidbody* b : {torso, spine1, spine2}) ScaleVelocity(b, 1.0f - 5.0f * dt);
  physics.SetArmsJointForces(0.2f + 0.6f * swimAnimationSpeed);
}

void AirSwimmingMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                         float time) {
  // The animator outlives this state, so the next animation would otherwise inherit the swimming
  // speed.
  if (Animator* animator = physics.GetAnimator()) animator->SetSpeed(1.0f);
  CharacterMovementState::ExitState(character, input, physics, time);
}
