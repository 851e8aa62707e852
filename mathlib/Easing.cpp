/*
 * Turns a time fraction into an eased fraction and blends floats, vectors and colours with it.
 * Unclamped base curves sit in an unnamed namespace; the functions in Functions clamp the time and
 * combine those curves into in, out, in-out and out-in forms, or use a closed form. Ease selects
 * one of them from a table by enum value and passes its result to an interpolation. The
 * there-and-back versions call Ease with a time that rises and then falls.
 */
#include "mathlib/Easing.h"

#include <cmath>
#include <iterator>

#include "engine/math/Mathf.h"

namespace Easing {
namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;

float Clamp(float t) { return Mathf::Clamp01(t); }
float Pow2(float exponent) { return std::pow(2.0f, exponent); }
float Square(float v) { return v * v; }

// The family's In and Out curves, unclamped; the public functions clamp and compose them.
float ExpIn(float t) { return t == 0.0f ? 0.0f : Pow2(10.0f * (t - 1.0f)); }
// The power only approaches its limit: at t = 1 the formula would give about 0.999, so the end is
// pinned to reach the target exactly. ExpIn pins its start for the same reason.
float ExpOut(float t) { return t == 1.0f ? 1.0f : 1.0f - Pow2(-10.0f * t); }
float SinIn(float t) { return 1.0f - std::cos(t * kHalfPi); }
float SinOut(float t) { return std::sin(t * kHalfPi); }
float CubIn(float t) { return t * t * t; }
float CubOut(float t) { return CubIn(t - 1.0f) + 1.0f; }
float QuintIn(float t) { return t * t * t * t * t; }
float QuintOut(float t) { return QuintIn(t - 1.0f) + 1.0f; }
// Needs t within 0..1, as a larger value would take the root of a negative number; callers clamp
// first.
float CircIn(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float CircOut(float t) { return std::sqrt(1.0f - Square(t - 1.0f)); }
// The offset 0.075 is a quarter of the 0.3 period, so at t = 1 the sine is -1 and the curve ends
// on 1. The same offset makes ElasOut start at 0. In between, both swing outside 0..1.
float ElasIn(float t) { return -Pow2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - 0.075f) * kTwoPi / 0.3f); }
float ElasOut(float t) { return t == 1.0f ? 1.0f : 1.0f + Pow2(-10.0f * t) * std::sin((t - 0.075f) * kTwoPi / 0.3f); }
float QuadIn(float t) { return t * t; }
float QuadOut(float t) { return -t * (t - 2.0f); }
float QuartIn(float t) { return t * t * t * t; }
// An even power loses the sign of t - 1, so the term is subtracted where CubOut adds it: at 0.5, 1
// - 0.0625 = 0.9375.
float QuartOut(float t) { return 1.0f - QuartIn(t - 1.0f); }
// Dips below 0 before rising, as long as t is under kBack / (kBack + 1), about 0.63. At 0.5 it
// gives about -0.088.
float BkIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float BkOut(float t) {
  float u = t - 1.0f;
  return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
// Four parabolas that join at height 1, because k is 2.75 squared: at t = 1 / 2.75 the first gives
// 1 and the second gives 0.25 + 0.75. The low points in between rise from 0.75 to 0.984375.
// Changing one constant alone would open a jump at a joint.
float BncOut(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) return k * Square(t - 1.5f / 2.75f) + 0.75f;
  if (static_cast<double>(t) < 2.5 / 2.75) return k * Square(t - 2.25f / 2.75f) + 0.9375f;
  return k * Square(t - 2.625f / 2.75f) + 0.984375f;
}
float BncIn(float t) { return 1.0f - BncOut(1.0f - t); }

// The in-out form of the odd powers: In over the first half, its point mirror over the second.
float OddPowerInOut(float (*in)(float), float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return 0.5f * in(u);
  // Here u - 2 runs from -1 to 0 and the curve must return a negative value for it, which is why
  // only odd powers fit. Cubic at t = 0.75 has u = 1.5 and gives 0.5 * (-0.125 + 2) = 0.9375.
  return 0.5f * (in(u - 2.0f) + 2.0f);
}

