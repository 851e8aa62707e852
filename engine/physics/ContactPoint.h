#pragma once
#include "engine/math/Vector3.h"

class Collider;

// One point of a contact, seen from the receiving collider: the normal points toward it.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
  float separation = 0.0f;  // negative while penetrating
};
