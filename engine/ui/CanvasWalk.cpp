/*
 * Flattens a canvas tree into a draw-ordered list and converts points between screen, world and
 * local space. Walk passes alpha and clip down the hierarchy by value, so what one branch changes
 * never reaches its siblings. Every conversion asks the canvas for its effective camera; without
 * one, world x and y are taken as screen pixels, as on an overlay.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that don't overlap give a zero size, not a negative one: spans 0 to 10 and 20 to 30
  // yield width 0.
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Walk(Canvas& canvas, GameObject* go, float alpha, bool clipped, Rect clip, std::vector<CanvasElement>& out) {
  if (!go->activeInHierarchy()) return;
  float a = alpha;
  for (auto& c : go->Components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled())
      a = (g->ignoreParentGroups ? 1.0f : alpha) * (std::isfinite(g->alpha) ? std::clamp(g->alpha, 0.0f, 1.0f) : 1.0f);
  if (auto* m = go->GetComponent<RectMask>(); m && m->enabled())
    if (auto* rt = go->GetComponent<RectTransform>()) {
      Rect r = CanvasWalk::ScreenRect(canvas, *rt);
      // Nested masks can only shrink the clip. It is set before the graphics are gathered, so a
      // mask also clips graphics on its own object.
      clip = clipped ? Intersect(clip, r) : r;
      clipped = true;
    }
  // An object's graphics go in before its children's, so children draw on top.
  for (auto& c : go->Components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled())
      out.push_back({g, a, clipped, clip});
  for (auto& child : go->transform()->Children()) Walk(canvas, child.get(), a, clipped, clip, out);
}
}  // namespace

namespace CanvasWalk {
void Collect(Canvas& canvas, std::vector<CanvasElement>& out) {
  Walk(canvas, canvas.gameObject(), 1.0f, false, Rect(), out);
}

Vector2 WorldToScreen(const Canvas& canvas, Vector3 world) {
  if (Camera* cam = canvas.EffectiveCamera()) {
    Vector3 s = cam->WorldToScreenPoint(world);
    return Vector2(s.x, s.y);
  }
  return Vector2(world.x, world.y);
}

Rect ScreenRect(const Canvas& canvas, const RectTransform& rt) {
  std::array<Vector3, 4> c;
  rt.GetWorldCorners(c);
  // Starting from infinities lets the first corner set all four bounds; using all corners keeps
  // the box right for rotated rectangles.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vector3& p : c) {
    Vector2 s = WorldToScreen(canvas, p);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool ScreenPointToLocal(const Canvas& canvas, const RectTransform& rt, Vector2 screen, Vector2& local, Vector3* world) {
  Vector3 w(screen.x, screen.y, 0);
  if (Camera* cam = canvas.EffectiveCamera()) {
    Ray ray = cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    Plane plane(rt.transform()->forward(), rt.transform()->position());
    float enter = 0;
    // On a miss, local and world are left untouched.
    if (!plane.Raycast(ray, enter)) return false;
    w = ray.GetPoint(enter);
  }
  Vector3 l = rt.transform()->InverseTransformPoint(w);
  local = Vector2(l.x, l.y);
  if (world) *world = w;
  // A transform with zero scale may give non-finite coordinates, which count as a miss although
  // local has been written.
  return std::isfinite(local.x) && std::isfinite(local.y);
}

Canvas* CanvasOf(const RectTransform& rt) {
  Canvas* found = nullptr;
  for (Transform* t = rt.transform(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}
}  // namespace CanvasWalk
