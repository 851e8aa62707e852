/*
 * Turns pointer events into handle movement and press signals. The first pointer to press owns the
 * stick through _pointerId until it lifts, and others are ignored meanwhile. The area moves the
 * stick under the finger and forwards the same events to it, so both rely on that one ownership
 * check.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(OnScreenJoystick, Behaviour) {}
CO_REGISTER(OnScreenJoystickArea, Behaviour) {}
CO_REGISTER(OnScreenButton, Behaviour) {}

void OnScreenJoystick::Awake() { EnsureRectTransform(gameObject()); }

Vector2 OnScreenJoystick::handleOffset() const { return handle ? handle->anchoredPosition() : Vector2(0, 0); }

Vector2 OnScreenJoystick::value() const {
  if (!(movementRange > 0)) return Vector2(0, 0);
  Vector2 v = handleOffset() / movementRange;
  float m = v.magnitude();
  if (m <= deadZone || m == 0) return Vector2(0, 0);
  // Past the dead zone the length starts again from zero. With the defaults, a handle 55 units to
  // the right has length 0.55, and (0.55 - 0.1) / 0.9 gives 0.5.
  float k = std::min((m - deadZone) / (1 - deadZone), 1.0f);
  return v / m * k;
}

void OnScreenJoystick::MoveToward(Vector2 screen) {
  RectTransform* rt = gameObject()->GetComponent<RectTransform>();
  Canvas* c = rt ? CanvasWalk::CanvasOf(*rt) : nullptr;
  Vector2 local;
  if (!c || !handle || !CanvasWalk::ScreenPointToLocal(*c, *rt, screen, local)) return;
  // The centre of the stick is its pivot (local origin).
  Vector2 target = local;
  float range = movementRange > 0 ? movementRange : 0.0f;
  if (target.magnitude() > range) target = target.normalized() * range;
  // The step is per event, not per second: with 0.4 and a target at 100 the handle goes to 40, 64,
  // 78.4. A follow that is not finite jumps straight there.
  float follow = std::isfinite(handleFollow) ? std::clamp(handleFollow, 0.0f, 1.0f) : 1.0f;
  Vector2 now = handle->anchoredPosition();
  Vector2 next = now + (target - now) * follow;
  handle->SetAnchoredPosition(next);
  _onMove(next);
}

void OnScreenJoystick::OnPointerDown(PointerEventData& e) {
  if (isHeld()) return;
  _pointerId = e.pointerId;
  MoveToward(e.position);
}

void OnScreenJoystick::OnDrag(PointerEventData& e) {
  if (e.pointerId == _pointerId) MoveToward(e.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != _pointerId) return;
  // Cleared before the signal, so listeners of onRelease already find the stick free and its
  // handle centred.
  _pointerId = kNoPointer;
  if (handle) handle->SetAnchoredPosition(Vector2(0, 0));
  _onRelease();
}

void OnScreenJoystick::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("handle", handle);
  v.Field("movementRange", movementRange);
  v.Field("handleFollow", handleFollow);
  v.Field("deadZone", deadZone);
}

void OnScreenJoystickArea::Start() {
  if (OnScreenJoystick* j = joystick.get())
    if (auto* rt = j->gameObject()->GetComponent<RectTransform>()) _restingPosition = rt->anchoredPosition();
}

void OnScreenJoystickArea::OnPointerDown(PointerEventData& e) {
  OnScreenJoystick* j = joystick.get();
  if (!j || j->isHeld()) return;
  auto* rt = j->gameObject()->GetComponent<RectTransform>();
  RectTransform* parent = rt ? rt->parentRect() : nullptr;
  Canvas* c = rt ? CanvasWalk::CanvasOf(*rt) : nullptr;
  Vector2 local;
  // Moving comes first, so the press lands on the stick's centre. If the point cannot be
  // converted, the stick takes the press where it stands.
  if (parent && c && CanvasWalk::ScreenPointToLocal(*c, *parent, e.position, local)) MoveJoystickTo(local);
  j->OnPointerDown(e);
}

void OnScreenJoystickArea::MoveJoystickTo(Vector2 local) {
  OnScreenJoystick* j = joystick.get();
  auto* rt = j ? j->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!rt) return;
  // The anchored position that puts the pivot there.
  Vector3 lp = rt->transform()->localPosition();
  // The two positions differ by a fixed anchor point, so one step fits both: going from local -80
  // to local 10 adds 90, and an anchored 20 becomes 110.
  rt->SetAnchoredPosition(rt->anchoredPosition() + (local - Vector2(lp.x, lp.y)));
}

void OnScreenJoystickArea::OnDrag(PointerEventData& e) {
  if (OnScreenJoystick* j = joystick.get()) j->OnDrag(e);
}

void OnScreenJoystickArea::OnPointerUp(PointerEventData& e) {
  OnScreenJoystick* j = joystick.get();
  if (!j) return;
  j->OnPointerUp(e);
  // Another finger's lift leaves the stick held and in place.
  if (!j->isHeld())
    if (auto* rt = j->gameObject()->GetComponent<RectTransform>()) rt->SetAnchoredPosition(_restingPosition);
}

void OnScreenJoystickArea::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("joystick", joystick);
}

void OnScreenButton::Awake() { EnsureRectTransform(gameObject()); }

void OnScreenButton::OnPointerDown(PointerEventData&) {
  if (_pressed) return;
  _pressed = true;
  _onDown();
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
  if (!_pressed) return;
  _pressed = false;
  _onUp();
}

void OnScreenButton::OnDisable() {
  // The release may not arrive once disabled, so onUp is sent here to match the earlier onDown.
  if (_pressed) {
    _pressed = false;
    _onUp();
  }
}
