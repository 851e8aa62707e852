/*
 * Derives length, direction and ray from two stored endpoints on every call, so changing either
 * endpoint needs no other update.
 */
#pragma once
#include "engine/math/Ray2D.h"
#include "engine/math/Vector2.h"

// A 2D segment between two points.
struct Line2 {
  Vector2 _start;
  Vector2 _end;

  Line2() = default;
  Line2(Vector2 start, Vector2 end) : _start(start), _end(end) {}

  Vector2 Start() const { return _start; }
  Vector2 End() const { return _end; }
  Vector2 MidPoint() const { return (_end + _start) * 0.5f; }
  // Zero for a degenerate line.
  Vector2 Direction() const { return (_end - _start).normalized(); }
  float Length() const { return (_end - _start).magnitude(); }
  // Skips the square root, which is enough for comparing lengths.
  float LengthSquared() const { return (_end - _start).sqrMagnitude(); }
  float HalfLength() const { return (_end - _start).magnitude() * 0.5f; }
  Vector2 ToVector() const { return _end - _start; }
  // Keeps the start and unit direction but drops the length, so the end point can't be recovered
  // from the ray.
  Ray2D ToRay() const { return Ray2D(_start, Direction()); }

  static Line2 Up() { return {Vector2::zero, Vector2::up}; }
  static Line2 Right() { return {Vector2::zero, Vector2::right}; }
};
