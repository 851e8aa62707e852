/*
 * Holds two endpoints and works out every other measure from them on demand, with nothing cached.
 */
#pragma once
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

// A 3D segment between two points.
struct Line3 {
  Vector3 _start;
  Vector3 _end;

  Line3() = default;
  Line3(Vector3 start, Vector3 end) : _start(start), _end(end) {}
  // Normalising first makes the distance the segment's length whatever the direction's size:
  // direction (0, 0, 5) with distance 2 ends 2 units along z. A zero direction leaves both
  // endpoints equal.
  Line3(Vector3 origin, Vector3 direction, float distance)
      : _start(origin), _end(origin + direction.normalized() * distance) {}

  Vector3 Start() const { return _start; }
  Vector3 End() const { return _end; }
  Vector3 MidPoint() const { return (_end + _start) * 0.5f; }
  // Zero for a degenerate line.
  Vector3 Direction() const { return (_end - _start).normalized(); }
  float Length() const { return (_end - _start).magnitude(); }
  float LengthSquared() const { return (_end - _start).sqrMagnitude(); }
  float HalfLength() const { return (_end - _start).magnitude() * 0.5f; }
  Vector3 ToVector() const { return _end - _start; }
  Ray ToRay() const { return Ray(_start, Direction()); }

  static Line3 Up() { return {Vector3::zero, Vector3::up}; }
  static Line3 Right() { return {Vector3::zero, Vector3::right}; }
  static Line3 Forward() { return {Vector3::zero, Vector3::forward}; }
};
