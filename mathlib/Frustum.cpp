/*
 * Builds a perspective view volume from a pose and lens values, then answers containment, distance
 * and plane-crossing queries about it. The pose constructor works out the corners first and the
 * planes from them, and the camera constructor goes through it. Containment and distance read the
 * planes alone, while IntersectsPlane casts rays along the side edges.
 */
#include "mathlib/Frustum.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/MiscExtensions.h"
#include "mathlib/QuaternionExtensions.h"

Frustum::Frustum(Vector3 position, Quaternion rotation, float nearClipDistance, float farClipDistance,
                 float fieldOfView, float aspectRatio) {
  Vector3 forward = QuaternionExtensions::GetForwardVector(rotation);
  Vector3 right = QuaternionExtensions::GetRightVector(rotation);
  Vector3 up = QuaternionExtensions::GetUpVector(rotation);
  // Half the height of the view per unit of distance, from half the angle in radians. At 90
  // degrees k is 1, so at distance 10 with aspect 2 the half height is 10 and the half width 20.
  float k = std::tan(fieldOfView * 0.017453292f * 0.5f);
  auto corners = [&](float dist, Vector3& tl, Vector3& tr, Vector3& bl, Vector3& br) {
    Vector3 centre = position + forward * dist;
    float h = k * dist, w = h * aspectRatio;
    tl = centre + up * h - right * w;
    tr = centre + up * h + right * w;
    bl = centre - up * h - right * w;
    br = centre - up * h + right * w;
  };
  corners(nearClipDistance, _nearTopLeftCorner, _nearTopRightCorner, _nearBottomLeftCorner, _nearBottomRightCorner);
  corners(farClipDistance, _farTopLeftCorner, _farTopRightCorner, _farBottomLeftCorner, _farBottomRightCorner);
  // The order of the three points decides which way each normal faces; swapping two would flip it
  // and make ContainsPoint reject the inside.
  _farPlane = Plane(_farTopLeftCorner, _farTopRightCorner, _farBottomRightCorner);
  _nearPlane = Plane(_nearBottomRightCorner, _nearTopRightCorner, _nearTopLeftCorner);
  _leftPlane = Plane(_farTopLeftCorner, _farBottomLeftCorner, _nearBottomLeftCorner);
  _rightPlane = Plane(_farTopRightCorner, _nearTopRightCorner, _nearBottomRightCorner);
  _topPlane = Plane(_farTopRightCorner, _farTopLeftCorner, _nearTopRightCorner);
  _bottomPlane = Plane(_farBottomLeftCorner, _farBottomRightCorner, _nearBottomRightCorner);
}

// The tolerance applies to each plane separately, so beyond an edge or corner an admitted point
// may be further from the volume than the tolerance.
bool Frustum::ContainsPoint(Vector3 point, float tolerance) const {
  for (const Plane* p : {&_leftPlane, &_rightPlane, &_topPlane, &_bottomPlane, &_nearPlane, &_farPlane})
    if (p->GetDistanceToPoint(point) + tolerance < 0.0f) return false;
  return true;
}

// The volume is convex, so eight contained corners mean the whole box is contained. A box that
// only overlaps the volume gives false.
bool Frustum::ContainsBounds(const Bounds& bounds, float tolerance) const {
  Vector3 lo = bounds.min(), hi = bounds.max();
  const Vector3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, lo.z},
                              {hi.x, lo.y, lo.z}, {lo.x, hi.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, lo.z}};
  for (const Vector3& c : corners)
    if (!ContainsPoint(c, tolerance)) return false;
  return true;
}

// The smallest plane distance belongs to the nearest face, or outside to the face most exceeded.
// Past an edge the result can therefore be less than the true distance to the volume.
float Frustum::GetSignedDistanceToPoint(Vector3 point) const {
  float m = Mathf::Infinity;
  for (const Plane* p : {&_leftPlane, &_rightPlane, &_topPlane, &_bottomPlane, &_nearPlane, &_farPlane})
    m = Mathf::Min(m, p->GetDistanceToPoint(point));
  return -m;
}

bool Frustum::IntersectsPlane(const Plane& plane, Vector3& bottomLeftIntersection, Vector3& topLeftIntersection,
                              Vector3& bottomRightIntersection, Vector3& topRightIntersection) const {
  bool hit = MiscExtensions::Raycast(plane, BottomLeftRay(), bottomLeftIntersection) &&
             MiscExtensions::Raycast(plane, TopLeftRay(), topLeftIntersection) &&
             MiscExtensions::Raycast(plane, BottomRightRay(), bottomRightIntersection) &&
             MiscExtensions::Raycast(plane, TopRightRay(), topRightIntersection);
  // The chain stops at the first miss, after some outputs may have been written, so all four are
  // reset together.
  if (!hit) {
    bottomLeftIntersection = topLeftIntersection = bottomRightIntersection = topRightIntersection = Vector3::zero;
  }
  return hit;
}

Frustum::Frustum(const Camera* camera) {
  const Transform* t = camera != nullptr ? camera->transform() : nullptr;
  // One test covers both a null camera and a null transform before either is dereferenced.
  if (t == nullptr) CollectionErrors::NullReference();
  *this = Frustum(t->position(), t->rotation(), camera->nearClipPlane, camera->farClipPlane, camera->fieldOfView,
                  camera->aspect());
}
