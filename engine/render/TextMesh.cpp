/*
 * Draws a string in the world from a layout cached in local space. Changes to the text, sizes,
 * spacing, anchor or alignment mark it dirty, and Layout rebuilds it when bounds, textBounds or
 * CollectDraws next needs it. Moving or recolouring the object reuses the cached layout, as both
 * are applied to a copy at draw time.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

CO_REGISTER(TextMesh, Renderer) {}

namespace {
std::shared_ptr<Material> TextMaterial() { return Material::SharedTransparentUnlit("Font Material"); }
}  // namespace

TextMesh::TextMesh() {
  SetSharedMaterial(TextMaterial());
  SetShadowCastingMode(ShadowCastingMode::Off);
}

void TextMesh::SetText(std::string t) {
  // Compared before the move below empties `t`; setting the same text again costs no new layout.
  if (t != _text) _dirty = true;
  _text = std::move(t);
}
void TextMesh::SetFontSize(int s) {
  _fontSize = std::max(s, 0);
  _dirty = true;
}
void TextMesh::SetCharacterSize(float s) {
  _characterSize = s;
  _dirty = true;
}
void TextMesh::SetLineSpacing(float s) {
  _lineSpacing = s;
  _dirty = true;
}
void TextMesh::SetAnchor(TextAnchor a) {
  _anchor = a;
  _dirty = true;
}
void TextMesh::SetAlignment(TextAlignment a) {
  _alignment = a;
  _dirty = true;
}

void TextMesh::Layout() {
  if (!_dirty) return;
  _dirty = false;
  TextLayoutSettings settings;
  settings.fontSize = _fontSize > 0 ? _fontSize : kDefaultFontSize;
  // At character size 1 the unit is 0.1, so a glyph 20 pixels wide becomes 2 local units.
  settings.unit = _characterSize * 0.1f;
  settings.lineSpacing = _lineSpacing;
  settings.anchor = _anchor;
  settings.alignment = _alignment;
  settings.style = _style;
  _layout = TextLayout::Build(font(), _text, settings);
}

Bounds TextMesh::textBounds() {
  Layout();
  return _layout.bounds;
}

Bounds TextMesh::bounds() const {
  // The cached layout is refreshed even through this const call, so bounds asked for right after a
  // change are current.
  const_cast<TextMesh*>(this)->Layout();
  return TransformBounds(_layout.bounds, transform()->localToWorldMatrix());
}

void TextMesh::CollectDraws(DrawList& out, const Camera&) {
  Layout();
  Material* mat = MaterialAt(0);
  if (!mat || _layout.indices.empty()) return;
  unsigned tex = font().GpuTexture();
  if (!tex) return;
  Matrix4x4 m = transform()->localToWorldMatrix();
  FrameGeometry g;
  // Copied because the loop writes world positions, while the cache must stay in local space for
  // the next frame.
  g.vertices = _layout.vertices;
  for (GpuVertex& v : g.vertices) {
    v.position = m.MultiplyPoint3x4(v.position);
    v.color = _color;
  }
  g.indices = _layout.indices;
  DrawItem d;
  d.geometry = out.AddGeometry(std::move(g));
  d.material = mat;
  d.sdfText = true;
  d.rawTexture = tex;
  d.castShadows = false;
  d.receiveShadows = false;
  // Sorted by the centre of the text box, since the anchor may put the object's origin at an edge.
  d.sortPoint = m.MultiplyPoint3x4(_layout.bounds.center);
  d.sortingOrder = sortingOrder();
  out.items.push_back(d);
}

void TextMesh::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("text", _text);
  v.Field("fontSize", _fontSize);
  v.Field("characterSize", _characterSize);
  v.Field("lineSpacing", _lineSpacing);
  v.Field("anchor", _anchor);
  v.Field("alignment", _alignment);
  v.Field("color", _color);
  v.Field("fontStyle", _style);
  // The visitor writes the members directly and bypasses the setters, so the clamp and the dirty
  // mark are repeated here.
  _fontSize = std::max(_fontSize, 0);
  _dirty = true;
}
