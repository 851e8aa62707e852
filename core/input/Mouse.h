#pragma once
#include <cstdint>

#include "engine/math/Plane.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

// The pointer in screen and world space, its buttons, and casts of its ray into the scene. The
// queries that need the main camera raise a null-reference error when the scene has none.
namespace Mouse {
enum class Button { Left, Right, Middle };
bool IsAvailable();
Vector2 Position();
Vector3 WorldPosition();
Vector2 PositionDelta();
float ScrollwheelDelta();
bool HasScrolledUp();
bool HasScrolledDown();
bool GetButton(Button button);
bool GetButtonDown(Button button);
bool GetButtonUp(Button button);
// `point` is set to (0, 0, 0), then to the hit point on a hit.
bool PlaneRaycast(const Plane& plane, Vector3& point);
bool Raycast(int32_t layerMask);
bool Raycast(RaycastHit& hit, int32_t layerMask);
bool Raycast(RaycastHit& hit, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers);
}  // namespace Mouse
