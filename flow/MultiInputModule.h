#pragma once
#include "engine/ui/InputModule.h"

// The event system's shared module in the game's menus: the standard keys, pointer and pad, and
// a directional-pad press as a move of its own when the standard move took nothing.
class MultiInputModule : public StandaloneInputModule {
  CO_OBJECT(MultiInputModule, StandaloneInputModule)
 public:
  void Process(EventSystem& system) override;
  // A press of the active pad's d-pad this frame moves the selection; whether the move was used.
  bool SendDPadMoveEventToSelectedObject(EventSystem& system);
};
