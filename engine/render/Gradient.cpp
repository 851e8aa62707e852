/*
 * Keeps colour and alpha keys as two sorted, non-empty lists and samples each one separately.
 * SetKeys establishes that state, Evaluate relies on it, and Fields restores it after a visitor
 * has touched the lists.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  if (colorKeys.empty()) colorKeys = {{Color::white, 0}};
  if (alphaKeys.empty()) alphaKeys = {{1, 0}};
  // Stable sorting keeps keys with equal times in the order given, so two keys at 0.5 make a hard
  // step from the first to the second.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  _colors = std::move(colorKeys);
  _alphas = std::move(alphaKeys);
}

namespace {
template <class K, class V, class Get>
V Sample(const std::vector<K>& keys, float t, Get get) {
  // Needs at least one key. Times before the first key or after the last take that key's value;
  // with keys at 0 and 0.5, t 0.25 gives u 0.5.
  if (t <= keys.front().time) return get(keys.front());
  for (size_t i = 1; i < keys.size(); i++) {
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float u = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      V a = get(keys[i - 1]), b = get(keys[i]);
      return a + (b - a) * u;
    }
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
  time = std::clamp(time, 0.0f, 1.0f);
  Color c = Sample<GradientColorKey, Color>(_colors, time, [](const GradientColorKey& k) { return k.color; });
  // Replaces the alpha blended from the colour keys, which therefore has no effect.
  c.a = Sample<GradientAlphaKey, float>(_alphas, time, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

void GradientColorKey::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("time", time);
}
void GradientAlphaKey::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha);
  v.Field("time", time);
}
void Gradient::Fields(FieldVisitor& v) {
  v.Field("colorKeys", _colors);
  v.Field("alphaKeys", _alphas);
  SetKeys(_colors, _alphas);  // sorted, never empty
}
