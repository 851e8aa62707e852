/*
 * Turns draws from the shared generator into choices, directions, points, text and normally
 * distributed values. Since the draws share one stream, their number and order decide what a given
 * seed produces, here and in later calls. The Gaussian functions build on NextSample, which picks
 * a layer from tables built on first use and may draw several times before it accepts a value. Two
 * functions at the seed level either reseed the generator from the clock or compute a seed's state
 * and put the current one back.
 */
#include "mathlib/RandomUtils.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/math/Mathf.h"
#include "mathlib/Box3.h"
#include "mathlib/VectorExtensions.h"

namespace RandomUtils {
namespace {
const std::string _numbers = "0123456789";
const std::string _lowercaseLetters = "abcedefghijklmnopqrstuvwxyz";
const std::string _uppercaseLetters = "ABCEDEFGHIJKLMNOPQRSTUVWXYZ";

// A random unit vector perpendicular to the normal, or zero.
Vector3 Dir(Vector3 normal) { return Vector3::Cross(Random::insideUnitSphere(), normal).normalized(); }
}  // namespace

bool CoinToss() { return Random::value() < 0.5f; }
// The integer upper bound is exclusive, so this gives 1 to 6.
int DiceRoll() { return Random::Range(1, 7); }
// The strict comparison makes a probability of 0 or less fail on every draw.
bool Chance(float probability) { return Random::value() < Mathf::Clamp01(probability); }
Vector2 GetRandomVector2() {
  float x = Random::value();
  float y = Random::value();
  return {x, y};
}
Vector3 GetRandomVector3() {
  float x = Random::value();
  float y = Random::value();
  float z = Random::value();
  return {x, y, z};
}
Vector4 GetRandomVector4() {
  float x = Random::value();
  float y = Random::value();
  float z = Random::value();
  float w = Random::value();
  return {x, y, z, w};
}
Quaternion GetRandomYRotation() { return Quaternion::AngleAxis(Random::value() * 360.0f, Vector3::up); }
Vector3 OnUnitCircleOnPlane(Vector3 normal) { return Dir(normal); }
Vector3 InsideUnitCircleOnPlane(Vector3 normal) {
  // Drawn in its own statement because C++ leaves the operand order of a product open, and the
  // direction must use the generator before the radius does.
  Vector3 d = Dir(normal);
  return d * Random::value();
}
Vector3 OnCircle(Vector3 center, float radius, Vector3 normal) { return center + Dir(normal) * radius; }
Vector3 InsideCircle(Vector3 center, float radius, Vector3 normal) {
  Vector3 d = Dir(normal);
  return center + d * Random::value() * radius;
}
// coneAngle is the full opening in degrees: 90 gives tilts of 0 to 45 degrees from coneDirection.
// The tilt is uniform in angle, not in area, so points crowd towards the axis.
Vector3 OnUnitSphereCap(Vector3 coneDirection, float coneAngle) {
  float a = Random::Range(0.0f, Mathf::Clamp(coneAngle * 0.5f, 0.0f, 180.0f)) * Mathf::Deg2Rad;
  Vector2 c = Random::insideUnitCircle().normalized();
  // Built around +z with sine and cosine of the tilt, then turned so that +z points along
  // coneDirection.
  return Quaternion::LookRotation(coneDirection) * Vector3(c.x * std::sin(a), c.y * std::sin(a), std::cos(a));
}
Vector3 InsideBounds(const Bounds& bounds) {
  // Separate statements fix the order x, y, z; draws written as constructor arguments could run in
  // any order and change what a seed yields.
  float x = Random::Range(-1.0f, 1.0f);
  float y = Random::Range(-1.0f, 1.0f);
  float z = Random::Range(-1.0f, 1.0f);
  return bounds.center + VectorExtensions::MultiplyComponentWise(Vector3(x, y, z), bounds.extents);
}
Vector3 InsideBox(const Box3& box) {
  float x = Random::Range(-1.0f, 1.0f);
  float y = Random::Range(-1.0f, 1.0f);
  float z = Random::Range(-1.0f, 1.0f);
  return box.TransformPoint(Vector3(x, y, z));
}

// The alphabet is joined in a fixed order, so the flags also affect which character a draw
// selects. With an alphabet allowed, a numChars of 0 or less gives an empty string, not nullopt.
std::optional<std::string> GetRandomCharacters(int numChars, bool allowNumbers, bool allowLowercaseLetters,
                                               bool allowUppercaseLetters) {
  std::string alphabet;
  if (allowNumbers) alphabet += _numbers;
  if (allowLowercaseLetters) alphabet += _lowercaseLetters;
  if (allowUppercaseLetters) alphabet += _uppercaseLetters;
  if (alphabet.empty()) return std::nullopt;
  std::string text;
  for (int i = 0; i < numChars; ++i)
    text += alphabet[static_cast<size_t>(Random::Range(0, static_cast<int>(alphabet.size())))];
  return text;
}

float GetGassianValue(float mean, float standardDeviation) {
  return mean + GaussianSampler::NextSample() * standardDeviation;
}

float GetGaussianRange(float min, float max, float mean, float standardDeviation) {
  // Every value lies within this reach of the mean; a range beyond it would loop for ever.
  float reach = GaussianSampler::MaxSampleMagnitude() * std::fabs(standardDeviation);
  // The range must overlap [mean - reach, mean + reach]. For mean 0 and deviation 1 the reach is
  // about 8.07, so [9, 10] throws. NaN bounds fail these comparisons too.
  bool reachable = min <= max && mean - reach <= max && mean + reach >= min;
  if (!reachable || std::isnan(reach)) throw LibraryError("gaussian range cannot be met", LibraryError::Kind::Argument);
  while (true) {
    float v = GetGassianValue(mean, standardDeviation);
    if (v >= min && v <= max) return v;
  }
}

void RandomizeSeed() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  std::minstd_rand clockRandom(static_cast<uint32_t>(ticks));
  // The mask keeps 31 bits, so the seed is never negative.
  Random::InitState(static_cast<int>(clockRandom() & 0x7FFFFFFFu));
}

