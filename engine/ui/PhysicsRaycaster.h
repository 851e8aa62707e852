#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

struct RaycastResult;

// On a camera: lets the pointer reach colliders in the 3-D scene through the camera's ray, so
// they receive enter, stay, exit, down, up and click like interface elements.
class PhysicsRaycaster : public Behaviour {
  CO_OBJECT(PhysicsRaycaster, Behaviour)
 public:
  int32_t eventMask = -1;
  float maxDistance = 1000.0f;
  void Fields(FieldVisitor& v) override;

  // Appends the nearest collider hit of every enabled raycaster (deepest camera first).
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
};
