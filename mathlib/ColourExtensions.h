#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"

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
}  // namespace ColourExtensions
