#include "flow/HeroBot.h"

#include <cmath>
#include <limits>

#include "building/Elevator.h"
#include "building/ElevatorController.h"
#include "building/FloorHolder.h"
#include "building/Floors.h"
#include "building/Ladder.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/HeroBotCards.h"
#include "flow/HeroBotCustomGame.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/HeroBotMenus.h"
#include "progression/Experience.h"
#include "progression/PromotionDoor.h"

CO_REGISTER(HeroBot, Behaviour) {}
CO_RESET_STATICS(HeroBot) { _enabled = false; }

namespace {
// How far along the floor the bot looks for someone to fight.
constexpr float kSight = 40.0f;
// A walk that moved less than this in kStuckAfter seconds is stuck.
constexpr float kStuckDistance = 0.15f;
constexpr float kStuckAfter = 1.0f;
constexpr float kLadderRefresh = 2.0f;
// Standing this close to a door or a ladder along x counts as there.
constexpr float kAtDoor = 0.4f;
constexpr float kAtLadder = 0.25f;
// Fighters this near on both sides hem the bot in.
constexpr float kHemmedIn = 1.6f;
// This many close by on one side is a crowd to jump over.
constexpr int kCrowd = 3;
}  // namespace

Unit* HeroBot::OwnUnit() {
  if (!_unit) _unit = Ref<Unit>(GetComponent<Unit>());
  return _unit.get();
}

void HeroBot::Drive(CharacterInput& in) {
  in.left = in.right = in.up = in.down = false;
  in.primary = in.secondary = in.melee = in.jump = false;
  in.facingUp = in.facingDown = false;
  _walking = false;
  if (Unit* hero = OwnUnit(); hero && HeroBotCards::Choose(*hero)) return;
  if (Unit* hero = OwnUnit(); hero && HeroBotKeyboardRoad::Drive(*hero, in)) return;
  // The run's panels hold the game; the screens themselves take the bot's answers.
  if (HeroBotMenus::Holds()) return;
  Unit* self = OwnUnit();
  if (!self || !self->IsAlive()) return;
  const int floor = self->Floor();
  CharacterMovement* movement = self->Movement();
  const bool climbing = movement && movement->IsClimbingLadder();

  if (!climbing) {
    if (const Experience* xp = Experience::Instance()) {
      for (const auto& door : xp->ActivePromotionDoors()) {
        if (!door || !door->IsOpen() || Floors::OfHeight(door->transform()->position().y + 0.5f) != floor) continue;
        WalkTo(in, door->transform()->position().x, kAtDoor);
        ConsiderUnsticking(in, _walking);
        return;
      }
    }
    if (TakePresent(in, floor)) return;
    if (Unit* other = NearestOtherOnFloor(floor)) {
      if (EscapeSurrounding(in, floor)) return;
      if (WalkTo(in, other->X(), kReach)) Attack(in);
      ConsiderUnsticking(in, _walking);
      return;
    }
    const ElevatorController* rule = ElevatorController::Instance();
    if (const Elevator* open = rule ? rule->CurrentlyOpenElevator() : nullptr;
        open && open->GetFloorHolder() && open->GetFloorHolder()->FloorNumber() == floor) {
      WalkTo(in, open->transform()->position().x, kAtDoor);
      ConsiderUnsticking(in, _walking);
      return;
    }
  }
  if (!climbing && HeroBotCustomGame::Wait(in, *self)) return;
  const int direction = EnemyDirection(floor) >= 0 ? 1 : -1;
  // Where no ladder leads that way (the top of a level is closed over), the other way.
  if (!Climb(in, direction)) Climb(in, -direction);
  ConsiderUnsticking(in, _walking);
}

// Every living fighter but the heroes counts: a level is clear only when its workers are down too.
Unit* HeroBot::NearestOtherOnFloor(int floor) {
  const auto* units = UnitManager::Instance();
  if (!units) return nullptr;
  Unit* self = OwnUnit();
  Unit* best = nullptr;
  float bestDistance = kSight;
  for (const auto& ref : units->AllUnits()) {
    Unit* u = ref.get();
    if (!u || u == self || u->IsHero() || !u->IsAlive() || u->Floor() != floor) continue;
    const float distance = std::fabs(u->X() - self->X());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = u;
    }
  }
  return best;
}

