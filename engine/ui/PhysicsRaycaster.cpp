/*
 * Casts the pointer's ray through each camera that carries an enabled raycaster and appends at
 * most one hit per camera, ordered by camera depth rather than by distance.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(PhysicsRaycaster, Behaviour) {}

void PhysicsRaycaster::RaycastAll(Vector2 point, std::vector<RaycastResult>& out) {
  std::vector<std::pair<float, Camera*>> cams;
  for (Camera* cam : Camera::allCameras()) {
    auto* r = cam->gameObject()->GetComponent<PhysicsRaycaster>();
    if (!r || !r->isActiveAndEnabled()) continue;
    cams.push_back({cam->depth, cam});
  }
  // Higher depth comes first; cameras of equal depth keep the order they were listed in.
  std::stable_sort(cams.begin(), cams.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [depth, cam] : cams) {
    auto* r = cam->gameObject()->GetComponent<PhysicsRaycaster>();
    Rect pr = cam->pixelRect();
    // The maximum edges are excluded, so a point on the border of two adjoining viewports belongs
    // to one.
    if (point.x < pr.xMin() || point.x >= pr.xMax() || point.y < pr.yMin() || point.y >= pr.yMax()) continue;
    Ray ray = cam->ScreenPointToRay(Vector3(point.x, point.y, 0));
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, r->maxDistance, r->eventMask & cam->cullingMask) && hit.collider)
      out.push_back({hit.collider->gameObject(), hit.point, hit.distance, true});
  }
}

void PhysicsRaycaster::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("eventMask", eventMask);
  v.Field("maxDistance", maxDistance);
}
