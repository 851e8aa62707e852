/*
 * Pairs a list of colour keys with a separate list of alpha keys, so the two may differ in count
 * and times, and SetKeys puts both in order before Evaluate samples them.
 */
#pragma once
#include <vector>

#include "engine/math/Color.h"

class FieldVisitor;

struct GradientColorKey {
  Color color;
  float time = 0;
  void Fields(FieldVisitor& v);
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
  void Fields(FieldVisitor& v);
};

// Colour along 0..1 from colour keys and alpha keys, blended linearly between keys.
class Gradient {
 public:
  Gradient() = default;
  // The alpha of each end colour becomes its own key, because Evaluate takes opacity from the
  // alpha list alone.
  Gradient(Color start, Color end) { SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}}); }
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return _colors; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphas; }
  Color Evaluate(float time) const;
  void Fields(FieldVisitor& v);

 private:
  // Opaque white throughout, so a default gradient can be evaluated without SetKeys.
  std::vector<GradientColorKey> _colors{{Color::white, 0}, {Color::white, 1}};
  std::vector<GradientAlphaKey> _alphas{{1, 0}, {1, 1}};
};