int HeroBot::EnemyDirection(int floor) const {
  const auto* units = UnitManager::Instance();
  if (!units) return 0;
  bool above = false, below = false;
  for (const auto& u : units->AllUnits()) {
    if (!u || u->IsHero() || !u->IsAlive()) continue;
    above |= u->Floor() > floor;
    below |= u->Floor() < floor;
  }
  // The building is climbed: enemies above come first, those left behind below only when none are.
  if (above) return 1;
  return below ? -1 : 0;
}

const std::vector<Ref<Ladder>>& HeroBot::Ladders() {
  if (Time::time() - _laddersFoundAt > kLadderRefresh) {
    _laddersFoundAt = Time::time();
    _ladders.clear();
    for (Ladder* l : FindObjectsOfType<Ladder>()) _ladders.emplace_back(l);
  }
  return _ladders;
}

bool HeroBot::Climb(CharacterInput& in, int direction) {
  Unit* self = OwnUnit();
  CharacterMovement* movement = self->Movement();
  if (movement && movement->IsClimbingLadder()) {
    in.up = direction > 0;
    in.down = direction < 0;
    return true;
  }
  const int floor = self->Floor();
  const Ladder* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& ref : Ladders()) {
    const Ladder* ladder = ref.get();
    if (!ladder || ladder->rungs.empty() || !ladder->rungs.front() || !ladder->rungs.back()) continue;
    const int bottom = Floors::OfHeight(ladder->rungs.front()->position().y + 0.1f);
    const int top = Floors::OfHeight(ladder->rungs.back()->position().y + 0.5f);
    const bool leads = direction > 0 ? bottom == floor && top > floor : top == floor && bottom < floor;
    if (!leads) continue;
    const float distance = std::fabs(ladder->transform()->position().x - self->X());
    if (distance < bestDistance) {
      bestDistance = distance;
      best = ladder;
    }
  }
  if (!best) return false;
  if (WalkTo(in, best->transform()->position().x, kAtLadder)) {
    in.up = direction > 0;
    in.down = direction < 0;
  }
  return true;
}

bool HeroBot::WalkTo(CharacterInput& in, float x, float tolerance) {
  const float dx = x - OwnUnit()->X();
  if (std::fabs(dx) <= tolerance) return true;
  in.right = dx > 0.0f;
  in.left = dx < 0.0f;
  _walking = true;
  return false;
}

// A press lasts one frame and the next frame lets go, so every press is an edge. Only the primary:
// the melee key sits the hero down on a chair nearby, where the enemies now beat it.
void HeroBot::Attack(CharacterInput& in) {
  _attackFrame++;
  if (_attackFrame % 2 == 0) return;
  in.primary = true;
}

void HeroBot::ConsiderUnsticking(CharacterInput& in, bool walking) {
  Unit* self = OwnUnit();
  if (!walking || std::fabs(self->X() - _lastX) > kStuckDistance) {
    _stuckTime = 0.0f;
    _lastX = self->X();
    return;
  }
  _stuckTime += Time::deltaTime();
  if (_stuckTime > kStuckAfter) {
    in.jump = true;
    _stuckTime = 0.0f;
  }
}

bool HeroBot::EscapeSurrounding(CharacterInput& in, int floor) {
  const auto* units = UnitManager::Instance();
  Unit* self = OwnUnit();
  if (!units || !self) return false;
  int left = 0, right = 0;
  for (const auto& ref : units->AllUnits()) {
    const Unit* u = ref.get();
    if (!u || u == self || u->IsHero() || !u->IsAlive() || u->Floor() != floor) continue;
    const float dx = u->X() - self->X();
    if (std::fabs(dx) > kHemmedIn) continue;
    (dx < 0.0f ? left : right) += 1;
  }
  // Hemmed in from both sides, or a crowd on one side pinning the bot to a wall: over them.
  const bool hemmed = left > 0 && right > 0;
  if (!hemmed && left + right < kCrowd) return false;
  // Over the side with fewer (the crowd itself when it is all on one side), pressing the jump once
  // and holding the way.
  const bool goRight = hemmed ? right <= left : right > 0;
  in.right = goRight;
  in.left = !goRight;
  _escapeFrame++;
  in.jump = _escapeFrame % 20 == 1;
  return true;
}
