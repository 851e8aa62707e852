/*
 * Converts between RGB and hue, chroma and lightness by way of LABColour, treating its A and B as
 * axes whose polar form is chroma and hue.
 */
#include "mathlib/HCLColour.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/LABColour.h"

HCLColour::HCLColour(float h, float c, float l, float a) : _h(h), _c(c), _l(l), _a(Mathf::Clamp01(a)) {}
HCLColour::HCLColour(Color rgbColour) {
  LABColour lab(rgbColour);
  float angle = std::atan2(lab.B(), lab.A());
  // Negative angles move up a turn, so -90 becomes 270; an angle of 0 becomes 360, which the next
  // line folds to 0.
  float h = angle > 0.0f ? angle / 3.1415927f * 180.0f : 360.0f - std::fabs(angle) / 3.1415927f * 180.0f;
  if (h >= 360.0f) h -= 360.0f;
  _h = h;
  _c = std::sqrt(lab.A() * lab.A() + lab.B() * lab.B());
  _l = lab.L();
  _a = lab.Alpha();
}

void HCLColour::SetA(float v) { _a = Mathf::Clamp01(v); }

Color HCLColour::ToRGB() const {
  float k = 0.017453292f;
  return LABColour(_l, _c * std::cos(_h * k), _c * std::sin(_h * k), Mathf::Clamp01(_a)).ToRGB();
}

HCLColour HCLColour::Lerp(HCLColour from, HCLColour to, float t) {
  t = Mathf::Clamp01(t);
  float fromH = from._h, toH = to._h;
  // Raising the smaller hue by a turn takes the short way: 350 to 10 becomes 350 to 370.
  if (std::fabs(toH - fromH) > 180.0f) {
    if (toH - fromH > 0.0f) {
      fromH += 360.0f;
    } else {
      toH += 360.0f;
    }
  }
  return HCLColour(fromH + (toH - fromH) * t, from._c + (to._c - from._c) * t, from._l + (to._l - from._l) * t,
                   Mathf::Clamp01(from._a + (to._a - from._a) * t));
}
