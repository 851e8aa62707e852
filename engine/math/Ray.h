/*
 * Holds a 3D ray whose direction is private, so the constructor and setter can normalise it.
 */
#pragma once
#include "engine/math/Vector3.h"

// An origin and a unit direction (normalised when set).
struct Ray {
  Vector3 origin;

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), _direction(direction.normalized()) {}

  Vector3 direction() const { return _direction; }
  void SetDirection(Vector3 direction) { _direction = direction.normalized(); }
  // The unit direction makes the parameter a true distance from the origin.
  Vector3 GetPoint(float distance) const { return origin + _direction * distance; }

 private:
  Vector3 _direction = Vector3::forward;
};
