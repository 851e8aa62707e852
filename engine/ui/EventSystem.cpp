/*
 * Keeps the list of enabled event systems, one selected object, and the search for what lies under
 * a screen point. Process runs once per frame: it settles the selection first, then hands control
 * to the first enabled input module on the same object. That module gets this system as its
 * argument and can call back for raycasts and selection changes.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(EventSystem, Behaviour) {}

namespace {
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> s;
  return s;
}
void Forget(EventSystem* e) {
  auto& s = Systems();
  s.erase(std::remove(s.begin(), s.end(), e), s.end());
}
// Half open: the minimum edges count as inside and the maximum edges do not, so a point on the
// edge shared by two neighbours hits one of them. A rectangle from 0 to 100 takes 0 but not 100.
bool Contains(const Rect& r, Vector2 p) {
  return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}
}  // namespace

EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
  // Removing first keeps a system in the list at most once and puts a re-enabled one at the back,
  // where current() looks.
  Forget(this);
  Systems().push_back(this);
}
void EventSystem::OnDisable() { Forget(this); }
void EventSystem::OnDestroy() { Forget(this); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  // A handler that changes the selection from inside OnDeselect or OnSelect arrives here again and
  // is turned away, so the two calls cannot recurse.
  if (_selecting) return;
  if (go == _selected.get()) return;
  _selecting = true;
  BaseEventData e;
  if (GameObject* old = _selected.get())
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(e); });
  _selected = Ref<GameObject>(go);
  // Lets Process tell a selection that was destroyed from one that was cleared on purpose.
  _hadSelection = go != nullptr;
  if (go) ExecuteEvents::Execute<ISelectHandler>(go, [&](ISelectHandler& h) { h.OnSelect(e); });
  _selecting = false;
}

BaseInputModule* EventSystem::currentInputModule() const {
  for (auto& c : gameObject()->Components())
    if (auto* m = dynamic_cast<BaseInputModule*>(c.get()); m && m->IsAlive() && m->enabled()) return m;
  return nullptr;
}

void EventSystem::RaycastAll(Vector2 point, std::vector<RaycastResult>& out) const {
  out.clear();
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  std::vector<CanvasElement> elements;
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    elements.clear();
    CanvasWalk::Collect(**it, elements);
    for (auto e = elements.rbegin(); e != elements.rend(); ++e) {
      Graphic* g = e->graphic;
      // The clip rectangle is compared with the screen point itself, the graphic's own rectangle
      // with the point converted to local units.
      if (!g->raycastTarget || (e->clipped && !Contains(e->clip, point))) continue;
      RectTransform* rt = g->rectTransform();
      Vector2 local;
      Vector3 world;
      if (!rt || !CanvasWalk::ScreenPointToLocal(**it, *rt, point, local, &world) || !Contains(rt->rect(), local))
        continue;
      if (!CanvasGroup::BlocksRaycastsAt(g->gameObject())) continue;
      out.push_back({g->gameObject(), world, 0, false});
    }
  }
  PhysicsRaycaster::RaycastAll(point, out);
}

void EventSystem::Process() {
  if (_hadSelection && !_selected) {
    // The selected element went away: nothing is selected now.
    _hadSelection = false;
    Debug::LogDebug("ui: the selection was destroyed");
  }
  if (!_firstDone) {
    // Set even when there is nothing to select, so the initial selection is tried on the first
    // Process only; a selection made before that wins.
    _firstDone = true;
    if (!_selected && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.get());
  }
  if (BaseInputModule* m = currentInputModule()) m->Process(*this);
}

void EventSystem::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("firstSelectedGameObject", firstSelectedGameObject);
  v.Field("sendNavigationEvents", sendNavigationEvents);
  v.Field("pixelDragThreshold", pixelDragThreshold);
}
