#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class BoxCollider;
class CapsuleCollider;
class Collider;
class MeshCollider;
class Rigidbody;
class SphereCollider;

// Point-in-collider tests, overlap and ignore helpers, rigid-body constraint flags and steering.
namespace MiscExtensions {
bool ContainsPoint(const BoxCollider* collider, const Vector3& point);
bool ContainsPoint(const SphereCollider* collider, const Vector3& point);
bool ContainsPoint(const CapsuleCollider* collider, const Vector3& point);
// Inside its world bounds and reported by a tiny sphere overlap on its own layer.
bool ContainsPoint(MeshCollider* collider, const Vector3& point);
// Dispatches on the kind; any other kind throws LibraryError (NotSupported).
bool ContainsPoint(Collider* collider, const Vector3& point);
// The engine's penetration test of the two at their current poses.
bool IsColliding(Collider* collider, Collider* other);
void IgnoreCollisions(const std::vector<Collider*>& a, const std::vector<Collider*>& b, bool ignore);
void IgnoreCollisions(const std::vector<Collider*>& a, Collider* b, bool ignore);
void IgnoreCollisions(Collider* a, const std::vector<Collider*>& b, bool ignore);

// Sets or clears exactly the given flags, keeping the others.
void SetConstraint(Rigidbody* body, RigidbodyConstraints flags, bool enabled);
// Any of the given flags is set.
bool GetConstraint(const Rigidbody* body, RigidbodyConstraints flags);
// Torque turning the body's forward axis towards `targetDirection` (scaled by the inertia).
void AddAlignmentTorque(Rigidbody* body, const Vector3& targetDirection, float alignmentTorque, ForceMode mode);
// The same plus a push along the forward axis that rolls the body upright.
void AddAlignmentTorque(Rigidbody* body, const Vector3& targetDirection, float alignmentTorque, float uprightingTorque,
                        ForceMode mode);
// Pulls the velocity towards (target - centre of mass) * speed by at most `maxDistance`; true
// when the new velocity is at least as long as the offset.
bool LerpTowards(Rigidbody* body, const Vector3& target, float speed, float maxDistance);
bool LerpTowards(Rigidbody* body, const Vector3& target, const Vector3& worldPosition, float speed, float maxDistance);
}  // namespace MiscExtensions
