/*
 * Queues textured quads in one shared state and turns them into screen geometry later. DrawTexture
 * places the corners with the matrix current at that moment; DrawPending flips them to the
 * screen's direction, submits them in call order and empties the queue. Clear drops the queue and
 * resets the matrix and its stack.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawList.h"
#include "engine/render/detail/RenderPipeline.h"

namespace {
struct State {
  Color content = Color::white;
  Matrix4x4 matrix = Matrix4x4::identity;
  std::vector<Matrix4x4> stack;
  std::vector<GUI::Quad> quads;
};
State g;
constexpr size_t kMaxQuads = 65536;
}  // namespace

namespace GUI {
Color contentColor() { return g.content; }
void SetContentColor(Color c) { g.content = c; }
const Matrix4x4& matrix() { return g.matrix; }
void PushMatrix() { g.stack.push_back(g.matrix); }
void PopMatrix() {
  // A pop without a matching push leaves the matrix as it is.
  if (g.stack.empty()) return;
  g.matrix = g.stack.back();
  g.stack.pop_back();
}
void MultMatrix(const Matrix4x4& m) { g.matrix = g.matrix * m; }

void DrawTexture(const Rect& r, std::shared_ptr<Texture2D> texture, const Rect& uv, Color color,
                 std::shared_ptr<Material> material) {
  // Once 65536 quads are waiting, further ones are dropped until the queue is emptied.
  if (g.quads.size() >= kMaxQuads) return;
  Quad q;
  const Vector3 local[4] = {
      {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
  // Transformed now, so later matrix changes do not move quads already queued.
  for (int i = 0; i < 4; i++) q.corners[i] = g.matrix.MultiplyPoint3x4(local[i]);
  q.uv = uv;
  q.color = color;
  q.texture = std::move(texture);
  q.material = std::move(material);
  g.quads.push_back(std::move(q));
}

const std::vector<Quad>& Pending() { return g.quads; }

void DrawPending() {
  if (g.quads.empty()) return;
  static const std::shared_ptr<Material> fallback = Material::SharedTransparentUnlit("GUI");
  const float h = static_cast<float>(Screen::height());
  DrawList list;
  for (const Quad& q : g.quads) {
    // Each quad gets its own geometry and draw item, because its texture and material may differ
    // from its neighbour's.
    FrameGeometry fg;
    // GUI y runs down; the screen target's runs up. The texture's top row is at v = 1.
    const Vector2 uvs[4] = {
        {q.uv.xMin(), q.uv.yMax()}, {q.uv.xMax(), q.uv.yMax()}, {q.uv.xMax(), q.uv.yMin()}, {q.uv.xMin(), q.uv.yMin()}};
    // On a screen 1080 high, GUI y = 0 becomes 1080 and y = 100 becomes 980.
    for (int i = 0; i < 4; i++)
      fg.vertices.push_back({{q.corners[i].x, h - q.corners[i].y, 0}, Vector3::back, q.color, uvs[i]});
    fg.indices = {0, 1, 2, 0, 2, 3};
    DrawItem d;
    d.geometry = list.AddGeometry(std::move(fg));
    d.material = q.material ? q.material.get() : fallback.get();
    d.texture = q.texture.get();
    d.castShadows = d.receiveShadows = false;
    list.items.push_back(d);
  }
  RenderPipeline::DrawScreenItems(list, Matrix4x4::identity,
                                  Matrix4x4::Ortho(0, static_cast<float>(Screen::width()), 0, h, -1, 1));
  // The draw items point at textures and materials the quads keep alive, so the quads may go only
  // after the draw.
  g.quads.clear();
}

void Clear() {
  g.quads.clear();
  g.stack.clear();
  g.matrix = Matrix4x4::identity;
}
}  // namespace GUI
