#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/ColorBlock.h"

class HSVColour;
class HCLColour;
class XYZColour;
class LABColour;

// Helpers on colours, taking the colour first.
namespace ColourExtensions {
// Nothing clamped.
constexpr Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
constexpr Color WithRed(Color c, float red) { return {red, c.g, c.b, c.a}; }
constexpr Color WithGreen(Color c, float green) { return {c.r, green, c.b, c.a}; }
constexpr Color WithBlue(Color c, float blue) { return {c.r, c.g, blue, c.a}; }
constexpr Color Inverted(Color c, bool invertAlpha = false) {
  return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, invertAlpha ? 1.0f - c.a : c.a};
}

float GetHue(Color c);
float GetSaturation(Color c);
float GetValue(Color c);
// Through HSV, so the hue wraps and the rest clamps; r, g and b come back inside [0, 1].
Color WithHue(Color c, float hue);
Color WithSaturation(Color c, float saturation);
Color WithValue(Color c, float value);
Color WithHueShift(Color c, float hueShiftAmount);
Color WithSaturationShift(Color c, float saturationShiftAmount);
Color WithValueShift(Color c, float valueShiftAmount);
Color WithHSVShift(Color c, float hueShiftAmount, float saturationShiftAmount, float valueShiftAmount);

HSVColour ToHSV(Color colour);
HCLColour ToHCL(Color colour);
XYZColour ToXYZ(Color colour);
LABColour ToLAB(Color colour);
// Eight upper-case hex digits RRGGBBAA.
std::string ToHex(Color colour);
// Red in the lowest byte, alpha in the highest.
int32_t ToInt(Color colour);
// sqrt(0.241 r² + 0.691 g² + 0.068 b²) / 255: at most about 0.0039 for channels in [0, 1].
float GetLuminance(Color c);

// Colour blocks of interface controls. Each builds a new block whose selected colour is transparent
// black, whatever the input held.
// White in every other state, multiplier 1, fade 0.1 seconds; the input is ignored.
ColorBlock WithDefaultValues(const ColorBlock& block);
ColorBlock Duplicated(const ColorBlock& block);
// The four state colours multiplied channel by channel (alpha too).
ColorBlock Mulitplied(const ColorBlock& block, Color colour);
// The four state colours through WithHSVShift.
ColorBlock Shifted(const ColorBlock& block, float hueShiftAmount, float saturationShiftAmount, float valueShiftAmount);
}  // namespace ColourExtensions
