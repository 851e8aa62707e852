#pragma once
// The players' shared input statics for tests: the list of live player inputs and the stick threshold.
#include <vector>

#include "character/PlayerInput.h"

struct PlayerInputAccess {
  static std::vector<Ref<PlayerInput>>& PlayerInputs() { return PlayerInput::_playerInputs; }
  static float& StickThreshold() { return PlayerInput::_stickThreshold; }
};