// The out-in form of a family: Out over the first half, In over the second, each on its own 0..1.
float OutIn(float (*out)(float), float (*in)(float), float t) {
  t = Clamp(t);
  if (t < 0.5f) return 0.5f * out(Clamp(2.0f * t));
  return 0.5f + 0.5f * in(Clamp(2.0f * t - 1.0f));
}
}  // namespace

namespace Functions {
float Linear(float t) { return Clamp(t); }

float ExponentialIn(float t) { return ExpIn(Clamp(t)); }
float ExponentialOut(float t) { return ExpOut(Clamp(t)); }
float ExponentialInOut(float t) {
  t = Clamp(t);
  // Both ends are pinned, since the formulas below miss them by about 0.0005.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  float u = 2.0f * t;
  if (u < 1.0f) return 0.5f * Pow2(10.0f * (u - 1.0f));
  return 0.5f * (2.0f - Pow2(-10.0f * (u - 1.0f)));
}
float ExponentialOutIn(float t) { return OutIn(ExpOut, ExpIn, t); }

float SineIn(float t) { return SinIn(Clamp(t)); }
float SineOut(float t) { return SinOut(Clamp(t)); }
float SineInOut(float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return 0.5f * (1.0f - std::cos(u * kHalfPi));
  return 0.5f + 0.5f * std::sin((u - 1.0f) * kHalfPi);
}
float SineOutIn(float t) { return OutIn(SinOut, SinIn, t); }

float CubicIn(float t) { return CubIn(Clamp(t)); }
float CubicOut(float t) { return CubOut(Clamp(t)); }
float CubicInOut(float t) { return OddPowerInOut(CubIn, t); }
float CubicOutIn(float t) { return OutIn(CubOut, CubIn, t); }

float QuinticIn(float t) { return QuintIn(Clamp(t)); }
float QuinticOut(float t) { return QuintOut(Clamp(t)); }
float QuinticInOut(float t) { return OddPowerInOut(QuintIn, t); }
float QuinticOutIn(float t) { return OutIn(QuintOut, QuintIn, t); }

float CircularIn(float t) { return CircIn(Clamp(t)); }
float CircularOut(float t) { return CircOut(Clamp(t)); }
float CircularInOut(float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
  return 0.5f * (std::sqrt(1.0f - Square(u - 2.0f)) + 1.0f);
}
float CircularOutIn(float t) { return OutIn(CircOut, CircIn, t); }

float ElasticIn(float t) { return ElasIn(Clamp(t)); }
float ElasticOut(float t) { return ElasOut(Clamp(t)); }
float ElasticInOut(float t) {
  t = Clamp(t);
  if (t == 1.0f) return 1.0f;
  // Recentres time to -1..1 with the middle at 0. The offset 0.1125 is a quarter of the 0.45
  // period, so the wave is -1 there and both branches give 0.5, which joins the halves without a
  // jump.
  float a = 2.0f * t - 1.0f;
  float wave = std::sin((a - 0.1125f) * kTwoPi / 0.45f);
  if (a < 0.0f) return -0.5f * Pow2(10.0f * a) * wave;
  return 1.0f + 0.5f * Pow2(-10.0f * a) * wave;
}
float ElasticOutIn(float t) { return OutIn(ElasOut, ElasIn, t); }

float QuadraticIn(float t) { return QuadIn(Clamp(t)); }
float QuadraticOut(float t) { return QuadOut(Clamp(t)); }
float QuadraticInOut(float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return 0.5f * u * u;
  return -0.5f * ((u - 1.0f) * (u - 3.0f) - 1.0f);
}
float QuadraticOutIn(float t) { return OutIn(QuadOut, QuadIn, t); }

float QuarticIn(float t) { return QuartIn(Clamp(t)); }
float QuarticOut(float t) { return QuartOut(Clamp(t)); }
float QuarticInOut(float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return 0.5f * QuartIn(u);
  // Quartic is even, so it can't go through OddPowerInOut; the sign is flipped here instead. At u
  // = 1 this gives 0.5, matching the first half.
  return -0.5f * (QuartIn(u - 2.0f) - 2.0f);
}
float QuarticOutIn(float t) { return OutIn(QuartOut, QuartIn, t); }

float BackIn(float t) { return BkIn(Clamp(t)); }
float BackOut(float t) { return BkOut(Clamp(t)); }
float BackInOut(float t) {
  float u = 2.0f * Clamp(t);
  // Uses its own, larger overshoot constant. The halves still meet at 0.5, because the constant
  // cancels out at u = 1.
  if (u < 1.0f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
  float v = u - 2.0f;
  return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
}
float BackOutIn(float t) { return OutIn(BkOut, BkIn, t); }

float BounceIn(float t) { return BncIn(Clamp(t)); }
float BounceOut(float t) { return BncOut(Clamp(t)); }
float BounceInOut(float t) {
  float u = 2.0f * Clamp(t);
  if (u < 1.0f) return 0.5f * BncIn(u);
  return 0.5f + 0.5f * BncOut(u - 1.0f);
}
float BounceOutIn(float t) { return OutIn(BncOut, BncIn, t); }
}  // namespace Functions

float Ease(float t, EasingType easingType) {
  using namespace Functions;
#define CO_EASING_ENTRY(F) F##In, F##Out, F##InOut, F##OutIn,
  // Linear takes index 0 and each family then adds four entries in the order In, Out, InOut,
  // OutIn. The enum values must follow the same layout, or a type would silently select another
  // curve.
  static float (*const curves[])(float) = {Linear, CO_EASING_FAMILIES(CO_EASING_ENTRY)};
#undef CO_EASING_ENTRY
  auto index = static_cast<int32_t>(easingType);
  // A value outside the table, such as a bad cast, falls back to Linear.
  if (index < 0 || index >= static_cast<int32_t>(std::size(curves))) index = 0;
  return curves[index](t);
}

float Ease(float from, float to, float t, EasingType easingType) {
  // Unclamped on purpose of the curve shapes: back and elastic results leave 0..1, and clamping
  // would cut off their overshoot.
  return Mathf::LerpUnclamped(from, to, Ease(t, easingType));
}
Vector3 Ease(Vector3 from, Vector3 to, float t, EasingType easingType) {
  return Vector3::LerpUnclamped(from, to, Ease(t, easingType));
}
Vector2 Ease(Vector2 from, Vector2 to, float t, EasingType easingType) {
  return Vector2::LerpUnclamped(from, to, Ease(t, easingType));
}
// Colours go through Color::Lerp, unlike the other types, so that function decides what an
// overshooting fraction does.
Color Ease(Color from, Color to, float t, EasingType easingType) { return Color::Lerp(from, to, Ease(t, easingType)); }

namespace {
// The second half runs its curve backward in time.
template <class V>
V ThereAndBack(V from, V to, float t, EasingType there, EasingType back) {
  // Time is not clamped here because the curves do it. At t = 0.5 the second branch runs its curve
  // at 1 and yields the far end; t = 0.75 runs it at 0.5, and any t past 1 runs it at 0.
  if (t < 0.5f) return Ease(from, to, 2.0f * t, there);
  return Ease(from, to, 1.0f - (t - 0.5f) * 2.0f, back);
}
}  // namespace

// With one curve for both legs, the way back retraces the way there: t = 0.25 and t = 0.75 give
// the same value.
float EaseThereAndBack(float from, float to, float t, EasingType easingType) {
  return ThereAndBack(from, to, t, easingType, easingType);
}
float EaseThereAndBack(float from, float to, float t, EasingType easingTypeThere, EasingType easingTypeBack) {
  return ThereAndBack(from, to, t, easingTypeThere, easingTypeBack);
}
Vector3 EaseThereAndBack(Vector3 from, Vector3 to, float t, EasingType easingType) {
  return ThereAndBack(from, to, t, easingType, easingType);
}
Vector3 EaseThereAndBack(Vector3 from, Vector3 to, float t, EasingType easingTypeThere, EasingType easingTypeBack) {
  return ThereAndBack(from, to, t, easingTypeThere, easingTypeBack);
}
Vector2 EaseThereAndBack(Vector2 from, Vector2 to, float t, EasingType easingType) {
  return ThereAndBack(from, to, t, easingType, easingType);
}
Vector2 EaseThereAndBack(Vector2 from, Vector2 to, float t, EasingType easingTypeThere, EasingType easingTypeBack) {
  return ThereAndBack(from, to, t, easingTypeThere, easingTypeBack);
}
}  // namespace Easing
