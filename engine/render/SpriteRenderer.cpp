/*
 * Draws a sprite as one world-space quad that is rebuilt for each CollectDraws call from the
 * transform, size, flips and colour. Nothing is cached between frames, so a changed field shows in
 * the next draw without any dirty flag.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/SharedAsset.h"
#include "engine/scene/Transform.h"

CO_REGISTER(SpriteRenderer, Renderer) {}

namespace {
std::shared_ptr<Material> SpriteMaterial() { return Material::SharedTransparentUnlit("Sprite"); }
}  // namespace

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(SpriteMaterial()); }

Bounds SpriteRenderer::bounds() const {
  // The local box has no depth, matching the flat quad; the transform turns it into a world-space
  // box.
  return TransformBounds(Bounds(Vector3::zero, Vector3(_size.x, _size.y, 0)), transform()->localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(DrawList& out, const Camera&) {
  Material* mat = MaterialAt(0);
  if (!mat) return;
  Matrix4x4 m = transform()->localToWorldMatrix();
  float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
  // Flipping swaps the texture coordinates and leaves the corners alone: with flipX, u0 is 1 and
  // u1 is 0, so the left edge samples the picture's right side.
  float u0 = flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = flipY ? 1.f : 0.f, v1 = 1.f - v0;
  FrameGeometry g;
  Vector3 n = m.MultiplyVector(Vector3::back).normalized();
  const Vector3 corners[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
  const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int i = 0; i < 4; i++) g.vertices.push_back({m.MultiplyPoint3x4(corners[i]), n, _color, uvs[i]});
  g.indices = {0, 1, 2, 0, 2, 3};
  DrawItem d;
  d.geometry = out.AddGeometry(std::move(g));
  d.material = mat;
  d.texture = _sprite.get();
  d.castShadows = false;
  // The object's origin, which is the centre of the quad, stands for the whole sprite when draws
  // are sorted.
  d.sortPoint = m.MultiplyPoint3x4(Vector3::zero);
  d.sortingOrder = sortingOrder();
  out.items.push_back(d);
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("color", _color);
  v.Field("size", _size);
  v.Field("flipX", flipX);
  v.Field("flipY", flipY);
  Texture2D* t = _sprite.get();
  v.Field("sprite", t);
  // Taken over only when the visitor changed the pointer; otherwise the existing shared ownership
  // is kept.
  if (t != _sprite.get()) _sprite = SharedAsset(t);
}
