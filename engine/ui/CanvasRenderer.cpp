/*
 * Draws each root canvas by turning its graphics into draw items and handing the list to the
 * render pipeline. Build takes the elements in CanvasWalk's order and adds items in that same
 * order, so later graphics land over earlier ones. DrawAll then picks the view and projection that
 * match the space the canvas was laid out in.
 */
#include "engine/ui/CanvasRenderer.h"

#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace CanvasRenderer {
void Build(Canvas& canvas, DrawList& out) {
  static const std::shared_ptr<Material> uiMaterial = Material::SharedTransparentUnlit("UI Default");
  std::vector<CanvasElement> elements;
  CanvasWalk::Collect(canvas, elements);
  UiGeometry geo;
  for (const CanvasElement& e : elements) {
    Graphic* g = e.graphic;
    Color c = g->color();
    Color t = g->transitionTint;
    // Group alpha scales only the alpha channel; a fully transparent graphic is skipped before it
    // builds any geometry.
    Color tint(c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a * e.alpha);
    if (tint.a <= 0) continue;
    // The buffers are reused between graphics, so every field is reset or the last graphic's
    // texture or text flag would carry over.
    geo.vertices.clear();
    geo.indices.clear();
    geo.texture = nullptr;
    geo.sdfText = false;
    g->Populate(geo, tint);
    if (geo.indices.empty()) continue;
    Matrix4x4 m = g->transform()->localToWorldMatrix();
    FrameGeometry fg;
    fg.vertices = geo.vertices;
    for (GpuVertex& v : fg.vertices) v.position = m.MultiplyPoint3x4(v.position);
    fg.indices = geo.indices;
    DrawItem d;
    d.geometry = out.AddGeometry(std::move(fg));
    Material* own = g->DrawMaterial();
    // The item holds a bare pointer; the static shared pointer above keeps the default material
    // alive.
    d.material = own ? own : uiMaterial.get();
    d.castShadows = d.receiveShadows = false;
    if (geo.sdfText) {
      d.sdfText = true;
      d.rawTexture = Font::Default().GpuTexture();
    } else {
      d.texture = geo.texture;
    }
    d.scissor = e.clipped;
    d.scissorRect = e.clip;
    out.items.push_back(d);
  }
}

void DrawAll() {
  for (Canvas* c : Canvas::RootCanvases()) {
    DrawList list;
    Build(*c, list);
    if (list.items.empty()) continue;
    if (c->IsOverlay()) {
      // Overlay vertices are already in pixels, so an identity view and a window-sized
      // orthographic projection suffice.
      RenderPipeline::DrawScreenItems(
          list, Matrix4x4::identity,
          Matrix4x4::Ortho(0, static_cast<float>(Screen::width()), 0, static_cast<float>(Screen::height()), -1, 1));
    } else if (Camera* cam = c->EffectiveCamera()) {
      RenderPipeline::DrawScreenItems(list, cam->worldToCameraMatrix(), cam->projectionMatrix());
    }
  }
}
}  // namespace CanvasRenderer
