#pragma once
#include <map>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

class EventSystem;
class GameObject;

// Turns the frame's input into interface events. Modules are components on the event system's
// object; the first enabled one runs, so a module can be swapped out (per-player cursors).
class BaseInputModule : public Behaviour {
  CO_OBJECT(BaseInputModule, Behaviour)
 public:
  virtual void Process(EventSystem& /*system*/) {}
  // The direction a move vector points to: none inside the dead zone, else its larger axis.
  static MoveDirection DetermineMoveDirection(Vector2 v, float deadZone);
};

// The shared module: the mouse (and with --touch the mouse as a finger), touches, the keyboard's
// arrows, Return, Space and Escape, and the active gamepad's pad, left stick and two buttons.
class StandaloneInputModule : public BaseInputModule {
  CO_OBJECT(StandaloneInputModule, BaseInputModule)
 public:
  // Seconds before a held direction repeats, then between repeats (unscaled time).
  float repeatDelay = 0.5f;
  float inputActionsPerSecond = 10.0f;

  void Process(EventSystem& system) override;
  void Fields(FieldVisitor& v) override;

 protected:
  // The update event to the selected object; whether it was used.
  bool SendUpdateEventToSelectedObject(EventSystem& system);
  // The mouse (unless it stands in for a finger) and every touch of this frame.
  void ProcessPointers(EventSystem& system);
  // Navigation runs for the current module only, when the system sends navigation events.
  bool MayNavigate(EventSystem& system) const;
  // One pointer this frame: position, and whether its button went down or up.
  void ProcessPointer(EventSystem& system, PointerEventData& data, Vector2 position, bool pressed, bool released,
                      Vector2 scroll);
  // Keys and pad: returns whether a move was sent.
  bool SendMoveEvent(EventSystem& system);
  void SendSubmitAndCancel(EventSystem& system);
  void ReleasePointer(PointerEventData& data, GameObject* over);
  void SetHover(PointerEventData& data, GameObject* target);

 private:
  std::map<int, PointerEventData> _pointers;
  MoveDirection _lastMove = MoveDirection::None;
  double _nextMoveTime = 0;
};
