#pragma once
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class BoxCollider;
class Transform;

// An oriented box. Its matrix maps the local cube [-1, 1]^3 onto the box.
struct Box3 {
  Vector3 _center;
  Quaternion _rotation;
  Vector3 _dimensions;

  Box3() : _rotation(0, 0, 0, 0) {}  // all fields zero, as a fresh serialised value
  Box3(Vector3 center, Quaternion rotation, Vector3 dimensions)
      : _center(center), _rotation(rotation), _dimensions(dimensions) {}
  Box3(Vector3 center, Vector3 dimensions)
      : _center(center), _rotation(Quaternion::identity), _dimensions(dimensions) {}
  explicit Box3(const Matrix4x4& matrix);
  explicit Box3(const Bounds& bounds);
  // A unit cube under the transform: world position, rotation and lossy scale (not doubled).
  explicit Box3(const Transform& transform);
  // The collider's box in world space; a missing collider is a null-reference error.
  explicit Box3(const BoxCollider* collider);

  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 v) { _center = v; }
  Quaternion Rotation() const { return _rotation; }
  void SetRotation(Quaternion q) { _rotation = q; }
  Vector3 Dimensions() const { return _dimensions; }
  void SetDimensions(Vector3 v) { _dimensions = v; }
  Vector3 Extents() const { return _dimensions * 0.5f; }
  void SetExtents(Vector3 v) { _dimensions = v * 2.0f; }
  float Volume() const { return _dimensions.x * _dimensions.y * _dimensions.z; }
  Matrix4x4 AsMatrix() const { return Matrix4x4::TRS(_center, _rotation, _dimensions * 0.5f); }

  Vector3 ForwardFacePosition() const;
  Vector3 BackFacePosition() const;
  Vector3 RightFacePosition() const;
  Vector3 LeftFacePosition() const;
  Vector3 TopFacePosition() const;
  Vector3 BottomFacePosition() const;
  Vector3 ForwardDirection() const { return _rotation * Vector3::forward; }
  Vector3 BackDirection() const { return _rotation * Vector3::back; }
  Vector3 LeftDirection() const { return _rotation * Vector3::left; }
  Vector3 RightDirection() const { return _rotation * Vector3::right; }
  Vector3 UpDirection() const { return _rotation * Vector3::up; }
  Vector3 DownDirection() const { return _rotation * Vector3::down; }

  // Bottom face (local y = -1) first, then the top face in the same order.
  std::array<Vector3, 8> GetCorners() const;
  Vector3 TransformPoint(Vector3 localPoint) const { return AsMatrix().MultiplyPoint3x4(localPoint); }
  Vector3 InverseTransformPoint(Vector3 point) const { return AsMatrix().inverse().MultiplyPoint3x4(point); }
  // The faces count as inside.
  bool ContainsPoint(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;

  // Serialisation hooks: an invalid rotation is saved as the identity (and a zero size as a unit cube).
  void OnBeforeSerialize();
  void OnAfterDeserialize() {}
};
