/*
 * Produces the random draws, all of them fed by one static four-word state. value() and the
 * integer Range pull raw words from NextUInt(), and the shapes, rotations and colours are built
 * from value(). Results therefore depend on call order: saving the state and restoring it replays
 * the same sequence, and an extra draw shifts everything after it.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {
constexpr Random::State Seeded(int seed) {
  Random::State s{};
  s.s0 = static_cast<uint32_t>(seed);
  // Unsigned arithmetic wraps. Seed 0 gives s1 = 1, so the state is never all zeros, from which
  // the generator could not escape.
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}
}  // namespace

Random::State Random::_state = Seeded(0);

Random::State Random::state() { return _state; }
void Random::SetState(State state) { _state = state; }
void Random::InitState(int seed) { _state = Seeded(seed); }

uint32_t Random::NextUInt() {
  uint32_t t = _state.s0 ^ (_state.s0 << 11);
  _state.s0 = _state.s1;
  _state.s1 = _state.s2;
  _state.s2 = _state.s3;
  _state.s3 = _state.s3 ^ (_state.s3 >> 19) ^ t ^ (t >> 8);
  return _state.s3;
}

// Keeps 23 bits; 0x7FFFFF is 8388607, so the largest draw gives exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

// Weighted this way so that t == 1 gives exactly b.
float Random::Range(float a, float b) {
  float t = value();
  return (1.0f - t) * a + t * b;
}

int Random::Range(int a, int b) {
  // Returns before drawing, so equal bounds leave the sequence where it was.
  if (a == b) return a;
  uint32_t next = NextUInt();
  if (a < b) {
    // Unsigned subtraction cannot overflow. For -2 and 3 the span is 5, giving -2 to 2.
    uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    return static_cast<int>(static_cast<uint32_t>(a) + next % span);
  }
  // For 5 and 2 the span is 3, giving 5, 4 or 3.
  uint32_t span = static_cast<uint32_t>(a) - static_cast<uint32_t>(b);
  return static_cast<int>(static_cast<uint32_t>(a) - next % span);
}

Vector2 Random::insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  // Area grows with the square of the radius, so the root keeps points from crowding the centre.
  float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  // Equal slices of height on a sphere have equal area, so a uniform z gives a uniform surface.
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * Mathf::PI);
  float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
  Vector3 dir = onUnitSphere();
  // Volume grows with the cube of the radius, hence the cube root.
  return dir * std::cbrt(value());
}

// Uniform over rotations (three uniform numbers mapped onto the unit 4-sphere).
Quaternion Random::rotation() {
  float u1 = value(), u2 = value(), u3 = value();
  float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
  float t2 = 2.0f * Mathf::PI * u2, t3 = 2.0f * Mathf::PI * u3;
  return Quaternion(a * std::sin(t2), a * std::cos(t2), b * std::sin(t3), b * std::cos(t3)).normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
  float h = Mathf::Lerp(hueMin, hueMax, value());
  float s = Mathf::Lerp(saturationMin, saturationMax, value());
  float v = Mathf::Lerp(valueMin, valueMax, value());
  Color c = Color::HSVToRGB(h, s, v, true);
  c.a = Mathf::Lerp(alphaMin, alphaMax, value());
  return c;
}
