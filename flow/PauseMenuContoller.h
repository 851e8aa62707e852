#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The pause menu's controller; the fighters only ask whether the menu is shown.
class PauseMenuContoller : public SingletonBehaviour<PauseMenuContoller> {
  CO_OBJECT(PauseMenuContoller, SingletonBehaviour<PauseMenuContoller>)
 public:
  bool isMenuOpen = false;
  bool IsMenuOpen() const { return isMenuOpen; }

  // True when a controller exists and its menu is shown.
  static bool MenuShown() { return HasInstance() && Instance()->isMenuOpen; }
};
