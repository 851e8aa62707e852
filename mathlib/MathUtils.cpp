/*
 * Stateless arithmetic for wrapping, grid indexing, easing, range mapping, angles and volume. The
 * frame clock is read only by ScaledDt and UnscaledDt, whose step goes through ApproachFactor into
 * the Approach and SlerpApproach forms, so those results depend on the current frame. Overloads
 * taking a FloatRange unpack it and call the plain float versions. Integer helpers widen to 64
 * bits or use unsigned arithmetic where a signed 32-bit step could overflow.
 */
#include "mathlib/MathUtils.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace MathUtils {
namespace {
// Signed overflow is undefined in C++, so the sum is formed unsigned and wraps modulo 2^32.
int WrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int WrapMul(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }

// Speed 2 over 0.5 seconds covers 1 - e^-1, about 0.63 of the gap. Two steps of 0.25 leave the
// same remainder, since the exponentials multiply. Clamping turns a negative speed into no
// movement.
float ApproachFactor(float speed, float dt) { return Mathf::Clamp01(1.0f - std::exp(-speed * dt)); }
float ScaledDt() { return Time::deltaTime(); }
float UnscaledDt() { return Mathf::Min(Time::unscaledDeltaTime(), Time::maximumDeltaTime()); }
}  // namespace

// Outside the caller's limits (an empty range, no elements, a zero width) these give the lower bound or 0
// instead of dividing by zero.
int Wrap(int value, int lowerBound, int upperBound) {
  // The extra one counts both bounds. In 32 bits the full int range would overflow here.
  int64_t range = static_cast<int64_t>(upperBound) - lowerBound + 1;
  if (range <= 0) return lowerBound;
  int64_t v = value;
  // Lifts the value by whole ranges first, because % keeps the sign of a negative operand.
  // Wrap(-5, 0, 2) has range 3, adds 6 and returns 1.
  if (v < lowerBound) v += ((lowerBound - v) / range + 1) * range;
  return static_cast<int>(lowerBound + (v - lowerBound) % range);
}
int WrapIndex(int value, int numElements) {
  if (numElements <= 0) return 0;
  int64_t v = value, n = numElements;
  // For -7 and 3 elements this adds 9, giving 2. An exact multiple such as -3 becomes 3, so the
  // final % is still needed to reach 0.
  if (v < 0) v += (1 - v / n) * n;
  return static_cast<int>(v % n);
}
float Wrap(float value, float lowerBound, float upperBound) {
  // Floor, unlike truncation, also handles values below the range: in 0 to 360, 370 becomes 10 and
  // -10 becomes 350.
  return value - (upperBound - lowerBound) * std::floor((value - lowerBound) / (upperBound - lowerBound));
}
float Wrap01(float value) {
  double t = std::trunc(static_cast<double>(value));
  if (value >= 0.0f) return static_cast<float>(value - t);
  return static_cast<float>(value - t + 1.0);
}
int Wrap01(int value) { return ((value % 2) + 2) % 2; }

float RoundToNearest(float value, float interval) { return Mathf::Round(value / interval) * interval; }
int RoundToNearest(int value, int interval) {
  float q = static_cast<float>(value) / static_cast<float>(interval);
  return Mathf::RoundToInt(Mathf::Round(q) * static_cast<float>(interval));
}
float FloorToNearest(float value, float interval) { return std::floor(value / interval) * interval; }
// Rounds towards negative infinity, which integer division would not: -7 with interval 5 gives
// -10, not -5.
int FloorToNearest(int value, int interval) {
  return WrapMul(interval, Mathf::FloorToInt(static_cast<float>(value) / static_cast<float>(interval)));
}
float CeilToNearest(float value, float interval) { return std::ceil(value / interval) * interval; }
int CeilToNearest(int value, int interval) {
  return WrapMul(interval, Mathf::CeilToInt(static_cast<float>(value) / static_cast<float>(interval)));
}

