#pragma once
// The off-screen freezer's check clock for tests, so a check can be run at once.
#include "character/FreezeCharacterOffScreen.h"

struct FreezeCharacterOffScreenAccess {
  static void SetCounter(FreezeCharacterOffScreen* f, float counter) { f->_counter = counter; }
};
