#pragma once
// What tests set on the experience bar that play only reaches by filling it: its points and
// maximum, and the doors and elevators it knows.
#include <vector>

#include "progression/Experience.h"

class ExperienceAccess {
 public:
  static void SetPoints(Experience* xp, int points) { xp->xpPoints = points; }
  static void SetMax(Experience* xp, int max) { xp->maxXPPoints = max; }
  static void SetCanActivatePromotionDoor(Experience* xp, bool on) { xp->_canActivatePromotionDoor = on; }
  static const std::vector<Ref<PromotionDoor>>& Doors(const Experience* xp) { return xp->_promotionDoors; }
  static const std::vector<Ref<Elevator>>& Elevators(const Experience* xp) { return xp->_elevators; }
};
