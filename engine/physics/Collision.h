#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// A contact between two colliders as one of them sees it. Valid during the hook call only.
class Collision {
 public:
  // The other side.
  Collider* collider() const { return _collider; }
  Rigidbody* rigidbody() const { return _rigidbody; }  // may be none
  GameObject* gameObject() const;
  Transform* transform() const;

  // Other body's velocity minus this body's, at the centres, measured before the solver ran.
  Vector3 relativeVelocity() const { return _relativeVelocity; }
  // Total impulse the solver applied to this pair in the step.
  Vector3 impulse() const { return _impulse; }

  int contactCount() const { return static_cast<int>(_contacts.size()); }
  const ContactPoint& GetContact(int index) const { return _contacts.at(static_cast<size_t>(index)); }
  const std::vector<ContactPoint>& contacts() const { return _contacts; }

 private:
  friend class PhysicsWorld;
  Collider* _collider = nullptr;
  Rigidbody* _rigidbody = nullptr;
  Vector3 _relativeVelocity;
  Vector3 _impulse;
  std::vector<ContactPoint> _contacts;
};
