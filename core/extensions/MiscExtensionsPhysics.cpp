/*
 * Physics helpers in three groups: point and overlap tests on colliders, switches for collision
 * pairs and constraint flags, and steering of rigid bodies. The general ContainsPoint finds the
 * collider's kind and forwards to the matching overload, which uses a geometric shape or, for
 * meshes, a physics query. Both alignment calls share AlignmentTorque and must deal with a NaN
 * result from it before applying any torque. The steering functions act once per call, so
 * continued steering needs repeated calls.
 */
#include "core/extensions/MiscExtensionsPhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/LibraryError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mathlib/Box3.h"
#include "mathlib/Capsule3.h"
#include "mathlib/Sphere3.h"
#include "mathlib/VectorExtensions.h"

namespace MiscExtensions {
bool ContainsPoint(const BoxCollider* collider, const Vector3& point) { return Box3(collider).ContainsPoint(point); }

bool ContainsPoint(const SphereCollider* collider, const Vector3& point) {
  return Sphere3(collider).ContainsPoint(point);
}

bool ContainsPoint(const CapsuleCollider* collider, const Vector3& point) {
  return Capsule3(collider).ContainsPoint(point);
}

bool ContainsPoint(MeshCollider* collider, const Vector3& point) {
  // A cheap rejection that spares the overlap query for points outside the box.
  if (!collider->bounds().Contains(point)) return false;
  const int layer = collider->gameObject()->layer();
  // The mask holds only this collider's layer, for example layer 8 gives 256, which keeps the
  // candidates few. Triggers are asked for explicitly, so a trigger mesh can be found too.
  for (Collider* hit : Physics::OverlapSphere(point, 0.0001f, 1 << layer, QueryTriggerInteraction::Collide))
    if (hit == collider) return true;
  return false;
}

bool ContainsPoint(Collider* collider, const Vector3& point) {
  // The cast pointer has a more specific static type, so overload resolution picks the shape's own
  // version and does not come back here.
  if (auto* box = dynamic_cast<BoxCollider*>(collider)) return ContainsPoint(box, point);
  if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) return ContainsPoint(sphere, point);
  if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) return ContainsPoint(capsule, point);
  if (auto* mesh = dynamic_cast<MeshCollider*>(collider)) return ContainsPoint(mesh, point);
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

bool IsColliding(Collider* collider, Collider* other) {
  // ComputePenetration requires these two outputs; only its yes-or-no answer is used.
  Vector3 direction;
  float distance = 0;
  const Transform* a = collider->transform();
  const Transform* b = other->transform();
  return Physics::ComputePenetration(collider, a->position(), a->rotation(), other, b->position(), b->rotation(),
                                     direction, distance);
}

void IgnoreCollisions(const std::vector<Collider*>& a, const std::vector<Collider*>& b, bool ignore) {
  // Groups may share colliders or hold gaps; a collider is never paired with itself.
  for (Collider* x : a)
    for (Collider* y : b)
      if (x && y && x != y) Physics::IgnoreCollision(x, y, ignore);
}
void IgnoreCollisions(const std::vector<Collider*>& a, Collider* b, bool ignore) {
  for (Collider* x : a) Physics::IgnoreCollision(x, b, ignore);
}
void IgnoreCollisions(Collider* a, const std::vector<Collider*>& b, bool ignore) {
  for (Collider* y : b) Physics::IgnoreCollision(a, y, ignore);
}

void SetConstraint(Rigidbody* body, RigidbodyConstraints flags, bool enabled) {
  const RigidbodyConstraints current = body->constraints();
  // With current bits 0110 and flags 0011, enabling gives 0111 and disabling gives 0100.
  body->SetConstraints(enabled ? current | flags : current & ~flags);
}

bool GetConstraint(const Rigidbody* body, RigidbodyConstraints flags) {
  return (body->constraints() & flags) != RigidbodyConstraints::None;
}

namespace {
// The turn towards the target as a torque in world space, shaped by the inertia tensor.
Vector3 AlignmentTorque(const Rigidbody* body, const Vector3& targetDirection) {
  const Vector3 forward = body->transform()->forward();
  const Vector3 target = targetDirection.normalized();
  // For two unit vectors the cross product's length is the sine of the angle between them, and its
  // direction is the axis to turn about. At 30 degrees the length is 0.5 and asin returns about
  // 0.524 radians.
  const Vector3 cross = Vector3::Cross(forward, target);
  const Vector3 axis = cross.normalized();
  // Rounding can push the length slightly above 1, where asin yields NaN; the callers test for
  // that.
  const float angle = std::asin(cross.magnitude());
  const Vector3 wanted = axis * angle;
  // Maps the body's principal inertia axes to world space. The tensor is a plain per-axis scale
  // only in that frame, so the vector is taken into it, scaled, and turned back.
  const Quaternion q = body->rotation() * body->inertiaTensorRotation();
  const Vector3 local = Quaternion::Inverse(q) * wanted;
  return q * Vector3::Scale(local, body->inertiaTensor());
}
}  // namespace

void AddAlignmentTorque(Rigidbody* body, const Vector3& targetDirection, float alignmentTorque, ForceMode mode) {
  const Vector3 torque = AlignmentTorque(body, targetDirection);
  // There is nothing else to apply here, so an unusable torque ends the call and leaves the body
  // untouched.
  if (VectorExtensions::HasNaNComponent(torque)) return;
  body->AddTorque(torque * alignmentTorque, mode);
}

void AddAlignmentTorque(Rigidbody* body, const Vector3& targetDirection, float alignmentTorque, float uprightingTorque,
                        ForceMode mode) {
  Vector3 torque = AlignmentTorque(body, targetDirection);
  // Zeroed instead of returning, so that the uprighting part still acts.
  if (VectorExtensions::HasNaNComponent(torque)) torque = Vector3::zero;
  float roll = body->rotation().eulerAngles().z;
  // Brings the angle into -180..180 so the correction takes the short way round: 350 becomes -10,
  // then about -0.11 after the division, giving a push of 0.11 along forward.
  if (roll > 180) roll -= 360;
  roll /= 90;
  Vector3 upright = body->transform()->forward() * -roll;
  if (VectorExtensions::HasNaNComponent(upright)) upright = Vector3::zero;
  body->AddTorque(upright * uprightingTorque + torque * alignmentTorque, mode);
}

bool LerpTowards(Rigidbody* body, const Vector3& target, float speed, float maxDistance) {
  return LerpTowards(body, target, body->worldCenterOfMass(), speed, maxDistance);
}

bool LerpTowards(Rigidbody* body, const Vector3& target, const Vector3& worldPosition, float speed, float maxDistance) {
  const Vector3 offset = target - worldPosition;
  // The limit applies to the change of velocity in one call, not to the distance travelled. From
  // rest, with an offset of length 4, speed 2 and a limit of 3, the wanted length is 8 but the
  // result is 3.
  const Vector3 v = Vector3::MoveTowards(body->velocity(), offset * speed, maxDistance);
  body->SetVelocity(v);
  // Squared lengths order the same way as lengths and need no roots. In the example above 9 is
  // less than 16, so the answer is false; a limit of 5 would give 25 and true.
  return v.sqrMagnitude() >= offset.sqrMagnitude();
}
}  // namespace MiscExtensions
