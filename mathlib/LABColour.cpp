/*
 * Converts RGB to L*a*b* and back through XYZ, scaling X and Z by the D65 white point; Y needs no
 * scaling because its white is 1.
 */
#include "mathlib/LABColour.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "mathlib/XYZColour.h"

LABColour::LABColour(float l, float a, float b, float alpha) : _l(l), _a(a), _b(b), _alpha(Mathf::Clamp01(alpha)) {}
LABColour::LABColour(Color rgbColour) {
  XYZColour xyz(rgbColour);
  float fy = Fxyz(xyz.Y());
  _l = 116.0f * fy - 16.0f;
  _a = 500.0f * (Fxyz(xyz.X() / CIEXYZ_D65_X) - fy);
  _b = 200.0f * (fy - Fxyz(xyz.Z() / CIEXYZ_D65_Z));
  _alpha = xyz.A();
}

void LABColour::SetL(float v) { _l = Mathf::Clamp(v, 0.0f, 100.0f); }
void LABColour::SetA(float v) { _a = Mathf::Clamp01(v); }
void LABColour::SetB(float v) { _b = Mathf::Clamp01(v); }
void LABColour::SetAlpha(float v) { _alpha = Mathf::Clamp01(v); }

// Cube root, with a straight line near zero where the root is too steep. The offset is 16/116, so
// black gets an L of 0.
float LABColour::Fxyz(float t) { return t > EPSILON ? std::pow(t, 0.33333334f) : 7.787f * t + 0.13793103f; }

Color LABColour::ToRGB() const {
  float fy = (_l + 16.0f) / 116.0f;
  float fx = _a / 500.0f + fy;
  float fz = fy - _b / 200.0f;
  float fx3 = fx * fx * fx, fz3 = fz * fz * fz;
  float x = fx3 > EPSILON ? fx3 : (fx - 0.13793103f) / 7.787f;
  float z = fz3 > EPSILON ? fz3 : (fz - 0.13793103f) / 7.787f;
  // The switch falls at an L of about 8, matching EPSILON in Y.
  float y = _l > KAPPA * EPSILON ? fy * fy * fy : _l / KAPPA;
  return XYZColour(x * CIEXYZ_D65_X, y, z * CIEXYZ_D65_Z, _alpha).ToRGB();
}