int Get1DArrayIndex(int x, int y, int width) { return WrapAdd(x, WrapMul(y, width)); }
int Get1DArrayIndex(int x, int y, int z, int width, int height) {
  return WrapAdd(x, WrapMul(width, WrapAdd(y, WrapMul(z, height))));
}
Vector2Int Get2DArrayIndex(int index, int width) {
  return {Get2DArrayXIndex(index, width), Get2DArrayYIndex(index, width)};
}
// Widening keeps INT_MIN % -1 defined.
int Get2DArrayXIndex(int index, int width) { return width == 0 ? 0 : static_cast<int>(int64_t{index} % width); }
int Get2DArrayYIndex(int index, int width) { return width == 0 ? 0 : static_cast<int>(int64_t{index} / width); }
// Peels off whole layers, then whole rows. With width 4 and height 3, index 17 leaves 5 after one
// layer of 12, giving (1, 1, 1); Get1DArrayIndex turns that back into 17.
Vector3Int Get3DArrayIndex(int index, int width, int height) {
  int64_t area = int64_t{width} * height;
  if (area == 0 || width == 0) return Vector3Int::zero;
  int64_t z = index / area;
  int64_t r = index - z * area;
  int64_t y = r / width;
  int64_t x = r - y * width;
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(z)};
}
int Get3DArrayIndexX(int index, int width, int height) {
  int64_t area = int64_t{width} * height;
  return area == 0 ? 0 : static_cast<int>((index % area) % width);
}
int Get3DArrayIndexY(int index, int width, int height) {
  int64_t area = int64_t{width} * height;
  return area == 0 ? 0 : static_cast<int>((index % area) / width);
}
int Get3DArrayIndexZ(int index, int width, int height) {
  int64_t area = int64_t{width} * height;
  return area == 0 ? 0 : static_cast<int>(index / area);
}

bool Approximately(Quaternion a, Quaternion b) {
  return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z) &&
         Mathf::Approximately(a.w, b.w);
}
bool Approximately(Vector4 a, Vector4 b) {
  return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z) &&
         Mathf::Approximately(a.w, b.w);
}
bool Approximately(Vector3 a, Vector3 b) {
  return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y) && Mathf::Approximately(a.z, b.z);
}
bool Approximately(Vector2 a, Vector2 b) { return Mathf::Approximately(a.x, b.x) && Mathf::Approximately(a.y, b.y); }
bool IsValueNear(float value, float target, float tolerance) { return std::fabs(value - target) <= tolerance; }

// The Min and Max stop a positive step from passing the target: from 0 to 1 with speed 3 returns
// 1.
float MoveTowards(float from, float to, float speed) {
  if (from < to) return Mathf::Min(to, from + speed);
  return Mathf::Max(to, from - speed);
}

float Approach(float from, float to, float speed) { return from + (to - from) * ApproachFactor(speed, ScaledDt()); }
Vector2 Approach(Vector2 from, Vector2 to, float speed) {
  return from + (to - from) * ApproachFactor(speed, ScaledDt());
}
Vector3 Approach(Vector3 from, Vector3 to, float speed) {
  return from + (to - from) * ApproachFactor(speed, ScaledDt());
}
Color Approach(Color from, Color to, float speed) { return from + (to - from) * ApproachFactor(speed, ScaledDt()); }
Quaternion SlerpApproach(Quaternion from, Quaternion to, float speed) {
  return Quaternion::Slerp(from, to, ApproachFactor(speed, ScaledDt()));
}
float ApproachUnscaled(float from, float to, float speed) {
  return from + (to - from) * ApproachFactor(speed, UnscaledDt());
}
Vector2 ApproachUnscaled(Vector2 from, Vector2 to, float speed) {
  return from + (to - from) * ApproachFactor(speed, UnscaledDt());
}
Vector3 ApproachUnscaled(Vector3 from, Vector3 to, float speed) {
  return from + (to - from) * ApproachFactor(speed, UnscaledDt());
}
Color ApproachUnscaled(Color from, Color to, float speed) {
  return from + (to - from) * ApproachFactor(speed, UnscaledDt());
}
Quaternion SlerpApproachUnscaled(Quaternion from, Quaternion to, float speed) {
  return Quaternion::Slerp(from, to, ApproachFactor(speed, UnscaledDt()));
}

