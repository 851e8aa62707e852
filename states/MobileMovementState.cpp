#include "states/MobileMovementState.h"

#include <cmath>
#include "engine/base/FieldVisitor.h"

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(MobileMovementState, CharacterMovementState) {}

void MobileMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("lerpSpeedStrength", lerpSpeedStrength);
}

void MobileMovementState::CopyValues(const CharacterMovementState& source) {
  CharacterMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const MobileMovementState*>(&source)) lerpSpeedStrength = s->lerpSpeedStrength;
}

void MobileMovementState::LerpToVelocity(CharacterMovement& character, float velocityX) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  Vector3 v = torso->velocity();
  v.x = Mathf::Lerp(v.x, velocityX, Time::fixedDeltaTime() * lerpSpeedStrength);
  torso->SetVelocity(v);
}

void MobileMovementState::LerpToVelocity(CharacterMovement& character, Vector3 velocity) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float t = Time::fixedDeltaTime() * lerpSpeedStrength;
  torso->SetVelocity(Vector3::Lerp(torso->velocity(), velocity, t));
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
    constexpr int32_t kGroundOrPlatform = 0x100 | 0x8000;
    RaycastHit a, b;
    const bool hitA = Physics::SphereCast(p + Vector3(-0.25f, 0, 0), 0.12f, Vector3::down, a, 1.5f, kGroundOrPlatform);
    const bool hitB = Physics::SphereCast(p + Vector3(0.25f, 0, 0), 0.12f, Vector3::down, b, 1.5f, kGroundOrPlatform);
    float s = 0.0f;
    if (hitA && hitB) {
      const float d = Vector3::Distance(a.point, b.point);
      if (d > 0.0f) s = (b.point.y - a.point.y) / d;
    }
    if ((s > 0.1f && facing > 0) || (s < -0.1f && facing < 0))
      LerpToVelocity(character, Vector3(speed * facing * 0.7f, std::fabs(s) * speed, 0));
    else LerpToVelocity(character, speed * facing);
  } else {
    Vector3 v = torso->velocity();
    v.x = Mathf::Lerp(v.x, 0.0f, dt * 24.0f);
    torso->SetVelocity(v);
  }
  if (takeFullControl && input.PressPrimaryFixedUpdate()) {
    canInterrupt = true;
    takeFullControl = false;
    // The attack it hands over to starts here once attacks exist.
  }
}
