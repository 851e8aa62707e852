#pragma once
#include "engine/math/Color.h"

// CIE 1931 XYZ with the D65 white point; the RGB channels enter without a transfer curve.
class XYZColour {
 public:
  XYZColour() = default;
  // Clamped like the setters.
  XYZColour(float x, float y, float z, float a = 1.0f);
  // Not clamped.
  explicit XYZColour(Color rgbColour);

  float X() const { return _x; }
  float Y() const { return _y; }
  float Z() const { return _z; }
  float A() const { return _a; }
  void SetX(float v);
  void SetY(float v);
  void SetZ(float v);
  void SetA(float v);

  Color ToRGB() const;
  // To three decimals, ties to even.
  static float Round(float value);

 private:
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
  float _a = 0.0f;
};