float Map(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
  return Mathf::Lerp(outputMin, outputMax, Mathf::InverseLerp(inputMin, inputMax, value));
}
float Map(float value, const FloatRange& inputRange, const FloatRange& outputRange) {
  return Map(value, inputRange.Min(), inputRange.Max(), outputRange.Min(), outputRange.Max());
}
float MapUnclamped(float value, float inputMin, float inputMax, float outputMin, float outputMax) {
  // Equal input bounds would divide by zero below.
  if (inputMin == inputMax) return outputMin;
  return outputMin + (outputMax - outputMin) * (value - inputMin) / (inputMax - inputMin);
}
float MapUnclamped(float value, const FloatRange& inputRange, const FloatRange& outputRange) {
  return MapUnclamped(value, inputRange.Min(), inputRange.Max(), outputRange.Min(), outputRange.Max());
}
float ExponentialLerp(float min, float max, float t, float exponent) {
  return min + (max - min) * std::pow(t, exponent);
}
// Solves 0.5^k = m, so the curve meets the midpoint value at half way. From 0 to 10 with midpoint
// 2.5, m is 0.25 and k is 2. A finite k needs m above zero.
float PowerLerp(float a, float b, float t, float midpointValue) {
  float m = (midpointValue - a) / (b - a);
  float k = std::log(m) / std::log(0.5f);
  return a + (b - a) * std::pow(t, k);
}
// Joins two straight pieces at t = 0.5. With midpoint 2 and max 10, t = 0.75 is half way along the
// second piece and gives 6.
float MidpointLerp(float min, float midpoint, float max, float t) {
  if (t < 0.5f) return Mathf::Lerp(min, midpoint, t * 2.0f);
  return Mathf::Lerp(midpoint, max, (t - 0.5f) * 2.0f);
}
float NormalizedSin(float t) { return (std::sin(t) + 1.0f) * 0.5f; }
float NormalizedCos(float t) { return (std::cos(t) + 1.0f) * 0.5f; }

// Sine goes to x and cosine to y, so 0 degrees is up and 90 is right.
Vector2 AngleToVector(float angle) {
  float a = angle * Mathf::Deg2Rad;
  return Vector2(std::sin(a), std::cos(a)).normalized();
}
// Corrects by a single turn, so the inputs must differ by no more than 540 degrees for a result
// within 180 either way. 350 and 10 differ by 340, which becomes -20.
float AngleDistanceSigned(float angleA, float angleB) {
  float d = angleA - angleB;
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
float AngleDistance(float angleA, float angleB) { return std::fabs(AngleDistanceSigned(angleA, angleB)); }
// Works on magnitude for either sign: -5 reduced by 2 is -3.
float ReduceLength(float value, float amount) { return value - Mathf::Sign(value) * amount; }
float IncreaseLength(float value, float amount) { return value + Mathf::Sign(value) * amount; }
int ManhattanDistance(Vector2Int a, Vector2Int b) {
  // Coordinates far apart could overflow a 32-bit difference.
  int64_t dx = int64_t{a.x} - b.x, dy = int64_t{a.y} - b.y;
  return static_cast<int>(static_cast<uint32_t>((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)));
}
float ManhattanDistance(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

// This exponent and the one in GetLinearVolume are reciprocals, so each function undoes the other
// within 0 to 1. Change them together.
float GetLogarithmicVolume(float linearVolume) { return std::pow(Mathf::Clamp(linearVolume, 0.0f, 1.0f), 2.0170333f); }
float GetLinearVolume(float logarthmicVolume) {
  return std::pow(Mathf::Clamp(logarthmicVolume, 0.0f, 1.0f), 0.49577764f);
}
float LinearToDecibel(float linearVolume) {
  // The logarithm of zero is minus infinity, so silence gets a finite floor. DecibelToLinear maps
  // -144 to a tiny positive number, not back to exactly 0.
  if (linearVolume == 0.0f) return -144.0f;
  return 20.0f * std::log10(linearVolume);
}
float DecibelToLinear(float decibelVolume) { return std::pow(10.0f, decibelVolume / 20.0f); }
}  // namespace MathUtils
