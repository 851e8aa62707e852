/*
 * Each frame Process sends the update event to the selected object, then runs the pointers, then
 * keyboard and gamepad navigation unless that event was used. ProcessPointers keeps one
 * PointerEventData per mouse button and finger in _pointers and hands it to ProcessPointer, which
 * raycasts, updates hover, then handles press, drag, release and scroll in that order. This data
 * has to live across frames, because movement, hover, press and drag are worked out against what
 * the previous frame left.
 */
#include "engine/ui/InputModule.h"

#include <cmath>
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(BaseInputModule, Behaviour) {}
CO_REGISTER(StandaloneInputModule, BaseInputModule) {}

namespace {
constexpr int kMouseId = -1;

// The object itself comes first, then its ancestors; null gives an empty chain.
std::vector<GameObject*> Chain(GameObject* go) {
  std::vector<GameObject*> out;
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
  return out;
}
bool In(const std::vector<GameObject*>& v, GameObject* g) { return std::find(v.begin(), v.end(), g) != v.end(); }

}  // namespace

// Lengths are compared squared, and one equal to the dead zone passes. With a dead zone of 0.5,
// (0.4, 0.2) gives 0.2 < 0.25 and so None; a tie such as (1, 1) goes to the vertical axis and
// reads Up.
MoveDirection BaseInputModule::DetermineMoveDirection(Vector2 v, float deadZone) {
  if (v.sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Ancestors shared by both chains hear nothing. Moving from button A to its sibling B in panel P
// compares the chains A, P and B, P, so A exits and B enters while P stays entered.
void StandaloneInputModule::SetHover(PointerEventData& data, GameObject* target) {
  GameObject* old = data.pointerEnter.get();
  if (old == target) return;
  std::vector<GameObject*> oldChain = Chain(old), newChain = Chain(target);
  for (GameObject* g : oldChain)
    if (!In(newChain, g))
      ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Changed between the two loops, so exit handlers still see the old object in pointerEnter and
  // enter handlers see the new one.
  data.pointerEnter = Ref<GameObject>(target);
  for (GameObject* g : newChain)
    if (!In(oldChain, g))
      ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void StandaloneInputModule::ReleasePointer(PointerEventData& data, GameObject* over) {
  if (GameObject* press = data.pointerPress.get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up from what lies under the pointer now and must be the object
    // that took the press, so sliding off before releasing gives no click.
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.eligibleForClick && click == press) {
      data.clickCount++;
      ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
  }
  if (data.dragging)
    if (GameObject* drag = data.pointerDrag.get())
      ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.pointerPress = Ref<GameObject>();
  data.pointerDrag = Ref<GameObject>();
  data.dragging = false;
  data.eligibleForClick = false;
}

void StandaloneInputModule::ProcessPointer(EventSystem& system, PointerEventData& data, Vector2 position, bool pressed,
                                           bool released, Vector2 scroll) {
  data.delta = position - data.position;
  data.position = position;
  data.scrollDelta = scroll;
  // The data outlives the frame, so a used mark from the last one would otherwise carry over.
  data.used = false;
  std::vector<RaycastResult> hits;
  system.RaycastAll(position, hits);
  GameObject* target = hits.empty() ? nullptr : hits.front().gameObject;
  if (!hits.empty()) data.worldPosition = hits.front().worldPosition;
  if (!hits.empty() && !hits.front().collider) system.SetPointerOverGameObject(true);
  SetHover(data, target);
  if (target)
    ExecuteEvents::ExecuteHierarchy<IPointerStayHandler>(target,
                                                         [&](IPointerStayHandler& h) { h.OnPointerStay(data); });

  if (pressed) {
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.dragging = false;
    // Pressing on anything that does not take the selection clears it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != system.currentSelectedGameObject())
      system.SetSelectedGameObject(nullptr);
    // Sent after the selection was cleared, so a down handler that selects something has the last
    // word.
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object may take clicks without handling down; without this fallback pointerPress would
    // stay empty and ReleasePointer would skip its click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = Ref<GameObject>(press);
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(target));
  }
  if (GameObject* drag = data.pointerDrag.get(); drag && !pressed && data.delta.sqrMagnitude() > 0) {
    float threshold = static_cast<float>(system.pixelDragThreshold);
    // Distance is measured from the press, so slow movement adds up: with a threshold of 10, steps
    // of 4 pixels reach 4, 8 and 12, and the third begins the drag. That frame sends both
    // OnBeginDrag and OnDrag.
    if (!data.dragging && (position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
      data.dragging = true;
      ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
      // A drag is no click.
      if (data.pointerPress.get() != drag) data.eligibleForClick = false;
    }
    if (data.dragging) ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
  if (released) ReleasePointer(data, target);
  if (scroll.sqrMagnitude() > 0 && target)
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

bool StandaloneInputModule::SendMoveEvent(EventSystem& system) {
  Vector2 v;
  if (Input::GetKey(KeyCode::LeftArrow)) v.x -= 1;
  if (Input::GetKey(KeyCode::RightArrow)) v.x += 1;
  if (Input::GetKey(KeyCode::UpArrow)) v.y += 1;
  if (Input::GetKey(KeyCode::DownArrow)) v.y -= 1;
  if (GamepadDevice* pad = Gamepads::ActiveDevice()) {
    v = v + pad->dPad().value();
    if (v.sqrMagnitude() == 0) v = pad->leftStick().value();
  }
  MoveDirection dir = DetermineMoveDirection(v, 0.5f);
  double now = Time::unscaledTimeAsDouble();
  if (dir == MoveDirection::None) {
    // Letting go forgets the direction, so pressing it again counts as fresh and moves at once.
    _lastMove = MoveDirection::None;
    return false;
  }
  // A new direction skips the wait and starts repeatDelay. With the defaults, one held from 2.0 s
  // moves at 2.0, at 2.5 and then about every 0.1 s, on the first frame that reaches each time.
  bool fresh = dir != _lastMove;
  if (!fresh && now < _nextMoveTime) return false;
  float rate = inputActionsPerSecond > 0 ? 1.0f / inputActionsPerSecond : 0.1f;
  _nextMoveTime = now + (fresh ? repeatDelay : rate);
  _lastMove = dir;
  AxisEventData e;
  e.moveVector = v;
  e.moveDir = dir;
  GameObject* selected = system.currentSelectedGameObject();
  if (!selected) {
    // The first press of a direction brings the selection back.
    if (system.firstSelectedGameObject) system.SetSelectedGameObject(system.firstSelectedGameObject.get());
    return true;
  }
  ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(e); });
  return true;
}

void StandaloneInputModule::SendSubmitAndCancel(EventSystem& system) {
  GameObject* selected = system.currentSelectedGameObject();
  if (!selected) return;
  GamepadDevice* pad = Gamepads::ActiveDevice();
  bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
                Input::GetKeyDown(KeyCode::Space) || (pad && pad->action1().WasPressed());
  bool cancel = Input::GetKeyDown(KeyCode::Escape) || (pad && pad->action2().WasPressed());
  BaseEventData e;
  if (submit) ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(e); });
  // The submit handler may have destroyed the object.
  if (cancel && selected->IsAlive())
    ExecuteEvents::Execute<ICancelHandler>(selected, [&](ICancelHandler& h) { h.OnCancel(e); });
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject(EventSystem& system) {
  GameObject* selected = system.currentSelectedGameObject();
  if (!selected) return false;
  BaseEventData e;
  ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(e); });
  return e.used;
}

