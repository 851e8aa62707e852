#pragma once
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/detail/DrawList.h"

// Text drawn in the world from the distance-field font, in the object's x-y plane, read from -z.
// One font pixel at `fontSize` is characterSize x 0.1 local units.
class TextMesh : public Renderer {
  CO_OBJECT(TextMesh, Renderer)
 public:
  TextMesh();

  const std::string& text() const { return _text; }
  void SetText(std::string t);
  int fontSize() const { return _fontSize; }
  void SetFontSize(int s);
  float characterSize() const { return _characterSize; }
  void SetCharacterSize(float s);
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float s);
  TextAnchor anchor() const { return _anchor; }
  void SetAnchor(TextAnchor a);
  TextAlignment alignment() const { return _alignment; }
  void SetAlignment(TextAlignment a);
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  FontStyle fontStyle() const { return _style; }
  void SetFontStyle(FontStyle s) { _style = s; }
  Font& font() const { return Font::Default(); }

  void Fields(FieldVisitor& v) override;

  // The laid-out text's box in local units (the advance width of the longest line by the height
  // of all lines).
  Bounds textBounds();
  // In world space.
  Bounds bounds() const override;
  void CollectDraws(DrawList& out, const Camera& camera) override;

  // Pixel size used when fontSize is 0.
  static constexpr int kDefaultFontSize = 16;

 private:
  void Layout();
  std::string _text;
  int _fontSize = 0;
  float _characterSize = 1;
  float _lineSpacing = 1;
  TextAnchor _anchor = TextAnchor::UpperLeft;
  TextAlignment _alignment = TextAlignment::Left;
  Color _color = Color::white;
  FontStyle _style = FontStyle::Normal;
  bool _dirty = true;
  TextLayout _layout;  // local space
};
