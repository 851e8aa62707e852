#pragma once
#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class Transform;

// The result of a ray or sphere cast.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, may be none
  Transform* transform() const;
};
