/*
 * Converts between RGB, hex text and hue, saturation and value, and blends colours in that form.
 * Hex text becomes a Color first and then takes the Color constructor's path; GetHex goes back
 * through ToRGB. Constructors and setters wrap the hue and clamp saturation and value, which keeps
 * ToRGB within its six hue sectors.
 */
#include "mathlib/HSVColour.h"

#include <cctype>
#include <charconv>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "mathlib/ColourExtensions.h"
#include "mathlib/MathUtils.h"

namespace {
int ParseHexByte(const std::string& text, size_t start) {
  // Without this test substr would quietly return a single character for text of odd length.
  if (text.size() < start + 2)
    throw LibraryError("Index and length must refer to a location within the string.",
                       LibraryError::Kind::ArgumentOutOfRange, "length");
  std::string pair = text.substr(start, 2);
  size_t b = 0, e = pair.size();
  while (b < e && std::isspace(static_cast<unsigned char>(pair[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(pair[e - 1]))) --e;
  int value = 0;
  auto [ptr, ec] = std::from_chars(pair.data() + b, pair.data() + e, value, 16);
  // Parsing must use up the whole trimmed pair, so "1G" fails. The sign test is needed because
  // from_chars accepts a minus, as in "-1".
  if (b == e || ec != std::errc() || ptr != pair.data() + e || value < 0)
    throw LibraryError("Could not find any recognizable digits.", LibraryError::Kind::Format);
  return value;
}

std::string FloatText(float f) {
  char buffer[64];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, f);
  return std::string(buffer, r.ptr);
}

Color FromHex(const std::string& hex) {
  std::string text;
  for (char c : hex)
    if (c != '#') text += c;
  // Characters after the sixth are ignored, so "FF8000CC" reads like "FF8000" with alpha 1.
  int r = ParseHexByte(text, 0), g = ParseHexByte(text, 2), b = ParseHexByte(text, 4);
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
}  // namespace

HSVColour::HSVColour(float hue, float saturation, float value, float alpha)
    : _h(MathUtils::Wrap01(hue)),
      _s(Mathf::Clamp01(saturation)),
      _v(Mathf::Clamp01(value)),
      _a(Mathf::Clamp01(alpha)) {}

HSVColour::HSVColour(const std::string& hex) : HSVColour(FromHex(hex)) {}

HSVColour::HSVColour(Color c) {
  float max = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
  float hue = 0.0f, saturation = 0.0f;
  // Black skips this block, which avoids dividing by zero and leaves hue and saturation at 0.
  if (max > 0.0f) {
    float min = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float delta = max - min;
    if (max > min) {
      // The largest channel sets the base hue and the other two shift it by up to 60 degrees.
      // Green wins ties: yellow (1, 1, 0) gives 120 - 60 = 60.
      if (c.g == max) {
        hue = 120.0f + (c.b - c.r) / delta * 60.0f;
      } else if (c.b == max) {
        hue = 240.0f + (c.r - c.g) / delta * 60.0f;
      } else {
        hue = (c.g - c.b) / delta * 60.0f;
        if (c.g < c.b) hue += 360.0f;
      }
      if (hue < 0.0f) hue += 360.0f;
    }
    hue *= 0.0027777778f;
    saturation = delta / max;
  }
  _h = MathUtils::Wrap01(hue);
  _s = Mathf::Clamp01(saturation);
  _v = Mathf::Clamp01(max);
  _a = c.a;
}

void HSVColour::SetH(float h) { _h = MathUtils::Wrap01(h); }
void HSVColour::SetS(float s) { _s = Mathf::Clamp01(s); }
void HSVColour::SetV(float v) { _v = Mathf::Clamp01(v); }
void HSVColour::SetA(float a) { _a = Mathf::Clamp01(a); }

Color HSVColour::ToRGB() const {
  float r, g, b;
  if (_s == 0.0f) {
    r = g = b = _v;
  } else {
    // c is the spread between the highest and lowest channels and m the lowest. In each sector one
    // channel is _v, one is m and the third ramps between them: hue 30 degrees at full saturation
    // and value gives (1, 0.5, 0).
    float e = _h * 360.0f, c = _v * _s, m = _v - c;
    if (e < 60.0f) {
      r = _v, g = m + c * e / 60.0f, b = m;
    } else if (e < 120.0f) {
      r = m + c * (120.0f - e) / 60.0f, g = _v, b = m;
    } else if (e < 180.0f) {
      r = m, g = _v, b = m + c * (e - 120.0f) / 60.0f;
    } else if (e < 240.0f) {
      r = m, g = m + c * (240.0f - e) / 60.0f, b = _v;
    } else if (e < 300.0f) {
      r = m + c * (e - 240.0f) / 60.0f, g = m, b = _v;
    } else if (e <= 360.0f) {
      r = _v, g = m, b = m + c * (360.0f - e) / 60.0f;
    } else {
      r = g = b = 0.0f;  // not a number
    }
  }
  return {Mathf::Clamp01(r), Mathf::Clamp01(g), Mathf::Clamp01(b), _a};
}

void HSVColour::HueShift(float amount) { _h = MathUtils::Wrap01(_h + amount); }

HSVColour HSVColour::Lerp(HSVColour a, HSVColour b, float t) {
  float tc = Mathf::Clamp01(t);
  float h, s;
  // Black is tested before grey because it lends neither hue nor saturation: black to red at 0.5
  // is a fully saturated dark red, not a greyish one.
  if (a._v == 0.0f) {
    h = b._h;
    s = b._s;
  } else if (b._v == 0.0f) {
    h = a._h;
    s = a._s;
  } else {
    if (a._s == 0.0f) {
      h = b._h;
    } else if (b._s == 0.0f) {
      h = a._h;
    } else {
      float ha = a._h * 360.0f, hb = b._h * 360.0f;
      // The difference is turned into the shorter signed arc: from 350 to 10 degrees it is 20, and
      // from 10 to 350 it is -20.
      float delta = MathUtils::Wrap(hb - ha, 0.0f, 360.0f);
      if (delta > 180.0f) delta -= 360.0f;
      h = MathUtils::Wrap(ha + delta * tc, 0.0f, 360.0f) / 360.0f;
    }
    s = a._s + (b._s - a._s) * tc;
  }
  float v = a._v + (b._v - a._v) * tc;
  float alpha = a._a + (b._a - a._a) * tc;
  return HSVColour(h, s, v, alpha);
}

std::string HSVColour::GetHex() const { return ColourExtensions::ToHex(ToRGB()); }
std::string HSVColour::ToString() const { return "H:" + FloatText(_h) + " S:" + FloatText(_s) + " V:" + FloatText(_v); }
