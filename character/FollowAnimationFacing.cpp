/*
 * Steers a body by the facing and up axes of animationTarget, mirrored to suit the character's
 * direction. On each physics step FixedUpdate gets both axes from MirroredAxes and applies one
 * couple for each. SnapFacing skips the physics and sets the rotation outright. Both rely on the
 * movement found in Start; without it the character counts as facing +x.
 */
#include "character/FollowAnimationFacing.h"

#include "character/BodyAxes.h"
#include "character/BodyForces.h"
#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(FollowAnimationFacing, Behaviour) {}

namespace {
// A bone looking this far along the depth axis has no usable facing to snap to.
constexpr float kDepthFacing = 0.99f;
}  // namespace

void FollowAnimationFacing::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("animationTarget", animationTarget);
  v.Field("force1", force1, NumberRange::AtLeast(0));
  v.Field("simpleFlip", simpleFlip);
  v.Field("forwardOffset", forwardOffset);
  v.Field("upwardOffset", upwardOffset);
}

void FollowAnimationFacing::Start() {
  _movement = GetComponentInParent<CharacterMovement>();
  _rigidbody = GetComponent<Rigidbody>();
  if (Rigidbody* rb = _rigidbody.get()) rb->SetMaxAngularVelocity(BodyForces::kTurningMaxAngularVelocity);
}

// Facing +1 gives -1, which flips x; facing -1 gives +1, which leaves the axes as the skeleton has
// them.
float FollowAnimationFacing::Mirror() const {
  const CharacterMovement* movement = _movement.get();
  const float facing = movement ? Mathf::Sign(static_cast<float>(movement->FacingDirection())) : 1.0f;
  return -facing;
}

void FollowAnimationFacing::MirroredAxes(Vector3& facing, Vector3& up) const {
  const Transform* target = animationTarget.get();
  // Both outputs are left untouched here, so a caller needs to check the target first, as
  // FixedUpdate does.
  if (!target) return;
  const float s = Mirror();
  // For a bone facing (-0.8, 0, 0.6) and a character facing +x, the simple flip gives (0.8, 0,
  // 0.6) and the full one (0.8, 0, -0.6).
  const float sz = simpleFlip ? 1.0f : s;
  const Vector3 f = BodyAxes::Forward(target);
  const Vector3 u = target->up();
  facing = Vector3(f.x * s, f.y, f.z * sz);
  up = Vector3(u.x * s, u.y, u.z * sz);
}

void FollowAnimationFacing::FixedUpdate() {
  Rigidbody* rb = _rigidbody.get();
  if (!rb || !animationTarget) return;
  Vector3 facing, up;
  MirroredAxes(facing, up);
  // The step length is part of the strength, so the turning per second does not hang on the
  // physics rate.
  const float k = Time::fixedDeltaTime() * force1;
  BodyForces::Couple(rb, transform(), facing, k, forwardOffset);
  BodyForces::Couple(rb, transform(), up, k, upwardOffset);
}

bool FollowAnimationFacing::SnapFacing() {
  const Transform* target = animationTarget.get();
  if (!target) return false;
  const Vector3 f = BodyAxes::Forward(target);
  // Written as a negated less-than so that a NaN is turned away too.
  if (!(f.z < kDepthFacing)) return false;
  // Mirrors x alone, whatever simpleFlip says.
  const Vector3 look(f.x * Mirror(), f.y, f.z);
  // LookRotation points local +z; the body faces its local +x.
  static const Quaternion kFacingToDepth = Quaternion::FromToRotation(BodyAxes::kForward, Vector3::forward);
  // The right-hand factor acts first: it carries the body's local +x onto +z, which LookRotation
  // then points along look.
  transform()->SetRotation(Quaternion::LookRotation(look, target->up()) * kFacingToDepth);
  return true;
}
