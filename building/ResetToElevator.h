#pragma once
#include "engine/scene/Behaviour.h"

// The pause menu's elevator button: the first player comes back out of the highest elevator.
class ResetToElevator : public Behaviour {
  CO_OBJECT(ResetToElevator, Behaviour)
 public:
  // Then closes the pause menu.
  void ResetPlayer();
};