void StandaloneInputModule::ProcessPointers(EventSystem& system) {
  system.SetPointerOverGameObject(false);
  // The mouse is a pointer of its own unless it stands in for a finger.
  if (Input::mousePresent() && !Input::mouseActsAsTouch()) {
    Vector3 m = Input::mousePosition();
    Vector2 p(m.x, m.y);
    Vector2 scroll = Input::mouseScrollDelta();
    for (int b = 0; b < 3; b++) {
      PointerEventData& d = _pointers[kMouseId - b];
      d.pointerId = kMouseId - b;
      d.button = static_cast<PointerButton>(b);
      if (b == 0) {
        ProcessPointer(system, d, p, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), scroll);
      } else if (Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b) || d.pointerPress) {
        // Other buttons press and click; hover belongs to the left one.
        d.pointerEnter = _pointers[kMouseId].pointerEnter;
        // With pointerEnter copied from the left button, SetHover finds no change here and sends
        // no second enter or exit; the empty scroll keeps the wheel from being sent twice.
        ProcessPointer(system, d, p, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), Vector2());
      }
    }
  }
  for (const Touch& t : Input::touches()) {
    PointerEventData& d = _pointers[t.fingerId];
    d.pointerId = t.fingerId;
    d.button = PointerButton::Left;
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // A new touch has no earlier position; starting at its own makes the first delta zero instead
    // of a jump.
    if (t.phase == TouchPhase::Began) d.position = t.position;
    ProcessPointer(system, d, t.position, t.phase == TouchPhase::Began, ended, Vector2());
    if (ended) {
      // The exits go out before the entry is erased, because d refers into the map and is invalid
      // afterwards.
      SetHover(d, nullptr);
      _pointers.erase(t.fingerId);
    }
  }
}

bool StandaloneInputModule::MayNavigate(EventSystem& system) const {
  return system.sendNavigationEvents && system.currentInputModule() == this;
}

void StandaloneInputModule::Process(EventSystem& system) {
  bool used = SendUpdateEventToSelectedObject(system);
  ProcessPointers(system);
  if (!used && MayNavigate(system)) {
    // Submit and cancel are looked at only in frames that sent no move, which includes the wait
    // between repeats.
    if (!SendMoveEvent(system)) SendSubmitAndCancel(system);
  }
}

void StandaloneInputModule::Fields(FieldVisitor& v) {
  BaseInputModule::Fields(v);
  v.Field("repeatDelay", repeatDelay);
  v.Field("inputActionsPerSecond", inputActionsPerSecond);
}
