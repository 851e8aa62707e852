/*
 * Holds a 2D ray whose direction changes only through code that normalises it.
 */
#pragma once
#include "engine/math/Vector2.h"

// A 2D origin and unit direction (normalised when set).
struct Ray2D {
  Vector2 origin;

  Ray2D() = default;
  Ray2D(Vector2 origin, Vector2 direction) : origin(origin), _direction(direction.normalized()) {}

  Vector2 direction() const { return _direction; }
  void SetDirection(Vector2 direction) { _direction = direction.normalized(); }
  // A negative distance gives a point behind the origin.
  Vector2 GetPoint(float distance) const { return origin + _direction * distance; }

 private:
  Vector2 _direction = Vector2::right;
};