Random::State GetNewRandomStateFromSeed(int seed) {
  // InitState overwrites the shared generator, so its state is saved first and restored before
  // returning.
  Random::State saved = Random::state();
  Random::InitState(seed);
  Random::State result = Random::state();
  Random::SetState(saved);
  return result;
}

namespace GaussianSampler {
namespace {
constexpr int __blockCount = 128;
constexpr float __R = 3.4426198f;
constexpr float __A = 0.0099125635f;
constexpr float __UIntToU = 2.3283064e-10f;

// Layers of equal area __A stacked under exp(-x * x / 2). _x[i] is a layer's width, _y[i] its top
// edge, and _xComp[i] the share of the width that lies wholly under the curve, scaled to 32 bits.
struct Tables {
  float _x[__blockCount + 1];
  float _y[__blockCount];
  uint32_t _xComp[__blockCount];
  float _A_Div_Y0;

  Tables() {
    _x[0] = __R;
    _y[0] = 0.0026696294f;
    _x[1] = __R;
    _y[1] = _y[0] + __A / _x[1];
    for (int i = 2; i < __blockCount; ++i) {
      // Inverts the curve: the width is the x at which it has the height of the layer below's top,
      // so _y[i - 1] must be filled first.
      _x[i] = std::sqrt(-2.0f * std::log(_y[i - 1]));
      _y[i] = _y[i - 1] + __A / _x[i];
    }
    _x[__blockCount] = 0.0f;
    _A_Div_Y0 = __A / _y[0];
    // The bottom layer also holds the tail, so only the part up to __R, about 0.927 of its area,
    // is taken directly.
    _xComp[0] = ToUInt((_y[0] * __R / __A) * 4294967296.0);
    for (int i = 1; i < __blockCount - 1; ++i) _xComp[i] = ToUInt((_x[i + 1] / _x[i]) * 4294967296.0);
    // A threshold of 0 sends every draw in the top layer to the curve test.
    _xComp[__blockCount - 1] = 0;
  }
  static uint32_t ToUInt(double v) {
    // Written negated so that NaN also gives 0; converting an out-of-range double to an integer is
    // undefined.
    if (!(v >= 0.0)) return 0;
    if (v >= 4294967295.0) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(v);
  }
};

const Tables& T() {
  static const Tables tables;
  return tables;
}

// Callers take the logarithm, which is infinite at 0.
float NonZeroRandom() {
  float r;
  do {
    r = Random::value();
  } while (r == 0.0f);
  return r;
}

// Rejection sampling for values beyond __R: an exponential step a is kept only when 2b >= a * a.
float SampleTail() {
  float a, b;
  do {
    a = -std::log(NonZeroRandom()) / __R;
    b = -std::log(NonZeroRandom());
  } while (2.0f * b < a * a);
  return __R + a;
}
}  // namespace

float NextSample() {
  const Tables& t = T();
  while (true) {
    // One draw serves twice: bit 7 is the sign and the low seven bits the layer. For example, 130
    // gives a positive sign and layer 2.
    int u = Random::Range(0, 256);
    float sign = (u & 0x80) != 0 ? 1.0f : -1.0f;
    int i = u & 0x7F;
    // A draw of exactly 1 would give 2^32, one past the largest 32-bit value.
    uint32_t d = Tables::ToUInt(std::floor(static_cast<double>(Random::value()) * 4294967296.0));
    if (i == 0) {
      if (d < t._xComp[0]) return sign * static_cast<float>(d) * __UIntToU * t._A_Div_Y0;
      return sign * SampleTail();
    }
    if (d < t._xComp[i]) return sign * static_cast<float>(d) * __UIntToU * t._x[i];
    float x = static_cast<float>(d) * __UIntToU * t._x[i];
    // Between the threshold and the layer's edge, a random height within the layer must fall under
    // the curve; otherwise the loop starts over with a new layer.
    if (std::exp(-x * x / 2.0f) > t._y[i - 1] + (t._y[i] - t._y[i - 1]) * Random::value()) return sign * x;
  }
}
float NextSample(float mu, float sigma) { return mu + NextSample() * sigma; }

float MaxSampleMagnitude() {
  // The tail's largest value comes from the smallest non-zero draw; the layers stay below R.
  return __R + -std::log(1.0f / 8388607.0f) / __R + 0.001f;
}
}  // namespace GaussianSampler
}  // namespace RandomUtils
