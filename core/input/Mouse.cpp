/*
 * Reads the pointer from Input and, for world queries, combines it with the main camera. The
 * camera is looked up afresh on each such call, so a change of main camera takes effect at once.
 * The Raycast overloads feed into the longest one, which builds the ray and asks Physics.
 */
#include "core/input/Mouse.h"

#include "core/extensions/MiscExtensionsRender.h"
#include "core/scenes/SceneUtils.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/MiscExtensions.h"

namespace {
Camera* RequireMainCamera() {
  Camera* cam = SceneUtils::MainCamera();
  if (!cam) CollectionErrors::NullReference();
  return cam;
}
}  // namespace

namespace Mouse {
bool IsAvailable() { return Input::mousePresent(); }
Vector2 Position() {
  Vector3 p = Input::mousePosition();
  return Vector2(p.x, p.y);
}
// Passes on all three components of the mouse position, whereas Position drops z.
Vector3 WorldPosition() { return RequireMainCamera()->ScreenToWorldPoint(Input::mousePosition()); }
// Movement comes from named input axes, not from comparing two positions, so do not assume it is
// in pixels.
Vector2 PositionDelta() { return Vector2(Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")); }
float ScrollwheelDelta() { return Input::GetAxis("Mouse ScrollWheel"); }
// Strict comparison: with a delta of 0 neither this nor HasScrolledDown is true.
bool HasScrolledUp() { return ScrollwheelDelta() > 0; }
bool HasScrolledDown() { return ScrollwheelDelta() < 0; }
// The enum value is the button index given to Input (Left 0, Right 1, Middle 2), so the order of
// Button matters.
bool GetButton(Button b) { return Input::GetMouseButton(static_cast<int>(b)); }
bool GetButtonDown(Button b) { return Input::GetMouseButtonDown(static_cast<int>(b)); }
bool GetButtonUp(Button b) { return Input::GetMouseButtonUp(static_cast<int>(b)); }

bool PlaneRaycast(const Plane& plane, Vector3& point) {
  // Cleared before the camera is required, so the caller's point is zero even if that raises the
  // error.
  point = Vector3(0, 0, 0);
  return MiscExtensions::Raycast(plane, MiscExtensions::GetMouseRay(RequireMainCamera()), point);
}
bool Raycast(int32_t layerMask) {
  RaycastHit hit;
  return Raycast(hit, layerMask);
}
bool Raycast(RaycastHit& hit, int32_t layerMask) {
  // A finite length that stands for no practical limit.
  return Raycast(hit, 1e30f, layerMask, QueryTriggerInteraction::UseGlobal);
}
bool Raycast(RaycastHit& hit, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
  return Physics::Raycast(MiscExtensions::GetMouseRay(RequireMainCamera()), hit, maxDistance, layerMask, triggers);
}
}  // namespace Mouse
