/*
 * Stores a cylinder as centre, rotation, length and radius, and derives both end points on each
 * call, so they follow changes to the public fields.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// An oriented cylinder with flat ends; the axis runs along the rotation's forward direction.
struct Cylinder3 {
  Vector3 _center;
  Quaternion _rotation;
  // The constructors store absolute values here and in the radius. Code that writes the fields
  // directly must keep them non-negative, since DistanceTo compares the radius with its sign.
  float _length = 0.0f;
  float _radius = 0.0f;

  Cylinder3() = default;
  Cylinder3(Vector3 center, Quaternion rotation, float length, float radius);
  Cylinder3(Vector3 startPoint, Vector3 endPoint, float radius);
  Cylinder3(Vector3 startPoint, Vector3 direction, float length, float radius);

  Vector3 Center() const { return _center; }
  Quaternion Rotation() const { return _rotation; }
  float Length() const { return _length; }
  float Radius() const { return _radius; }
  float HalfLength() const { return _length * 0.5f; }
  Vector3 StartPoint() const { return _center - (_rotation * Vector3::forward) * (_length / 2.0f); }
  Vector3 EndPoint() const { return _center + (_rotation * Vector3::forward) * (_length / 2.0f); }

  // The surface counts as outside.
  bool Contains(Vector3 point) const;
  // Zero inside and on the surface.
  float DistanceTo(Vector3 point) const;
  Vector3 ClosestPoint(Vector3 point) const;
};
