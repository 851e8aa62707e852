#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

// The building's storeys: every floor is 4 m high, floor 0 standing at y 0. The one home of that
// height and of the floor a height lies on.
namespace Floors {
constexpr float kHeight = 4.0f;

// The floor whose band holds `y`: the largest whole number not above y / 4.
inline int OfHeight(float y) { return Mathf::FloorToInt(y / kHeight); }
// The height of a floor's ground.
inline float BaseHeight(int floor) { return static_cast<float>(floor) * kHeight; }
// The ground height of the floor whose band holds `y`.
inline float GroundBelow(float y) { return std::floor(y / kHeight) * kHeight; }
// A length in whole storeys, halves to the even neighbour (as the building numbers its floors).
inline float InStoreys(float length) { return std::nearbyint(length / kHeight); }
}  // namespace Floors
