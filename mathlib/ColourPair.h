#pragma once
#include "engine/math/Color.h"

// Two colours and blends between them in RGB, HSV or HCL.
class ColourPair {
 public:
  ColourPair() = default;
  ColourPair(Color firstColour, Color secondColour) : _first(firstColour), _second(secondColour) {}

  Color First() const { return _first; }
  Color Second() const { return _second; }
  void SetFirst(Color c) { _first = c; }
  void SetSecond(Color c) { _second = c; }

  Color Lerp(float t) const { return Color::Lerp(_first, _second, t); }
  Color LerpHSV(float t) const;
  Color LerpHCL(float t) const;

 private:
  Color _first;
  Color _second;
};
