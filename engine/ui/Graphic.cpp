/*
 * Gives canvas elements their default shape, a tinted quad covering the rectangle, and the quad
 * builder that other graphics use.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(Graphic, Behaviour) {}

void UiGeometry::AddQuad(const Rect& r, Color c, const Rect& uv) {
  if (r.width <= 0 || r.height <= 0) return;
  // Indices count from the vertices already present, so quads can share one buffer: with 4
  // vertices in place the next quad adds 4, 5, 6, 4, 6, 7.
  auto base = static_cast<uint32_t>(vertices.size());
  Vector3 n = Vector3::back;
  vertices.push_back({{r.xMin(), r.yMin(), 0}, n, c, {uv.xMin(), uv.yMin()}});
  vertices.push_back({{r.xMax(), r.yMin(), 0}, n, c, {uv.xMax(), uv.yMin()}});
  vertices.push_back({{r.xMax(), r.yMax(), 0}, n, c, {uv.xMax(), uv.yMax()}});
  vertices.push_back({{r.xMin(), r.yMax(), 0}, n, c, {uv.xMin(), uv.yMax()}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Populate and pointer hits both need a rectangle, so one is ensured before either runs.
void Graphic::Awake() { EnsureRectTransform(gameObject()); }

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

void Graphic::Populate(UiGeometry& out, Color tint) const {
  if (RectTransform* rt = rectTransform()) out.AddQuad(rt->rect(), tint);
}

void Graphic::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("color", _color);
  v.Field("raycastTarget", raycastTarget);
}
