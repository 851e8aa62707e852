#pragma once
#include <string>

#include "engine/math/Bounds.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

// Text in its rectangle from the distance-field font: placed by `alignment` (one of the nine
// anchors of the box), wrapped at the rectangle's width when `wrap` is on. Text longer than the
// box runs past it (a mask clips it).
class Text : public Graphic {
  CO_OBJECT(Text, Graphic)
 public:
  Text();
  const std::string& text() const { return _text; }
  void SetText(std::string t);
  int fontSize() const { return _fontSize; }
  void SetFontSize(int s);
  TextAnchor alignment = TextAnchor::UpperLeft;
  FontStyle fontStyle = FontStyle::Normal;
  bool wrap = true;
  float lineSpacing = 1.0f;
  // Distance-field effects: an outline up to outlineWidth (0..0.5 of the field) outside the glyphs,
  // and softness (0..0.5) that blurs the edges. Either one gives the text its own material.
  float outlineWidth = 0.0f;
  Color outlineColor = Color::black;
  float softness = 0.0f;

  // The laid-out text's height and box, in local units (after wrapping).
  float preferredHeight() const;
  // The advance width of `s` in this text's font, size and style, on one line.
  float WidthOf(const std::string& s) const;
  float preferredWidth() const;
  Bounds textBounds() const;

  void Populate(UiGeometry& out, Color tint) const override;
  Material* DrawMaterial() const override;
  void Fields(FieldVisitor& v) override;

 private:
  mutable std::shared_ptr<Material> _effects;
  // The layout in local units, rebuilt only when what it depends on changed.
  const TextLayout& Layout() const;
  struct Key {
    std::string text;
    int fontSize = 0;
    float width = -1, height = -1, lineSpacing = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle style = FontStyle::Normal;
    bool wrap = false, fontLoaded = false;
    bool operator==(const Key&) const = default;
  };
  mutable Key _key;
  mutable TextLayout _layout;
  mutable bool _hasLayout = false;
  std::string _text;
  int _fontSize = 32;
};

// Breaks `text` into lines no wider than `maxWidth` pixels at `fontSize`, at spaces where it can
// and inside a word that is wider than the line on its own.
std::string WrapText(const std::string& text, int fontSize, float maxWidth, FontStyle style = FontStyle::Normal);
