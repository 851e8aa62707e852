#pragma once
#include "engine/math/Color.h"

// The cylindrical form of L*a*b*: hue angle in degrees, chroma, lightness.
class HCLColour {
 public:
  HCLColour() = default;
  HCLColour(float h, float c, float l, float a = 1.0f);
  explicit HCLColour(Color rgbColour);

  float H() const { return _h; }
  float C() const { return _c; }
  float L() const { return _l; }
  float A() const { return _a; }
  void SetH(float v) { _h = v; }
  void SetC(float v) { _c = v; }
  void SetL(float v) { _l = v; }
  void SetA(float v);

  Color ToRGB() const;
  // Along the shorter arc; the blended hue is not wrapped back (it may exceed 360).
  static HCLColour Lerp(HCLColour fromColour, HCLColour toColour, float t);
  static HCLColour Lerp(Color fromColour, Color toColour, float t) {
    return Lerp(HCLColour(fromColour), HCLColour(toColour), t);
  }

 private:
  float _h = 0.0f;
  float _c = 0.0f;
  float _l = 0.0f;
  float _a = 0.0f;
};
