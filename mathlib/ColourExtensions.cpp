/*
 * Edits and converts single colours, and lifts such edits to the colour blocks of interface
 * controls. The hue, saturation and value helpers share one path: build an HSVColour, read or set
 * its components, and for edits convert back with ToRGB. ToHex and ToInt both get their channel
 * bytes from Byte. The block helpers hand a per-colour function to MapStates, which applies it to
 * four state colours and carries the multiplier and fade over. No state is kept between calls.
 */
#include "mathlib/ColourExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/HCLColour.h"
#include "mathlib/HSVColour.h"
#include "mathlib/LABColour.h"
#include "mathlib/XYZColour.h"

namespace ColourExtensions {
namespace {
// Clamping after rounding makes an out-of-range channel saturate: 1.2 becomes 306 and then 255.
// ToHex needs this bound, because it indexes a 16-digit table with each half of the byte.
int Byte(float channel) { return Mathf::Clamp(Mathf::RoundToInt(channel * 255.0f), 0, 255); }
}  // namespace

float GetHue(Color c) { return HSVColour(c).H(); }
float GetSaturation(Color c) { return HSVColour(c).S(); }
float GetValue(Color c) { return HSVColour(c).V(); }
Color WithHue(Color c, float hue) {
  HSVColour hsv(c);
  hsv.SetH(hue);
  return hsv.ToRGB();
}
Color WithSaturation(Color c, float saturation) {
  HSVColour hsv(c);
  hsv.SetS(saturation);
  return hsv.ToRGB();
}
Color WithValue(Color c, float value) {
  HSVColour hsv(c);
  hsv.SetV(value);
  return hsv.ToRGB();
}
Color WithHueShift(Color c, float amount) {
  HSVColour hsv(c);
  // The sum may leave the hue range; wrapping it is left to the setter.
  hsv.SetH(hsv.H() + amount);
  return hsv.ToRGB();
}
Color WithSaturationShift(Color c, float amount) {
  HSVColour hsv(c);
  hsv.SetS(hsv.S() + amount);
  return hsv.ToRGB();
}
Color WithValueShift(Color c, float amount) {
  HSVColour hsv(c);
  hsv.SetV(hsv.V() + amount);
  return hsv.ToRGB();
}
// All three shifts happen on one HSVColour. Chaining the single shifts would pass through RGB in
// between, where a value shifted down to 0 gives black and the hue is lost for the next step.
Color WithHSVShift(Color c, float hueShiftAmount, float saturationShiftAmount, float valueShiftAmount) {
  HSVColour hsv(c);
  hsv.SetH(hsv.H() + hueShiftAmount);
  hsv.SetS(hsv.S() + saturationShiftAmount);
  hsv.SetV(hsv.V() + valueShiftAmount);
  return hsv.ToRGB();
}

HSVColour ToHSV(Color colour) { return HSVColour(colour); }
HCLColour ToHCL(Color colour) { return HCLColour(colour); }
XYZColour ToXYZ(Color colour) { return XYZColour(colour); }
LABColour ToLAB(Color colour) { return LABColour(colour); }

std::string ToHex(Color colour) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
    int b = Byte(channel);
    // High half first: byte 200 gives 12 and 8, so the text is C8.
    text += digits[b >> 4];
    text += digits[b & 15];
  }
  return text;
}
int32_t ToInt(Color colour) {
  // The bytes are unsigned because an alpha of 128 or more shifted left by 24 does not fit a
  // signed 32-bit integer.
  auto channel = [](float c) { return static_cast<uint32_t>(Byte(Mathf::Clamp01(c))); };
  uint32_t packed =
      channel(colour.r) | (channel(colour.g) << 8) | (channel(colour.b) << 16) | (channel(colour.a) << 24);
  // Keeps the bit pattern, so colours with alpha byte 128 or more come out negative: opaque red
  // packs to FF0000FF in hex, which is -16776961.
  return static_cast<int32_t>(packed);
}
float GetLuminance(Color c) { return std::sqrt(0.241f * c.r * c.r + 0.691f * c.g * c.g + 0.068f * c.b * c.b) / 255.0f; }

namespace {
// Every helper starts from a block with only the state colours it sets, so the selected colour
// stays transparent black.
template <class F>
ColorBlock MapStates(const ColorBlock& block, F f) {
  ColorBlock result;
  result.normalColor = f(block.normalColor);
  result.highlightedColor = f(block.highlightedColor);
  result.pressedColor = f(block.pressedColor);
  result.disabledColor = f(block.disabledColor);
  result.colorMultiplier = block.colorMultiplier;
  result.fadeDuration = block.fadeDuration;
  return result;
}
}  // namespace

ColorBlock WithDefaultValues(const ColorBlock&) {
  ColorBlock result;
  result.normalColor = result.highlightedColor = result.pressedColor = result.disabledColor = Color::white;
  result.colorMultiplier = 1.0f;
  result.fadeDuration = 0.1f;
  return result;
}
// The identity function still goes through MapStates, so this differs from plain assignment of the
// block: the selected colour is not carried over.
ColorBlock Duplicated(const ColorBlock& block) {
  return MapStates(block, [](Color c) { return c; });
}
ColorBlock Mulitplied(const ColorBlock& block, Color colour) {
  return MapStates(block, [colour](Color c) { return c * colour; });
}
ColorBlock Shifted(const ColorBlock& block, float hueShiftAmount, float saturationShiftAmount, float valueShiftAmount) {
  return MapStates(block,
                   [=](Color c) { return WithHSVShift(c, hueShiftAmount, saturationShiftAmount, valueShiftAmount); });
}
}  // namespace ColourExtensions
