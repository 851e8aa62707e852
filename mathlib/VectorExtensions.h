/*
 * Offers vector arithmetic as free functions that take vectors by value and return new results, so
 * no argument changes. The small ones are constexpr and defined in place, while those that need
 * the maths library or MathUtils are only declared. Vector2 and Vector3 overloads share names, but
 * the two Angle overloads turn in opposite senses, so converting a vector before the call changes
 * the answer. The XZ forms use z as the second plane axis in place of y.
 */
#pragma once
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "mathlib/CardinalExtensions.h"
#include "mathlib/HexCoordinate.h"
#include "mathlib/Line3.h"

// Pure helpers on 2D and 3D vectors, taking the vector first.
namespace VectorExtensions {
// Copy with one component changed; the other components are copied exactly.
constexpr Vector3 WithX(Vector3 v, float x) { return {x, v.y, v.z}; }
constexpr Vector3 WithY(Vector3 v, float y) { return {v.x, y, v.z}; }
constexpr Vector3 WithZ(Vector3 v, float z) { return {v.x, v.y, z}; }
constexpr Vector2 WithX(Vector2 v, float x) { return {x, v.y}; }
constexpr Vector2 WithY(Vector2 v, float y) { return {v.x, y}; }
// Adds to one component where WithX replaces it: (1, 2, 3) with 4 gives (5, 2, 3).
constexpr Vector3 PlusX(Vector3 v, float value) { return {v.x + value, v.y, v.z}; }
constexpr Vector3 PlusY(Vector3 v, float value) { return {v.x, v.y + value, v.z}; }
constexpr Vector3 PlusZ(Vector3 v, float value) { return {v.x, v.y, v.z + value}; }
constexpr Vector2 PlusX(Vector2 v, float value) { return {v.x + value, v.y}; }
constexpr Vector2 PlusY(Vector2 v, float value) { return {v.x, v.y + value}; }
constexpr Vector3 MultiplyX(Vector3 v, float value) { return {v.x * value, v.y, v.z}; }
constexpr Vector3 MultiplyY(Vector3 v, float value) { return {v.x, v.y * value, v.z}; }
constexpr Vector3 MultiplyZ(Vector3 v, float value) { return {v.x, v.y, v.z * value}; }

// Shifts each component by the same amount, so the direction can change as well as the length: (1,
// 0) plus 1 is (2, 1).
constexpr Vector2 AddConstant(Vector2 v, float value) { return {v.x + value, v.y + value}; }
constexpr Vector3 AddConstant(Vector3 v, float value) { return {v.x + value, v.y + value, v.z + value}; }
constexpr Vector2 SubtractConstant(Vector2 v, float value) { return {v.x - value, v.y - value}; }
constexpr Vector3 SubtractConstant(Vector3 v, float value) { return {v.x - value, v.y - value, v.z - value}; }
// The result stays a vector, unlike a dot product: (2, 3) and (4, 5) give (8, 15).
constexpr Vector2 MultiplyComponentWise(Vector2 v, Vector2 o) { return {v.x * o.x, v.y * o.y}; }
constexpr Vector3 MultiplyComponentWise(Vector3 v, Vector3 o) { return {v.x * o.x, v.y * o.y, v.z * o.z}; }
constexpr Vector2 MultiplyComponentWise(Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
constexpr Vector3 MultiplyComponentWise(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
// A zero divisor is not checked for: with IEEE floats it gives an infinity, or NaN for 0 / 0.
constexpr Vector2 DivideComponentWise(Vector2 v, Vector2 o) { return {v.x / o.x, v.y / o.y}; }
constexpr Vector3 DivideComponentWise(Vector3 v, Vector3 o) { return {v.x / o.x, v.y / o.y, v.z / o.z}; }
// The reciprocal of each component, not the opposite vector: (2, 4) gives (0.5, 0.25). A zero
// component is not checked for.
constexpr Vector2 Inverse(Vector2 v) { return {1.0f / v.x, 1.0f / v.y}; }
constexpr Vector3 Inverse(Vector3 v) { return {1.0f / v.x, 1.0f / v.y, 1.0f / v.z}; }
Vector3 Abs(Vector3 v);
// Each component has its own bounds, so min and max describe a box, not a range of lengths.
Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max);
// Points from the first argument to the second: (1, 1) to (4, 5) is (3, 4).
constexpr Vector2 To(Vector2 from, Vector2 to) { return to - from; }
constexpr Vector3 To(Vector3 from, Vector3 to) { return to - from; }
// The squared distance between the two, not the squared length of v: (1, 1) and (4, 5) give 25.
// Compare it with a squared limit.
constexpr float SquareMagnitude(Vector2 v, Vector2 other) { return (v - other).sqrMagnitude(); }
constexpr float SquareMagnitude(Vector3 v, Vector3 other) { return (v - other).sqrMagnitude(); }
// The 2D cross product, a float.
constexpr float Cross(Vector2 lhs, Vector2 rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }
// Zero stays zero whatever the length.
Vector3 WithMagnitude(Vector3 v, float length);
// One NaN component is enough; infinities do not count.
bool HasNaNComponent(Vector3 v);

constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
// Drops the height, which ToVector3XZ fills with 0, so a round trip keeps only x and z.
constexpr Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
constexpr Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0.0f, v.y}; }
// Halves to even, through a 32-bit integer.
Vector2 Rounded(Vector2 v);
Vector3 Rounded(Vector3 v);
// Goes towards minus infinity, so -1.5 becomes -2, and passes through an int like Rounded, so
// components must fit its range.
Vector2 Floored(Vector2 v);
Vector3 Floored(Vector3 v);
Vector2 RoundedToInterval(Vector2 v, float interval);
Vector3 RoundedToInterval(Vector3 v, float interval);

// Anticlockwise from up, in (0, 360]: straight up is 360.
float Angle(Vector2 v);
// Sectors are centred on the axes. The zero vector has an angle of 360 and so counts as Up.
Cardinal4 ToCardinal4(Vector2 v);
Cardinal8 ToCardinal8(Vector2 v);
// Returns a unit vector even for zero input, which snaps to up. Components that should be 0 may
// keep a tiny residue from sin and cos.
Vector2 SnapToCardinal4(Vector2 direction);
Vector2 SnapToCardinal8(Vector2 direction);
// A positive angle turns clockwise.
Vector2 Rotated(Vector2 v, float angle);
// Clockwise from up, in [0, 360], of (x, y) and of (x, z).
float Angle(Vector3 v);
// Ignores y: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float AngleXZ(Vector3 v);

// Geometric forms of the MathUtils tests.
Vector3 ProjectedOnRay(Vector3 point, const Ray& ray);
Vector3 ProjectedOnLineSegment(Vector3 point, const Line3& line);
bool IsOnLineSegment(Vector3 point, const Line3& line);
bool IsOnRay(Vector3 point, const Ray& ray);
float DistanceToRay(Vector3 point, const Ray& ray);
float AngleWithPlane(Vector3 vector, const Plane& plane);

// The hexagon containing the point, with the default hexagon dimensions.
inline HexCoordinate ToHexCoordinate(Vector2 position) { return HexCoordinate::FromCartesian(position); }
}  // namespace VectorExtensions
