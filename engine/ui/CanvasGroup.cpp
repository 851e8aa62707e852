/*
 * Answers what the enabled groups above an object add up to, by walking from that object towards
 * the root. A group that ignores its parents still counts itself, then ends the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(CanvasGroup, Behaviour) {}

namespace {
// Walks the enabled groups from `go` up to the root or to a group that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!f(*g) || g->ignoreParentGroups) return;
  }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
  float a = 1.0f;
  // Alphas of 0.5 and 0.4 give 0.2; a non-finite alpha counts as 1, so it can't spoil the product.
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= std::isfinite(g.alpha) ? std::clamp(g.alpha, 0.0f, 1.0f) : 1.0f;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* go) {
  bool ok = true;
  // The assignment is also the return value, so the walk stops at the first group that says no and
  // ok keeps that answer.
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
  bool ok = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
  return ok;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("alpha", alpha);
  v.Field("interactable", interactable);
  v.Field("blocksRaycasts", blocksRaycasts);
  v.Field("ignoreParentGroups", ignoreParentGroups);
}
