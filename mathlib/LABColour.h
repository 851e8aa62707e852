#pragma once
#include "engine/math/Color.h"

// CIE L*a*b*, through XYZ.
class LABColour {
 public:
  static constexpr float CIEXYZ_D65_X = 0.9505f;
  static constexpr float CIEXYZ_D65_Y = 1.0f;
  static constexpr float CIEXYZ_D65_Z = 1.089f;
  static constexpr float EPSILON = 0.008856f;
  static constexpr float KAPPA = 903.3f;

  LABColour() = default;
  // l, a and b stored unchanged; alpha clamped.
  LABColour(float l, float a, float b, float alpha = 1.0f);
  explicit LABColour(Color rgbColour);

  float L() const { return _l; }
  float A() const { return _a; }
  float B() const { return _b; }
  float Alpha() const { return _alpha; }
  // The setters clamp (L to [0, 100], the others to [0, 1]).
  void SetL(float v);
  void SetA(float v);
  void SetB(float v);
  void SetAlpha(float v);

  Color ToRGB() const;
  // The forward companding function.
  static float Fxyz(float t);

 private:
  float _l = 0.0f;
  float _a = 0.0f;
  float _b = 0.0f;
  float _alpha = 0.0f;
};
