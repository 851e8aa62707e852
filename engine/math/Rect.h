/*
 * Describes an axis-aligned rectangle by corner and size, computing its edges and centre on
 * demand. Edge setters resize it, while SetPosition and SetCenter move it at constant size. No
 * setter rejects a negative size.
 */
#pragma once
#include "engine/math/Vector2.h"

// A 2D rectangle: position of the minimum corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  // Corners (1, 2) and (4, 6) become position (1, 2) with size (3, 4).
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // Moving one edge keeps the opposite edge in place.
  void SetXMin(float value);
  void SetYMin(float value);
  // Only the width changes, so a value left of x makes it negative.
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }
  Vector2 position() const { return {x, y}; }
  void SetPosition(Vector2 value) {
    x = value.x;
    y = value.y;
  }
  Vector2 size() const { return {width, height}; }
  // The minimum corner stays put, so the centre moves.
  void SetSize(Vector2 value) {
    width = value.x;
    height = value.y;
  }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  void SetCenter(Vector2 value) {
    // Uses the current size, so when both change, set the size first.
    x = value.x - width / 2.0f;
    y = value.y - height / 2.0f;
  }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }

  // Minimum edges inclusive, maximum edges exclusive.
  bool Contains(Vector2 point) const;
  // Strict overlap; a shared edge does not count.
  bool Overlaps(const Rect& other) const;
};

// With zero size, its half-open range contains no point.
inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

// Exact float comparison, with no tolerance.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
