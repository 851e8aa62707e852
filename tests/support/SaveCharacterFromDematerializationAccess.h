#pragma once
// The floor rescue's private counters for tests that start a count from a clean state.
#include "character/SaveCharacterFromDematerialization.h"

struct SaveCharacterFromDematerializationAccess {
  static float& DraggingTime(SaveCharacterFromDematerialization* s) { return s->_draggingTime; }
  static int& BrokenCharacterFrames(SaveCharacterFromDematerialization* s) { return s->_brokenCharacterFrames; }
};
