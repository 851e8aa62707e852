/*
 * Implements the scalar helpers: selection, interpolation, angles, smoothing, rounding, powers of
 * two and the sRGB curve. Many build on each other: the angle functions reduce a difference with
 * Repeat and then use the plain versions, and float-to-int rounding ends in ToInt. Nothing is
 * stored between calls; SmoothDamp's running velocity belongs to the caller.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace Mathf {
float Abs(float f) { return std::fabs(f); }
// Negating as unsigned avoids signed overflow; INT_MIN has no positive counterpart and comes back
// unchanged.
int Abs(int value) { return value < 0 ? static_cast<int>(0u - static_cast<unsigned>(value)) : value; }
float Min(float a, float b) { return a < b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

float Min(std::initializer_list<float> values) {
  // An empty list gives 0, and the early return keeps begin() from being dereferenced when there
  // is no element.
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v < m ? v : m;
  return m;
}
int Min(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = v < m ? v : m;
  return m;
}
float Max(std::initializer_list<float> values) {
  if (values.size() == 0) return 0;
  float m = *values.begin();
  for (float v : values) m = v > m ? v : m;
  return m;
}
int Max(std::initializer_list<int> values) {
  if (values.size() == 0) return 0;
  int m = *values.begin();
  for (int v : values) m = v > m ? v : m;
  return m;
}

float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
// Written with comparisons so that NaN passes through unchanged.
float Clamp01(float value) {
  if (value < 0.0f) return 0.0f;
  if (value > 1.0f) return 1.0f;
  return value;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
float LerpAngle(float a, float b, float t) {
  // Takes the shorter way round: from 350 to 10 the difference is 20, so t = 0.5 gives 360. The
  // result isn't wrapped back into 0..360.
  float delta = Repeat(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return a + delta * Clamp01(t);
}
float InverseLerp(float a, float b, float value) {
  // Equal ends would divide by zero, so they give 0 for any value.
  if (a != b) return Clamp01((value - a) / (b - a));
  return 0.0f;
}
float MoveTowards(float current, float target, float maxDelta) {
  // Landing exactly on the target when it is within reach prevents stepping past it. A negative
  // maxDelta moves away from the target.
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Returns the target as given only when it is strictly within reach. From 350 to 10, a maxDelta
  // of 30 returns 10, while exactly 20 goes through MoveTowards and returns 370, the same
  // direction.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}
float DeltaAngle(float current, float target) {
  // Brings the difference into 0..360 and then shifts the upper half down: 10 to 350 gives 340,
  // then -20. A half turn stays +180.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The cubic 3t² - 2t³ has zero slope at 0 and 1, so motion starts and ends gently; t = 0.25
  // becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Critically damped spring, integrated exactly enough to be frame-rate independent.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // A lower limit keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A rational approximation of e^-x, the decay over this step.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance still to cover is what enforces maxSpeed. The target moves to match,
  // which is why originalTo was saved for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
  // Re-expresses the target as the equivalent angle nearest to current, so the spring never goes
  // the long way round.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
// floor makes negative input wrap upward: Repeat(-30, 360) is 330. The clamp catches rounding that
// would land just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
float PingPong(float t, float length) {
  // Folds a period of twice the length into a triangle wave: PingPong(5, 3) gives 3 - |5 - 3| = 1.
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}
// The tolerance grows with the larger operand. The tiny Epsilon term lets 0 match 0, which the
// strict comparison would otherwise reject.
bool Approximately(float a, float b) { return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f); }

// nearbyint uses the default round-to-nearest-even mode.
float Round(float f) { return std::nearbyint(f); }
int RoundToInt(float f) { return ToInt(Round(f)); }
float Floor(float f) { return std::floor(f); }
int FloorToInt(float f) { return ToInt(std::floor(f)); }
float Ceil(float f) { return std::ceil(f); }
int CeilToInt(float f) { return ToInt(std::ceil(f)); }
float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

float Sqrt(float f) { return std::sqrt(f); }
float Pow(float f, float p) { return std::pow(f, p); }
float Exp(float power) { return std::exp(power); }
float Log(float f) { return std::log(f); }
float Log(float f, float p) { return std::log(f) / std::log(p); }
float Log10(float f) { return std::log10(f); }
float Sin(float f) { return std::sin(f); }
float Cos(float f) { return std::cos(f); }
float Tan(float f) { return std::tan(f); }
float Asin(float f) { return std::asin(f); }
float Acos(float f) { return std::acos(f); }
float Atan(float f) { return std::atan(f); }
float Atan2(float y, float x) { return std::atan2(y, x); }

// A power of two has a single set bit, so clearing the lowest one leaves nothing: 8 & 7 is 0.
bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
int NextPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Subtracting 1 first lets an exact power return itself. The shifts then fill every lower bit: 5
  // becomes 4, then 7, then 8.
  uint32_t v = static_cast<uint32_t>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  v += 1u;
  return static_cast<int>(v);  // 2^31 wraps to INT_MIN, as the 32-bit arithmetic would
}
int ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  // Passing through uint32_t turns a wrapped 2^31 positive again before the distances are
  // compared.
  int64_t next = static_cast<uint32_t>(NextPowerOfTwo(value));
  int64_t prev = next >> 1;
  // Ties go up: 6 lies 2 from both 4 and 8 and gives 8.
  int64_t result = (value - prev < next - value) ? prev : next;
  return static_cast<int>(static_cast<uint32_t>(result));
}
// The sRGB transfer curve.
float GammaToLinearSpace(float value) {
  // The straight segment near black also takes negative input, so pow never receives a negative
  // base.
  if (value <= 0.04045f) return value / 12.92f;
  return std::pow((value + 0.055f) / 1.055f, 2.4f);
}
float LinearToGammaSpace(float value) {
  if (value <= 0.0031308f) return value * 12.92f;
  return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}
}  // namespace Mathf
