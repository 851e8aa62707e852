#pragma once
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class RectTransform;

// A touch stick: the finger that presses it drags its handle, which moves `handleFollow` of the
// way toward the finger on each drag (kept within movementRange) and springs back to the centre
// on release. onMove reports the handle's offset from the centre in canvas units.
class OnScreenJoystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  CO_OBJECT(OnScreenJoystick, Behaviour)
 public:
  Ref<RectTransform> handle;
  float movementRange = 100.0f;
  float handleFollow = 0.4f;
  // Fraction of the range inside which value() reads zero.
  float deadZone = 0.1f;

  Vector2 handleOffset() const;
  // -1..1 on each axis after the dead zone.
  Vector2 value() const;
  bool isHeld() const { return _pointerId != kNoPointer; }
  Signal<Vector2>& onMove() { return _onMove; }
  Signal<>& onRelease() { return _onRelease; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  static constexpr int kNoPointer = -1000;
  void MoveToward(Vector2 screen);
  int _pointerId = kNoPointer;
  Signal<Vector2> _onMove;
  Signal<> _onRelease;
};

// A touch area that brings a joystick to where the finger lands, hands it the drag, and puts it
// back at its resting place when the finger lifts.
class OnScreenJoystickArea : public Behaviour,
                             public IPointerDownHandler,
                             public IDragHandler,
                             public IPointerUpHandler {
  CO_OBJECT(OnScreenJoystickArea, Behaviour)
 public:
  Ref<OnScreenJoystick> joystick;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;
  // Puts the stick's centre (its pivot) at `local`, a point in its parent's rectangle.
  void MoveJoystickTo(Vector2 local);

 private:
  Vector2 _restingPosition;
};

// A touch button: down while a finger (or the mouse) holds it.
class OnScreenButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  CO_OBJECT(OnScreenButton, Behaviour)
 public:
  bool isPressed() const { return _pressed; }
  Signal<>& onDown() { return _onDown; }
  Signal<>& onUp() { return _onUp; }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  bool _pressed = false;
  Signal<> _onDown, _onUp;
};
