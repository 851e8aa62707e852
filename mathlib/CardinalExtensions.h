#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Four compass directions, clockwise from up.
enum class Cardinal4 : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };
// Eight compass directions, clockwise from north.
enum class Cardinal8 : int32_t { North = 0, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest };

// Conversions of the compass directions. Values outside the enumeration throw an argument error,
// except in the rotations, which wrap.
namespace CardinalExtensions {
Cardinal4 Reverse(Cardinal4 cardinal);
Cardinal4 RotatedClockwise(Cardinal4 cardinal, int rotations = 1);
Cardinal8 RotatedClockwise(Cardinal8 cardinal, int rotations = 1);
Cardinal4 RotatedAntiClockwise(Cardinal4 cardinal, int rotations = 1);
Cardinal8 RotatedAntiClockwise(Cardinal8 cardinal, int rotations = 1);
Vector2 ToVector(Cardinal4 cardinal);
Vector2 ToVector(Cardinal8 cardinal);
Vector3 ToVector3XZ(Cardinal4 cardinal);
// Each diagonal goes to the direction before it clockwise.
Cardinal4 ToCardinal4(Cardinal8 cardinal);
Cardinal8 ToCardinal8(Cardinal4 cardinal);
// Bearing in degrees, clockwise from up.
float Angle(Cardinal4 cardinal);
float Angle(Cardinal8 cardinal);
}  // namespace CardinalExtensions
