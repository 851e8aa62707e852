#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameObject;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down, None };

// What every interface event carries; a handler that uses it stops later handling.
struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
};

// One pointer (the mouse, id -1, or a finger, its id) over the interface or the 3-D scene.
struct PointerEventData : BaseEventData {
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position, delta, pressPosition, scrollDelta;
  // Where the pointer ray met the target (world space; the 3-D hit point for colliders).
  Vector3 worldPosition;
  Ref<GameObject> pointerEnter;  // what the pointer is over
  Ref<GameObject> pointerPress;  // what took the press
  Ref<GameObject> pointerDrag;   // what takes the drag
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
};

// A direction from the keys, the pad or a stick.
struct AxisEventData : BaseEventData {
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};
