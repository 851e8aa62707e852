/*
 * Steers the torso through BodySteering, at a blend of dt * lerpSpeedStrength per step. RunState
 * picks a flat or an uphill target from two ground probes, or brakes with no direction held, and
 * then lets a primary press break out of full control into an attack.
 */
#include "states/MobileMovementState.h"

#include <cmath>
#include "character/LayerMasks.h"
#include "engine/base/FieldVisitor.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "states/BodySteering.h"

CO_REGISTER(MobileMovementState, CharacterMovementState) {}

void MobileMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("lerpSpeedStrength", lerpSpeedStrength);
}

void MobileMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  // A source of another state type still passes on its base values; lerpSpeedStrength then keeps
  // its current value.
  if (auto* s = dynamic_cast<const MobileMovementState*>(&source)) lerpSpeedStrength = s->lerpSpeedStrength;
}

void MobileMovementState::LerpToVelocity(CharacterMovement& character, float velocityX) {
  BodySteering::LerpX(character.Torso(), velocityX, Time::fixedDeltaTime() * lerpSpeedStrength);
}

void MobileMovementState::LerpToVelocity(CharacterMovement& character, Vector3 velocity) {
  BodySteering::Lerp(character.Torso(), velocity, Time::fixedDeltaTime() * lerpSpeedStrength);
}

void MobileMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics&, float) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  if (input.left || input.right) {
    character.CalculateFacingDirection();
    const float facing = static_cast<float>(character.FacingDirection());
    const float speed = character.RunSpeed();
    const Vector3 p = torso->transform()->TransformPoint(Vector3(0, -0.1f, 0));
    constexpr int32_t kGroundOrPlatform = LayerMasks::Ground | LayerMasks::OneWayPlatform;
    RaycastHit a, b;
    const bool hitA = Physics::SphereCast(p + Vector3(-0.25f, 0, 0), 0.12f, Vector3::down, a, 1.5f, kGroundOrPlatform);
    const bool hitB = Physics::SphereCast(p + Vector3(0.25f, 0, 0), 0.12f, Vector3::down, b, 1.5f, kGroundOrPlatform);
    float s = 0.0f;
    // Both probes must hit, so at an edge the ground counts as flat. s is the sine of the slope:
    // points 0.4 apart and 0.3 higher are 0.5 from each other, so s = 0.6.
    if (hitA && hitB) {
      const float d = Vector3::Distance(a.point, b.point);
      if (d > 0.0f) s = (b.point.y - a.point.y) / d;
    }
    // Uphill only: at s = 0.6 the target is 0.7 of the run speed forward and 0.6 upward. Downhill
    // and slopes within 0.1 use the flat target, which steers x alone.
    if ((s > 0.1f && facing > 0) || (s < -0.1f && facing < 0))
      LerpToVelocity(character, Vector3(speed * facing * 0.7f, std::fabs(s) * speed, 0));
    else LerpToVelocity(character, speed * facing);
  } else {
    BodySteering::StopX(torso, dt);
  }
  if (takeFullControl && input.PressPrimaryFixedUpdate()) {
    // Both flags change before TryAttack, so that the attack finds the state interruptible.
    canInterrupt = true;
    takeFullControl = false;
    character.TryAttack(true);
  }
}
