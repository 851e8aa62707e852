#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The promotion menu's controller: holds the game while the menu is open; the fighters ask whether
// the menu is shown.
class PauseMenuContoller : public SingletonBehaviour<PauseMenuContoller> {
  CO_OBJECT(PauseMenuContoller, SingletonBehaviour<PauseMenuContoller>)
 public:
  bool isMenuOpen = false;
  bool IsMenuOpen() const { return isMenuOpen; }

  // Opens the menu (a running slow motion ends first, then time eases almost to a stop) or closes it.
  void ToggleMenu(bool menuIsOpen);
};
