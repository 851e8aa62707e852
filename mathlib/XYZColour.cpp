/*
 * Converts between RGB and XYZ with two 3x3 matrices that are approximate inverses, rounding each
 * result to three decimals; alpha passes through unrounded.
 */
#include "mathlib/XYZColour.h"

#include "engine/math/Mathf.h"

XYZColour::XYZColour(float x, float y, float z, float a) {
  SetX(x);
  SetY(y);
  SetZ(z);
  SetA(a);
}
XYZColour::XYZColour(Color c)
    : _x(Round(0.4124f * c.r + 0.3576f * c.g + 0.1805f * c.b)),
      _y(Round(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b)),
      _z(Round(0.0193f * c.r + 0.1192f * c.g + 0.95f * c.b)),
      _a(c.a) {}

// The upper limit is the x of full white: 0.4124 + 0.3576 + 0.1805 = 0.9505.
void XYZColour::SetX(float v) { _x = Mathf::Clamp(v, 0.0f, 0.9505f); }
void XYZColour::SetY(float v) { _y = Mathf::Clamp(v, 0.0f, 1.0f); }
void XYZColour::SetZ(float v) { _z = Mathf::Clamp(v, 0.0f, 1.089f); }
void XYZColour::SetA(float v) { _a = Mathf::Clamp01(v); }

Color XYZColour::ToRGB() const {
  // XYZ values outside the RGB gamut give channels below 0 or above 1, hence the clamp.
  return {Mathf::Clamp01(Round(3.2406f * _x - 1.5372f * _y - 0.4986f * _z)),
          Mathf::Clamp01(Round(-0.9689f * _x + 1.8758f * _y + 0.0415f * _z)),
          Mathf::Clamp01(Round(0.0557f * _x - 0.204f * _y + 1.057f * _z)), _a};
}
float XYZColour::Round(float value) { return Mathf::Round(value * 1000.0f) / 1000.0f; }
