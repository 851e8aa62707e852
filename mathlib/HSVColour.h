#pragma once
#include <string>

#include "engine/math/Color.h"

// Hue (a fraction of a turn, wrapped into [0, 1)), saturation, value and alpha.
class HSVColour {
 public:
  HSVColour() = default;
  HSVColour(float hue, float saturation, float value, float alpha);
  HSVColour(float hue, float saturation, float value) : HSVColour(hue, saturation, value, 1.0f) {}
  // "RRGGBB" with any '#' removed; fewer than six characters or a non-hex pair is an error.
  explicit HSVColour(const std::string& hex);
  // Alpha is copied unclamped.
  explicit HSVColour(Color colour);

  float H() const { return _h; }
  float S() const { return _s; }
  float V() const { return _v; }
  float A() const { return _a; }
  void SetH(float h);
  void SetS(float s);
  void SetV(float v);
  void SetA(float a);

  Color ToRGB() const;
  void HueShift(float amount);
  // Black and grey take the other colour's hue.
  static HSVColour Lerp(HSVColour a, HSVColour b, float t);
  static HSVColour Lerp(Color a, Color b, float t) { return Lerp(HSVColour(a), HSVColour(b), t); }
  std::string GetHex() const;
  std::string ToString() const;

 private:
  float _h = 0.0f;
  float _s = 0.0f;
  float _v = 0.0f;
  float _a = 0.0f;
};
