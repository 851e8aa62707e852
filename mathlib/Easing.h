#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Eased weights for a progress t (clamped to 0..1) by one of 41 curves, and interpolation with them.
namespace Easing {
// The ten families in their stored order; each has In, Out, InOut and OutIn, numbered from 1 on.
#define CO_EASING_FAMILIES(X) \
  X(Exponential) X(Sine) X(Cubic) X(Quintic) X(Circular) X(Elastic) X(Quadratic) X(Quartic) X(Back) X(Bounce)

#define CO_EASING_ENUM(F) F##In, F##Out, F##InOut, F##OutIn,
enum class EasingType : int32_t { Linear = 0, CO_EASING_FAMILIES(CO_EASING_ENUM) };
#undef CO_EASING_ENUM

// The weight of the curve named by the type; a value outside the enumeration eases linearly.
float Ease(float t, EasingType easingType);
// from + (to - from) x weight, not clamped: overshooting curves carry the value past the ends.
float Ease(float from, float to, float t, EasingType easingType);
Vector3 Ease(Vector3 from, Vector3 to, float t, EasingType easingType);
Vector2 Ease(Vector2 from, Vector2 to, float t, EasingType easingType);
// Colours clamp the weight, so overshooting curves stop at the end colours.
Color Ease(Color from, Color to, float t, EasingType easingType);

// The curve forward over the first half of t and backward over the second.
float EaseThereAndBack(float from, float to, float t, EasingType easingType);
float EaseThereAndBack(float from, float to, float t, EasingType easingTypeThere, EasingType easingTypeBack);
Vector3 EaseThereAndBack(Vector3 from, Vector3 to, float t, EasingType easingType);
Vector3 EaseThereAndBack(Vector3 from, Vector3 to, float t, EasingType easingTypeThere, EasingType easingTypeBack);
Vector2 EaseThereAndBack(Vector2 from, Vector2 to, float t, EasingType easingType);
Vector2 EaseThereAndBack(Vector2 from, Vector2 to, float t, EasingType easingTypeThere, EasingType easingTypeBack);

// One function per curve, named like its type; each clamps t to 0..1 first.
namespace Functions {
float Linear(float t);
#define CO_EASING_DECLARE(F) \
  float F##In(float t);      \
  float F##Out(float t);     \
  float F##InOut(float t);   \
  float F##OutIn(float t);
CO_EASING_FAMILIES(CO_EASING_DECLARE)
#undef CO_EASING_DECLARE
}  // namespace Functions
}  // namespace Easing
