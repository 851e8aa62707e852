#pragma once
// The look switcher's private fields for tests: the body slots a small fixture wires, and the look
// worn and whether it is lent.
#include "character/SwitchHeroControl.h"

struct SwitchHeroControlAccess {
  static PartHero& Parts(SwitchHeroControl* c) { return c->partHero; }
  static const PartHero& Parts(const SwitchHeroControl* c) { return c->partHero; }
  static PartHeroItem* Wearing(const SwitchHeroControl* c) { return c->partHeroItem.get(); }
  static bool IsTrial(const SwitchHeroControl* c) { return c->isTrial; }
};
