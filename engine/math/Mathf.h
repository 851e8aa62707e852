/*
 * Declares the constants and scalar functions that the colour, box and matrix code builds on. The
 * functions hold no state, and ToInt is defined here so that it can be evaluated at compile time.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <limits>

// Scalar math with the exact float semantics the game relies on.
namespace Mathf {
inline constexpr float PI = 3.14159274f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive float, a denormal; it isn't the rounding step near 1 that
// std::numeric_limits calls epsilon.
inline constexpr float Epsilon = 1.401298e-45f;
// Multiply degrees by this before calling Sin, Cos or Tan, which take radians.
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;

// Truncating float-to-int conversion, defined for every input: NaN and out-of-range give INT_MIN.
constexpr int ToInt(float f) {
  // The negated test also catches NaN, which fails both comparisons. The upper bound is exclusive
  // because 2^31 is a valid float but one more than the largest int.
  if (!(f >= -2147483648.0f && f < 2147483648.0f)) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

float Abs(float f);
int Abs(int value);
float Min(float a, float b);
float Min(std::initializer_list<float> values);
int Min(int a, int b);
int Min(std::initializer_list<int> values);
float Max(float a, float b);
float Max(std::initializer_list<float> values);
int Max(int a, int b);
int Max(std::initializer_list<int> values);
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Works in degrees, as do the other functions with Angle in their names.
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target);
float SmoothStep(float from, float to, float t);
// currentVelocity is read and updated, so the caller must pass the same variable on each step of
// one motion, starting from 0 when at rest.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);
float Repeat(float t, float length);
float PingPong(float t, float length);
bool Approximately(float a, float b);

// Exact halves go to the even neighbour.
float Round(float f);
int RoundToInt(float f);
float Floor(float f);
int FloorToInt(float f);
float Ceil(float f);
int CeilToInt(float f);
// 1 for zero and positive values, -1 otherwise.
float Sign(float f);

float Sqrt(float f);
float Pow(float f, float p);
float Exp(float power);
float Log(float f);
float Log(float f, float p);
float Log10(float f);
float Sin(float f);
float Cos(float f);
float Tan(float f);
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Atan2(float y, float x);

bool IsPowerOfTwo(int value);
// Zero and negative input give 0 here and in ClosestPowerOfTwo.
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);
}  // namespace Mathf
