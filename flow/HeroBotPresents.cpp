/*
 * Sends the bot to a bonus present on the given floor, if one lies within 8 units, and reports
 * whether it took the frame.
 */
#include <cmath>

#include "building/BonusPresent.h"
#include "building/Floors.h"
#include "character/CharacterInput.h"
#include "character/Unit.h"
#include "engine/scene/Transform.h"
#include "flow/HeroBot.h"

namespace {
// Presents further along the floor than this are left for later.
constexpr float kPresentSight = 8.0f;
}  // namespace

bool HeroBot::TakePresent(CharacterInput& in, int floor) {
  const Unit* self = OwnUnit();
  if (!self) return false;
  for (const Ref<BonusPresent>& present : BonusPresent::All()) {
    // A negative range marks a present to pass over.
    if (!present || present->CollectRange() < 0.0f) continue;
    const Vector3 at = present->transform()->position();
    // The first present in list order that fits is taken, not the nearest.
    if (Floors::OfHeight(at.y) != floor || std::fabs(at.x - self->X()) > kPresentSight) continue;
    WalkTo(in, at.x, 0.3f);
    ConsiderUnsticking(in, _walking);
    return true;
  }
  return false;
}
