#pragma once
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

class Camera;

// The six planes (normals pointing inwards) and eight corners of a perspective view volume.
struct Frustum {
  Plane _farPlane, _nearPlane, _leftPlane, _rightPlane, _topPlane, _bottomPlane;
  Vector3 _farTopLeftCorner, _farTopRightCorner, _farBottomLeftCorner, _farBottomRightCorner;
  Vector3 _nearTopLeftCorner, _nearTopRightCorner, _nearBottomLeftCorner, _nearBottomRightCorner;

  Frustum() = default;
  // fieldOfView is vertical, in degrees.
  Frustum(Vector3 position, Quaternion rotation, float nearClipDistance, float farClipDistance, float fieldOfView,
          float aspectRatio);
  // The camera's view volume; a missing camera is a null-reference error.
  explicit Frustum(const Camera* camera);

  Plane FarPlane() const { return _farPlane; }
  Plane NearPlane() const { return _nearPlane; }
  Plane LeftPlane() const { return _leftPlane; }
  Plane RightPlane() const { return _rightPlane; }
  Plane TopPlane() const { return _topPlane; }
  Plane BottomPlane() const { return _bottomPlane; }
  Vector3 FarTopLeftCorner() const { return _farTopLeftCorner; }
  Vector3 FarTopRightCorner() const { return _farTopRightCorner; }
  Vector3 FarBottomLeftCorner() const { return _farBottomLeftCorner; }
  Vector3 FarBottomRightCorner() const { return _farBottomRightCorner; }
  Vector3 NearTopLeftCorner() const { return _nearTopLeftCorner; }
  Vector3 NearTopRightCorner() const { return _nearTopRightCorner; }
  Vector3 NearBottomLeftCorner() const { return _nearBottomLeftCorner; }
  Vector3 NearBottomRightCorner() const { return _nearBottomRightCorner; }
  Ray TopLeftRay() const { return Ray(_nearTopLeftCorner, _farTopLeftCorner - _nearTopLeftCorner); }
  Ray TopRightRay() const { return Ray(_nearTopRightCorner, _farTopRightCorner - _nearTopRightCorner); }
  Ray BottomLeftRay() const { return Ray(_nearBottomLeftCorner, _farBottomLeftCorner - _nearBottomLeftCorner); }
  Ray BottomRightRay() const { return Ray(_nearBottomRightCorner, _farBottomRightCorner - _nearBottomRightCorner); }

  // A positive tolerance admits points up to that far outside.
  bool ContainsPoint(Vector3 point, float tolerance = 0.0f) const;
  bool ContainsBounds(const Bounds& bounds, float tolerance = 0.0f) const;
  // Negative inside (minus the distance to the nearest face), positive outside.
  float GetSignedDistanceToPoint(Vector3 point) const;
  // Where the four edge rays meet the plane; all zero and false as soon as one misses.
  bool IntersectsPlane(const Plane& plane, Vector3& bottomLeftIntersection, Vector3& topLeftIntersection,
                       Vector3& bottomRightIntersection, Vector3& topRightIntersection) const;
};
