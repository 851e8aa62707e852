/*
 * Handles a frame of menu input as a chain in which the first navigation step to use the input
 * ends it: update event, standard move, d-pad move, then submit and cancel. Pointers are processed
 * in each case.
 */
#include "flow/MultiInputModule.h"

#include "engine/input/Gamepads.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(MultiInputModule, StandaloneInputModule) {}

namespace {
constexpr float kDPadDeadZone = 0.6f;

// A d-pad direction that is held now and was not at the previous frame.
bool DPadPressed(const GamepadStick& d) {
  // An axis going from 0 to 1 counts as a press, one held at 1 does not, and neither does the
  // release to 0.
  return (d.x() != 0 && d.x() != d.lastX()) || (d.y() != 0 && d.y() != d.lastY());
}
}  // namespace

bool MultiInputModule::SendDPadMoveEventToSelectedObject(EventSystem& system) {
  GamepadDevice* pad = Gamepads::ActiveDevice();
  if (!pad || !DPadPressed(pad->dPad())) return false;
  AxisEventData e;
  e.moveVector = pad->dPad().value();
  e.moveDir = DetermineMoveDirection(e.moveVector, kDPadDeadZone);
  if (e.moveDir == MoveDirection::None) return false;
  if (GameObject* selected = system.currentSelectedGameObject())
    ExecuteEvents::Execute<IMoveHandler>(selected, [&](IMoveHandler& h) { h.OnMove(e); });
  // Reports what became of the move, so a press that was not used still lets Process go on to
  // submit and cancel.
  return e.used;
}

void MultiInputModule::Process(EventSystem& system) {
  bool used = SendUpdateEventToSelectedObject(system);
  ProcessPointers(system);
  if (used || !MayNavigate(system)) return;
  if (SendMoveEvent(system) || SendDPadMoveEventToSelectedObject(system)) return;
  SendSubmitAndCancel(system);
}
