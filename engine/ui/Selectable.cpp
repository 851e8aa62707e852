/*
 * Keeps a list of the enabled selectables and turns pointer, selection and move events into a few
 * flags that a tint is worked out from. The event handlers set the flags; ApplyTransition reads
 * them later through currentSelectionState and moves the graphic's tint by one step, so it must be
 * called repeatedly for a fade to finish. A move runs from OnMove through Follow, which takes an
 * explicit link or searches the list by geometry, to Select, which asks the current event system
 * for the change. The selected flag itself changes in OnSelect and OnDeselect, not in Select.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

CO_ENUM_NAMES(NavigationMode, {NavigationMode::None, "None"}, {NavigationMode::Horizontal, "Horizontal"},
              {NavigationMode::Vertical, "Vertical"}, {NavigationMode::Automatic, "Automatic"},
              {NavigationMode::Explicit, "Explicit"});
CO_REGISTER(Selectable, Behaviour) {}

namespace {
// Built on first use, so it does not depend on the order of static initialisation. It holds raw
// pointers that own nothing: an object has to leave the list before it dies, which OnDisable and
// OnDestroy both see to.
std::vector<Selectable*>& All() {
  static std::vector<Selectable*> all;
  return all;
}
// Does nothing when the pointer is not in the list, so OnDisable and then OnDestroy can both call
// it. The others keep their order.
void Forget(Selectable* s) {
  auto& a = All();
  a.erase(std::remove(a.begin(), a.end(), s), a.end());
}

ColorBlock DefaultColors() {
  ColorBlock b;
  b.normalColor = Color::white;
  b.highlightedColor = Color(0.96f, 0.96f, 0.96f, 1);
  b.pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
  b.selectedColor = Color(0.96f, 0.96f, 0.96f, 1);
  // The pressed grey at half alpha, so the two states differ in opacity alone.
  b.disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  b.colorMultiplier = 1;
  b.fadeDuration = 0.1f;
  return b;
}

// The screen centre of a selectable, or false when it has no place on a canvas.
bool ScreenCenter(const Selectable& s, Vector2& out) {
  RectTransform* rt = s.rectTransform();
  Canvas* c = rt ? CanvasWalk::CanvasOf(*rt) : nullptr;
  if (!c) return false;
  Rect r = CanvasWalk::ScreenRect(*c, *rt);
  out = Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  // A NaN or infinite centre would upset the score comparisons in FindSelectable, so it counts as
  // having no place.
  return std::isfinite(out.x) && std::isfinite(out.y);
}

// Up is positive y. None gives the zero vector, which FindSelectable answers with nullptr.
Vector2 DirectionOf(MoveDirection d) {
  switch (d) {
    case MoveDirection::Left: return Vector2(-1, 0);
    case MoveDirection::Right: return Vector2(1, 0);
    case MoveDirection::Up: return Vector2(0, 1);
    case MoveDirection::Down: return Vector2(0, -1);
    default: return Vector2(0, 0);
  }
}
}  // namespace

void Navigation::Fields(FieldVisitor& v) {
  v.Field("mode", mode);
  v.Field("wrapAround", wrapAround);
  v.Field("selectOnUp", selectOnUp);
  v.Field("selectOnDown", selectOnDown);
  v.Field("selectOnLeft", selectOnLeft);
  v.Field("selectOnRight", selectOnRight);
}

bool IsNavigable(const Selectable* s) {
  // The order matters: null and liveness are tested before anything else is asked of the object.
  return s && s->IsAlive() && s->isActiveAndEnabled() && s->IsInteractable() &&
         s->navigation.mode != NavigationMode::None;
}

Selectable::Selectable() : colors(DefaultColors()) {}

void Selectable::Awake() {
  EnsureRectTransform(gameObject());
  // A graphic that is already set wins over the one on this object. If neither exists the
  // reference stays null and ApplyTransition does nothing.
  if (!targetGraphic) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}
void Selectable::OnEnable() {
  // The check keeps the entries unique; a second entry would be stepped twice in each pass over
  // the list and fade at double speed.
  if (std::find(All().begin(), All().end(), this) == All().end()) All().push_back(this);
}
void Selectable::OnDisable() {
  Forget(this);
  // Clears the hover and the press, so an object that is enabled again does not start out
  // highlighted or pressed.
  _pointerInside = _pointerDown = false;
  ApplyTransition();
}
void Selectable::OnDestroy() { Forget(this); }

const std::vector<Selectable*>& Selectable::allSelectables() { return All(); }

RectTransform* Selectable::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::InteractableAt(gameObject()); }

// The first match wins, so the order of the tests is the priority: a selected object under the
// pointer shows Selected, not Highlighted. Pressed also needs the pointer inside, so sliding off
// with the button held falls back to Selected or Normal.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  if (_pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  // A multiplier of zero or less counts as 1 instead of blackening the graphic. Colour channels
  // are capped at 1 (0.78 times 1.5 is 1.17, so 1), and alpha is not multiplied.
  float k = colors.colorMultiplier > 0 ? colors.colorMultiplier : 1.0f;
  Color target(std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a);
  // Fades over fadeDuration of real time (menus fade while the game is paused too).
  float step = colors.fadeDuration > 0 ? Time::unscaledDeltaTime() / colors.fadeDuration : 1.0f;
  // Moves a channel by at most one step and stops exactly on the target. With a fade of 0.1 s and
  // a 0.016 s frame the step is 0.16, so 1.0 towards 0.78 goes to 0.84 and then to 0.78. The step
  // is for the full 0..1 range, so smaller changes finish sooner than fadeDuration.
  auto toward = [&](float from, float to) { return from + std::clamp(to - from, -step, step); };
  Color& tint = g->transitionTint;
  tint = Color(toward(tint.r, target.r), toward(tint.g, target.g), toward(tint.b, target.b), toward(tint.a, target.a));
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  Vector2 here;
  if (!ScreenCenter(*this, here) || dir.sqrMagnitude() == 0) return nullptr;
  // The scoring below needs a unit vector, so that the dot and cross products are distances on the
  // screen.
  dir = dir.normalized();
  Selectable* best = nullptr;
  float bestScore = -INFINITY;
  Selectable* wrap = nullptr;
  float wrapPerp = INFINITY, wrapFar = -INFINITY;
  for (Selectable* s : All()) {
    if (s == this || !IsNavigable(s)) continue;
    Vector2 there;
    if (!ScreenCenter(*s, there)) continue;
    Vector2 d = there - here;
    float along = Vector2::Dot(dir, d);
    // The size of the cross product is the distance off the line of travel. In the score it weighs
    // four times as much, squared, as the distance ahead: a candidate 100 straight ahead gets 100
    // / 10000 = 0.01, one 50 ahead and 50 aside gets 50 / 12500 = 0.004, so the farther one wins.
    float perp = std::fabs(dir.x * d.y - dir.y * d.x);
    if (along > 0) {
      // Nearest first, straight ahead before off to the side.
      float score = along / (along * along + 4 * perp * perp);
      // The strict comparison leaves a tie with the one that was enabled first.
      if (score > bestScore) {
        bestScore = score;
        best = s;
      }
    } else if (navigation.wrapAround && along < 0) {
      // The far end of the same row (or column).
      float p = std::round(perp);
      // The offset is rounded so that nearly aligned objects tie, and the tie goes to the one
      // farthest behind. Offsets of 0.2 and 0.4 both become 0, and then 300 behind beats 200
      // behind.
      if (p < wrapPerp || (p == wrapPerp && -along > wrapFar)) {
        wrapPerp = p;
        wrapFar = -along;
        wrap = s;
      }
    }
  }
  // The wrapped candidate counts only when nothing lies ahead.
  return best ? best : wrap;
}

Selectable* Selectable::Follow(MoveDirection dir) const {
  bool horizontal = dir == MoveDirection::Left || dir == MoveDirection::Right;
  if (navigation.mode == NavigationMode::None) return nullptr;
  if (navigation.mode == NavigationMode::Horizontal && !horizontal) return nullptr;
  if (navigation.mode == NavigationMode::Vertical && horizontal) return nullptr;
  // Horizontal and Vertical have dropped the other axis by now, so they search by geometry just as
  // Automatic does.
  if (navigation.mode != NavigationMode::Explicit) return FindSelectable(DirectionOf(dir));
  // Explicit links; one that cannot be selected passes on to its own link the same way.
  const Selectable* at = this;
  // The limit ends a chain that circles among unselectable objects without coming back here, such
  // as this to B to C to B.
  for (size_t hops = 0; hops <= All().size() + 1; hops++) {
    const Navigation& n = at->navigation;
    const Ref<Selectable>& link = dir == MoveDirection::Left    ? n.selectOnLeft
                                  : dir == MoveDirection::Right ? n.selectOnRight
                                  : dir == MoveDirection::Up    ? n.selectOnUp
                                                                : n.selectOnDown;
    Selectable* next = link.get();
    if (!next || next == this) return nullptr;
    // The target's own navigation mode is not tested, so an explicit link can land on one whose
    // mode is None.
    if (next->IsAlive() && next->isActiveAndEnabled() && next->IsInteractable()) return next;
    at = next;
  }
  return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const { return Follow(MoveDirection::Left); }
Selectable* Selectable::FindSelectableOnRight() const { return Follow(MoveDirection::Right); }
Selectable* Selectable::FindSelectableOnUp() const { return Follow(MoveDirection::Up); }
Selectable* Selectable::FindSelectableOnDown() const { return Follow(MoveDirection::Down); }

void Selectable::Select() {
  // Without a current event system this does nothing.
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Navigate(AxisEventData& e, Selectable* target) {
  // None has to be stopped here, because Follow reads the down link for it in Explicit mode. The
  // event is marked used only when there is a target to move to.
  if (target && e.moveDir != MoveDirection::None) {
    target->Select();
    e.Use();
  }
}

void Selectable::OnMove(AxisEventData& e) { Navigate(e, Follow(e.moveDir)); }

// Tracked even while not interactable, so the highlight is right as soon as the object becomes
// interactable under the pointer.
void Selectable::OnPointerEnter(PointerEventData&) { _pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { _pointerInside = false; }
void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left || !IsInteractable()) return;
  _pointerDown = true;
  // With mode None the press still shows, but the pointer does not take the selection.
  if (navigation.mode != NavigationMode::None) Select();
}
void Selectable::OnPointerUp(PointerEventData& e) {
  // Does not ask IsInteractable, so a press is released even if the object was disabled in the
  // meantime.
  if (e.button == PointerButton::Left) _pointerDown = false;
}
void Selectable::OnSelect(BaseEventData&) {
  // Set before the signal, so listeners that ask for the state already see the new one.
  _selected = true;
  _onSelect();
}
void Selectable::OnDeselect(BaseEventData&) {
  _selected = false;
  _onDeselect();
}

void Selectable::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("interactable", _interactable);
  v.Field("navigation", navigation);
  v.Field("targetGraphic", targetGraphic);
  v.Field("normalColor", colors.normalColor);
  v.Field("highlightedColor", colors.highlightedColor);
  v.Field("pressedColor", colors.pressedColor);
  v.Field("selectedColor", colors.selectedColor);
  v.Field("disabledColor", colors.disabledColor);
}
