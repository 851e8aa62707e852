/*
 * Converts colours between linear and gamma space and between RGB and HSV, and blends them. The
 * transfer curves come from Mathf and leave alpha alone, while blending treats alpha like the
 * other channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

// Any index other than 0, 1 or 2 reaches alpha; there is no range check.
float& Color::operator[](int index) { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }
float Color::operator[](int index) const { return index == 0 ? r : (index == 1 ? g : (index == 2 ? b : a)); }

float Color::maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
Color Color::gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}
Color Color::linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}
Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
Color Color::LerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color result = white;
  // Without saturation the hue has no effect. Alpha stays 1 from white.
  if (s == 0.0f) {
    result.r = result.g = result.b = v;
    return result;
  }
  if (v == 0.0f) {
    result.r = result.g = result.b = 0.0f;
    return result;
  }
  float t = h * 6.0f;
  int sector = Mathf::FloorToInt(t);
  float f = t - static_cast<float>(sector);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float u = v * (1.0f - s * (1.0f - f));
  // The double modulo wraps hues outside 0..1, negative ones included: h = -0.25 gives t = -1.5,
  // sector -2, f = 0.5 and case 4.
  switch (((sector % 6) + 6) % 6) {
    case 0: result = {v, u, p}; break;
    case 1: result = {q, v, p}; break;
    case 2: result = {p, v, u}; break;
    case 3: result = {p, q, v}; break;
    case 4: result = {u, p, v}; break;
    default: result = {v, p, q}; break;
  }
  if (!hdr) {
    result.r = Mathf::Clamp01(result.r);
    result.g = Mathf::Clamp01(result.g);
    result.b = Mathf::Clamp01(result.b);
  }
  return result;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float max = c.maxColorComponent();
  float min = Mathf::Min(Mathf::Min(c.r, c.g), c.b);
  float delta = max - min;
  v = max;
  // Black and greys have no hue, and leaving here avoids dividing by a zero max or delta.
  if (max <= 0.0f || delta <= 0.0f) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  s = delta / max;
  if (c.r == max) {
    h = (c.g - c.b) / delta;
  } else if (c.g == max) {
    h = 2.0f + (c.b - c.r) / delta;
  } else {
    h = 4.0f + (c.r - c.g) / delta;
  }
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which wraps
  // to 0.917.
  if (h < 0.0f) h += 1.0f;
}
