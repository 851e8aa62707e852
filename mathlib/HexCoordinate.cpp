/*
 * Does arithmetic on hexagon cube coordinates and maps them to and from positions in the plane.
 * GetCartesian and FromCartesian undo each other, up to rounding, when given the same dimensions,
 * and SnapToHex chains them to find a centre. Neighbours and rotations are built on the component
 * operators, which wrap on overflow.
 */
#include "mathlib/HexCoordinate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/base/LibraryError.h"
#include "mathlib/CollectionErrors.h"

namespace {
constexpr float kSqrt3 = 1.7320508f;

// Arithmetic that wraps on overflow, as the base library's unchecked integers do.
int Wrapped(int64_t v) { return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
// Dividing in 64 bits keeps the lowest int divided by -1 defined; the quotient then wraps back to
// the lowest int.
int Divide(int a, int b) {
  if (b == 0) throw LibraryError("Attempted to divide by zero.", LibraryError::Kind::InvalidOperation);
  return Wrapped(static_cast<int64_t>(a) / b);
}
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

Vector2 HexCoordinate::GetCartesian(Vector2 d) const {
  // Each row up shifts the centres half a hexagon east. With the default dimensions x = 1, z = 2
  // lies at about (2, 1.14).
  float half = static_cast<float>(_z) / 2.0f;
  float px = (static_cast<float>(_x) + half) * kSqrt3 * d.x * SIZE_FACTOR;
  float py = static_cast<float>(_z) * 1.5f * d.y * SIZE_FACTOR;
  return {px, py};
}

// Solves GetCartesian for x and z and takes y from the zero sum. Both dimensions must be non-zero,
// as they are divisors.
HexCoordinate HexCoordinate::FromCartesian(Vector2 p, Vector2 d) {
  float fx = ((p.x / d.x * kSqrt3) / 3.0f - (p.y / 3.0f) / d.y) / SIZE_FACTOR;
  float fz = ((p.y + p.y) / 3.0f / SIZE_FACTOR) / d.y;
  float fy = (0.0f - fx) - fz;
  int rx = RoundHalfEven(fx), ry = RoundHalfEven(fy), rz = RoundHalfEven(fz);
  float ex = std::fabs(static_cast<float>(rx) - fx), ey = std::fabs(static_cast<float>(ry) - fy),
        ez = std::fabs(static_cast<float>(rz) - fz);
  // Rounding the three separately can break the zero sum, so the one with the largest error is
  // recomputed from the others: (0.45, 0.3, -0.75) rounds to (0, 0, -1) and becomes (1, 0, -1).
  if (ex > ey && ex > ez) {
    rx = -ry - rz;
  } else if (ey > ez) {
    ry = -rx - rz;
  } else {
    rz = -rx - ry;
  }
  return {rx, ry, rz};
}

Vector2 HexCoordinate::SnapToHex(Vector2 position) { return FromCartesian(position).GetCartesian(); }

// The order must match the values of Direction, because GetCoordinateInDirection uses them as
// indices here.
std::array<HexCoordinate, 6> HexCoordinate::GetNeighbours() const {
  return {*this + East(), *this + SouthEast(), *this + SouthWest(),
          *this + West(), *this + NorthWest(), *this + NorthEast()};
}

HexCoordinate HexCoordinate::GetCoordinateInDirection(Direction direction) const {
  int index = static_cast<int>(direction);
  if (index < 0 || index > 5) throw LibraryError("Direction does not exist? What is life?");
  return GetNeighbours()[static_cast<size_t>(index)];
}

std::vector<HexCoordinate> HexCoordinate::GetCoordinatesInRadius(int radius) const {
  if (radius < 0) CollectionErrors::ArgumentOutOfRange("capacity");
  std::vector<HexCoordinate> result;
  // A radius r holds 3r² + 3r + 1 coordinates, 19 for radius 2; 64-bit terms keep the product from
  // overflowing int.
  result.reserve(static_cast<size_t>(3 * static_cast<int64_t>(radius) * radius + 3 * static_cast<int64_t>(radius) + 1));
  for (int dx = -radius; dx <= radius; ++dx) {
    // These limits keep the z offset, -dx - dy, within the radius too: for radius 2 and dx = 1, dy
    // runs from -2 to 1.
    int from = std::max(-radius, -dx - radius), to = std::min(radius, radius - dx);
    for (int dy = from; dy <= to; ++dy) result.emplace_back(_x + dx, _y + dy, _z - dx - dy);
  }
  return result;
}

// For coordinates that sum to 0 the largest difference is the number of steps: (0, 0, 0) to (2,
// -1, -1) is 2.
int HexCoordinate::DistanceTo(const HexCoordinate& o) const {
  return std::max({std::abs(_x - o._x), std::abs(_y - o._y), std::abs(_z - o._z)});
}

HexCoordinate HexCoordinate::RotatedAround(const HexCoordinate& point, int rotations) const {
  HexCoordinate v = *this - point;
  // The remainder is taken before negating, so even the lowest int cannot overflow; -7 becomes one
  // step.
  int steps = rotations < 0 ? -(rotations % 6) : rotations % 6;  // six steps make a full turn
  // Each step permutes and negates the offset: clockwise, East (1, -1, 0) becomes (1, 0, -1),
  // which is SouthEast.
  for (int i = 0; i < steps; ++i)
    v = rotations > 0 ? HexCoordinate(-v._y, -v._z, -v._x) : HexCoordinate(-v._z, -v._x, -v._y);
  return point + v;
}

HexCoordinate operator+(const HexCoordinate& a, const HexCoordinate& b) {
  return {Wrapped(int64_t{a._x} + b._x), Wrapped(int64_t{a._y} + b._y), Wrapped(int64_t{a._z} + b._z)};
}
HexCoordinate operator-(const HexCoordinate& a, const HexCoordinate& b) {
  return {Wrapped(int64_t{a._x} - b._x), Wrapped(int64_t{a._y} - b._y), Wrapped(int64_t{a._z} - b._z)};
}
// Products and quotients by component need not keep the zero sum: (1, 1, -2) / 2 gives (0, 0, -1).
HexCoordinate operator*(const HexCoordinate& a, const HexCoordinate& b) {
  return {Wrapped(int64_t{a._x} * b._x), Wrapped(int64_t{a._y} * b._y), Wrapped(int64_t{a._z} * b._z)};
}
HexCoordinate operator/(const HexCoordinate& a, const HexCoordinate& b) {
  return {Divide(a._x, b._x), Divide(a._y, b._y), Divide(a._z, b._z)};
}
HexCoordinate operator*(const HexCoordinate& a, int b) { return a * HexCoordinate(b, b, b); }
HexCoordinate operator/(const HexCoordinate& a, int b) { return a / HexCoordinate(b, b, b); }

bool HexCoordinate::Equals(const std::any& other) const {
  const auto* c = std::any_cast<HexCoordinate>(&other);
  return c != nullptr && *c == *this;
}

std::string HexCoordinate::ToString() const {
  std::string text = "(";
  text.append(std::to_string(_x)).append(", ").append(std::to_string(_y)).append(", ").append(std::to_string(_z));
  return text.append(")");
}
