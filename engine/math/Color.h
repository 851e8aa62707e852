/*
 * Defines the float colour value type, its named constants and its channel-wise arithmetic.
 * Arithmetic doesn't clamp, so channels may leave 0..1 between steps, and alpha takes part in it
 * like any other channel. Conversions to and from Vector4 are explicit, and equality goes through
 * them.
 */
#pragma once
#include "engine/math/Vector4.h"

// An RGBA colour of float channels, nominally 0..1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  // Leaving out alpha gives an opaque colour, whereas the default constructor gives alpha 0.
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  // Only declared here, since Color is still incomplete inside its own body; the values follow the
  // class.
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  float& operator[](int index);
  float operator[](int index) const;

  // The weights add up to 1, so a grey keeps its level: (0.5, 0.5, 0.5) gives 0.5. Alpha is
  // ignored.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const;
  // The sRGB transfer applied to r, g and b; alpha is kept.
  Color gamma() const;
  Color linear() const;

  // Holds t to 0..1; the unclamped form extrapolates beyond either colour.
  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);
  // h, s, v in 0..1; without hdr the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
};

// Being inline lets every source file that includes this header share one definition of each
// constant.
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the pure (1, 1, 0): green is slightly lower and blue slightly above zero.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: an opaque colour times 0.5 ends with alpha 0.5.
constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
constexpr Color operator*(float d, Color x) { return x * d; }
constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
inline Color& operator+=(Color& x, Color y) { return x = x + y; }
inline Color& operator-=(Color& x, Color y) { return x = x - y; }
inline Color& operator*=(Color& x, float d) { return x = x * d; }
// Compared as 4-vectors: equal when the squared difference is below 1e-10.
constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
constexpr bool operator!=(Color x, Color y) { return !(x == y); }
