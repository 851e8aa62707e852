#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

CO_REGISTER(TextMesh, Renderer) {}

namespace {
std::shared_ptr<Material> TextMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto mat = Material::Create(ShaderKind::Unlit);
    mat->SetName("Font Material");
    mat->SetBlendMode(BlendMode::Transparent);
    return mat;
  }();
  return m;
}
}  // namespace

TextMesh::TextMesh() {
  SetSharedMaterial(TextMaterial());
  SetShadowCastingMode(ShadowCastingMode::Off);
}

void TextMesh::SetText(std::string t) {
  if (t != _text) _dirty = true;
  _text = std::move(t);
}
void TextMesh::SetFontSize(int s) { _fontSize = std::max(s, 0); _dirty = true; }
void TextMesh::SetCharacterSize(float s) { _characterSize = s; _dirty = true; }
void TextMesh::SetLineSpacing(float s) { _lineSpacing = s; _dirty = true; }
void TextMesh::SetAnchor(TextAnchor a) { _anchor = a; _dirty = true; }
void TextMesh::SetAlignment(TextAlignment a) { _alignment = a; _dirty = true; }

void TextMesh::Layout() {
  if (!_dirty) return;
  _dirty = false;
  _vertices.clear();
  _indices.clear();
  Font& f = font();
  const int size = _fontSize > 0 ? _fontSize : kDefaultFontSize;
  const float unit = _characterSize * 0.1f;
  const float lineStep = f.lineHeight(size) * _lineSpacing;

  // Lines of glyphs first, to know each line's width for alignment.
  struct Placed {
    CharacterInfo info;
    float x;
  };
  std::vector<std::vector<Placed>> lines(1);
  std::vector<float> widths(1, 0.0f);
  CharacterInfo space;
  const bool haveSpace = f.GetCharacterInfo(' ', space, size, _style);
  for (uint32_t cp : DecodeUtf8(_text)) {
    if (cp == '\n') {
      lines.emplace_back();
      widths.push_back(0.0f);
      continue;
    }
    if (cp == '\r') continue;
    if (cp == '\t') {
      if (haveSpace) widths.back() += space.advance * 4;
      continue;
    }
    CharacterInfo info;
    if (!f.GetCharacterInfo(cp, info, size, _style) && !f.GetCharacterInfo(0xFFFD, info, size, _style)) continue;
    lines.back().push_back({info, widths.back()});
    widths.back() += info.advance;
  }
  const float width = *std::max_element(widths.begin(), widths.end());
  const float height = f.ascent(size) + f.descent(size) + lineStep * static_cast<float>(lines.size() - 1);

  // The anchor places the box relative to the object's origin (y up, pixels).
  int col = static_cast<int>(_anchor) % 3, row = static_cast<int>(_anchor) / 3;
  float left = col == 0 ? 0.0f : col == 1 ? -width * 0.5f : -width;
  float top = row == 0 ? 0.0f : row == 1 ? height * 0.5f : height;

  for (size_t li = 0; li < lines.size(); li++) {
    float lineLeft = left;
    if (_alignment == TextAlignment::Center) lineLeft += (width - widths[li]) * 0.5f;
    if (_alignment == TextAlignment::Right) lineLeft += width - widths[li];
    float baseline = top - f.ascent(size) - lineStep * static_cast<float>(li);
    for (const Placed& p : lines[li]) {
      const Rect& q = p.info.quad;
      if (q.width <= 0 || q.height <= 0) continue;
      float x0 = (lineLeft + p.x + q.x) * unit, x1 = x0 + q.width * unit;
      float y0 = (baseline + q.y) * unit, y1 = y0 + q.height * unit;
      const Rect& uv = p.info.uv;
      auto base = static_cast<uint32_t>(_vertices.size());
      Vector3 n = Vector3::back;
      _vertices.push_back({{x0, y0, 0}, n, Color::white, {uv.x, uv.y}});
      _vertices.push_back({{x1, y0, 0}, n, Color::white, {uv.x + uv.width, uv.y}});
      _vertices.push_back({{x1, y1, 0}, n, Color::white, {uv.x + uv.width, uv.y + uv.height}});
      _vertices.push_back({{x0, y1, 0}, n, Color::white, {uv.x, uv.y + uv.height}});
      _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  Bounds b;
  b.SetMinMax(Vector3(left * unit, (top - height) * unit, 0), Vector3((left + width) * unit, top * unit, 0));
  _bounds = b;
}

Bounds TextMesh::textBounds() {
  Layout();
  return _bounds;
}

Bounds TextMesh::bounds() const {
  const_cast<TextMesh*>(this)->Layout();
  return TransformBounds(_bounds, transform()->localToWorldMatrix());
}

void TextMesh::CollectDraws(DrawList& out, const Camera&) {
  Layout();
  Material* mat = MaterialAt(0);
  if (!mat || _indices.empty()) return;
  unsigned tex = font().GpuTexture();
  if (!tex) return;
  Matrix4x4 m = transform()->localToWorldMatrix();
  FrameGeometry g;
  g.vertices = _vertices;
  for (GpuVertex& v : g.vertices) {
    v.position = m.MultiplyPoint3x4(v.position);
    v.color = _color;
  }
  g.indices = _indices;
  DrawItem d;
  d.geometry = out.AddGeometry(std::move(g));
  d.material = mat;
  d.sdfText = true;
  d.rawTexture = tex;
  d.castShadows = false;
  d.receiveShadows = false;
  d.sortPoint = m.MultiplyPoint3x4(_bounds.center);
  d.sortingOrder = sortingOrder();
  out.items.push_back(d);
}
