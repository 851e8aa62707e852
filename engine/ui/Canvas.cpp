/*
 * Keeps a list of enabled canvases, sizes and places each root canvas for its render mode, then
 * lays out its tree. Canvases enter the list in OnEnable and leave it in OnDisable or OnDestroy,
 * and RootCanvases filters and sorts that list on every call. UpdateLayout turns the window size
 * into reference units through scaleFactor and puts the inverse on the transform, so an overlay's
 * world space is screen pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

CO_ENUM_NAMES(RenderMode, {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"}, {RenderMode::WorldSpace, "WorldSpace"});

CO_REGISTER(Canvas, Behaviour) {}

namespace {
std::vector<Canvas*>& All() {
  static std::vector<Canvas*> all;
  return all;
}
void Forget(Canvas* c) {
  auto& a = All();
  a.erase(std::remove(a.begin(), a.end(), c), a.end());
}
}  // namespace

void Canvas::Awake() { EnsureRectTransform(gameObject()); }
void Canvas::OnEnable() {
  // The search keeps a canvas from being listed twice, which would lay it out and draw it twice.
  if (std::find(All().begin(), All().end(), this) == All().end()) All().push_back(this);
  UpdateLayout();
}
void Canvas::OnDisable() { Forget(this); }
void Canvas::OnDestroy() { Forget(this); }

RectTransform* Canvas::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace) return 1.0f;
  // A reference size of zero or less falls back to 1920 by 1080, so the divisions and logarithms
  // below stay finite.
  float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920,
        rh = referenceResolution.y > 0 ? referenceResolution.y : 1080;
  float m = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
  float lw = std::log2(static_cast<float>(std::max(Screen::width(), 1)) / rw);
  float lh = std::log2(static_cast<float>(std::max(Screen::height(), 1)) / rh);
  // Blending in log space makes opposite ratios cancel: half the width and twice the height give
  // -1 and 1, so a match of 0.5 yields a scale of 1.
  return std::exp2(lw + (lh - lw) * m);
}

bool Canvas::IsOverlay() const {
  return renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

Camera* Canvas::EffectiveCamera() const {
  if (renderMode == RenderMode::WorldSpace) return worldCamera ? worldCamera.get() : Camera::main();
  if (IsOverlay()) return nullptr;
  // IsOverlay has already caught camera mode without a camera, so this is not null here.
  return worldCamera.get();
}

void Canvas::UpdateLayout() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Transform* t = transform();
  if (renderMode != RenderMode::WorldSpace) {
    float k = scaleFactor();
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // Dividing by the scale undoes it: a 3840 by 2160 window at scale 2 gets a 1920 by 1080 root.
    rt->SetRootSize(screen / k);
    if (IsOverlay()) {
      t->SetLocalRotation(Quaternion::identity);
      t->SetPosition(Vector3(screen.x * 0.5f, screen.y * 0.5f, 0));
      t->SetLocalScale(Vector3(k, k, k));
    } else {
      // Fills the camera's view at planeDistance, facing it.
      Camera* cam = worldCamera.get();
      // A plane at or before the near clip plane would be cut away, so it is moved just behind it.
      float d = planeDistance > cam->nearClipPlane ? planeDistance : cam->nearClipPlane + 0.01f;
      Vector3 c = cam->ScreenToWorldPoint(Vector3(screen.x * 0.5f, screen.y * 0.5f, d));
      Vector3 top = cam->ScreenToWorldPoint(Vector3(screen.x * 0.5f, screen.y, d));
      // World distance from the view's centre to its top edge, over the half height in pixels.
      float worldPerPixel = (top - c).magnitude() / (screen.y * 0.5f);
      t->SetPosition(c);
      t->SetRotation(cam->transform()->rotation());
      float s = worldPerPixel * k;
      t->SetLocalScale(Vector3(s, s, s));
    }
  } else {
    rt->SetRootSize(rt->sizeDelta());
  }
  rt->ApplyLayout();
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : All()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    Transform* p = c->transform()->parent();
    bool nested = false;
    for (; p; p = p->parent())
      if (auto* pc = p->gameObject()->GetComponent<Canvas>(); pc && pc->enabled()) nested = true;
    if (!nested) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // Overlays sort last whatever their sortingOrder; the stable sort keeps equal canvases in the
    // order they were enabled.
    if (a->IsOverlay() != b->IsOverlay()) return !a->IsOverlay();
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

Signal<>& Canvas::willRenderCanvases() {
  static Signal<> s;
  return s;
}

void Canvas::ForceUpdateCanvases() {
  // The signal comes first so that changes made by its listeners are picked up by the layout
  // below.
  willRenderCanvases()();
  for (Canvas* c : RootCanvases()) c->UpdateLayout();
}

void Canvas::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("renderMode", renderMode);
  v.Field("worldCamera", worldCamera);
  v.Field("planeDistance", planeDistance);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("sortingOrder", sortingOrder);
}
