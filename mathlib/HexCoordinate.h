#pragma once
#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

// A cube coordinate of a hexagon in a pointy-top tiling: x grows to the East, z to the North (the
// row; north is +y of the plane), and y is -x - z for every coordinate the library makes.
class HexCoordinate {
 public:
  // Clockwise with north up.
  enum class Direction { East = 0, SouthEast = 1, SouthWest = 2, West = 3, NorthWest = 4, NorthEast = 5 };

  static constexpr float SIZE_FACTOR = 0.57735026f;
  // The distance between neighbouring centres along a row, and the scale of the distance between rows.
  static constexpr Vector2 DefaultDimensions() { return {1.0f, 0.66f}; }

  constexpr HexCoordinate() = default;
  // Taken as given; the three are not checked to sum to 0.
  constexpr HexCoordinate(int x, int y, int z) : _x(x), _y(y), _z(z) {}

  // The neighbour offsets, also the six directions.
  static constexpr HexCoordinate Zero() { return {0, 0, 0}; }
  static constexpr HexCoordinate East() { return {1, -1, 0}; }
  static constexpr HexCoordinate SouthEast() { return {1, 0, -1}; }
  static constexpr HexCoordinate SouthWest() { return {0, 1, -1}; }
  static constexpr HexCoordinate West() { return {-1, 1, 0}; }
  static constexpr HexCoordinate NorthWest() { return {-1, 0, 1}; }
  static constexpr HexCoordinate NorthEast() { return {0, -1, 1}; }

  constexpr int X() const { return _x; }
  constexpr int Y() const { return _y; }
  constexpr int Z() const { return _z; }

  Vector2 GetCartesian(Vector2 hexDimensions = DefaultDimensions()) const;
  // The hexagon containing the position: the inverse of GetCartesian followed by cube rounding.
  static HexCoordinate FromCartesian(Vector2 position, Vector2 hexDimensions = DefaultDimensions());
  // The centre of the hexagon containing the point.
  static Vector2 SnapToHex(Vector2 position);

  std::array<HexCoordinate, 6> GetNeighbours() const;
  // A number outside 0 to 5 fails with "Direction does not exist? What is life?".
  HexCoordinate GetCoordinateInDirection(Direction direction) const;
  // Every coordinate within the radius, this one included, ordered by dx and then dy.
  std::vector<HexCoordinate> GetCoordinatesInRadius(int radius) const;
  int DistanceTo(const HexCoordinate& other) const;
  // Steps of 60 degrees about the point: positive clockwise (East to SouthEast).
  HexCoordinate RotatedAround(const HexCoordinate& point, int rotations) const;

  friend HexCoordinate operator+(const HexCoordinate& a, const HexCoordinate& b);
  friend HexCoordinate operator-(const HexCoordinate& a, const HexCoordinate& b);
  friend HexCoordinate operator*(const HexCoordinate& a, const HexCoordinate& b);
  // Integer division truncating toward zero; a zero divisor fails with a divide-by-zero error.
  friend HexCoordinate operator/(const HexCoordinate& a, const HexCoordinate& b);
  friend HexCoordinate operator*(const HexCoordinate& a, int b);
  friend HexCoordinate operator/(const HexCoordinate& a, int b);
  friend constexpr bool operator==(const HexCoordinate& a, const HexCoordinate& b) {
    return a._x == b._x && a._y == b._y && a._z == b._z;
  }

  bool Equals(const HexCoordinate& other) const { return *this == other; }
  // False for an empty value or a value of another type.
  bool Equals(const std::any& other) const;
  // One bucket for every coordinate.
  int GetHashCode() const { return 0; }
  // "(x, y, z)".
  std::string ToString() const;

 private:
  int _x = 0;
  int _y = 0;
  int _z = 0;
};

template <>
struct std::hash<HexCoordinate> {
  size_t operator()(const HexCoordinate& c) const { return static_cast<size_t>(c.GetHashCode()); }
};
