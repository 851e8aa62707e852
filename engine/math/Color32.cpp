/*
 * Converts float colours to bytes and blends byte colours channel by channel.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace {
// Clamping comes first so that the scaled value fits a byte.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f) & 0xFF);
}
// Truncates instead of rounding: 0 to 255 at 0.5 gives 127. Results past 255 wrap, so 300 becomes
// 44.
uint8_t LerpByte(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(Mathf::ToInt(a + (b - a) * t) & 0xFF); }
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}
