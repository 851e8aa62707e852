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
#include "combat/Abilities.h"
#include "combat/Health.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/HeroBotCards.h"
#include "flow/HeroBotCustomGame.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/HeroBotMenus.h"
#include "flow/HeroBotPause.h"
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
// This many close by is a crowd.
constexpr int kCrowd = 3;
// A fighter this near along x is dealt with before the door, a present or the way on.
constexpr float kThreat = 2.0f;
// Fighters further than this along the floor are left to come to the bot while it climbs.
constexpr float kEngage = 2.5f;
// A level is this many floors, its top one holding the elevator on.
constexpr int kLevelFloors = 3;
// The open hole beside a ladder's top, and how far before its edge the bot jumps.
constexpr float kHoleHalfWidth = 0.7f;
constexpr float kJumpAhead = 0.6f;
constexpr int kJumpAgainFrames = 30;
// How long the bot waits on the level's top floor with nobody coming before it goes down after
// those left below, and where it waits: this far along the floor from the elevator.
constexpr float kHoldFor = 8.0f;
constexpr float kBesideElevator = 1.0f;
// Within this of the ladder's top rung a climber leans toward where it goes on.
constexpr float kLeanBelowTop = 0.6f;
// A fighter this near ahead on the way to an open door or elevator blocks the walk.
constexpr float kBlocking = 1.3f;
// Fighters this near make the crowd the special ability is kept for.
constexpr float kCrowdNear = 3.0f;
// Below this share of its maximum health the bot goes for a present even with fighters about.
constexpr float kHurtShare = 0.5f;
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
  if (HeroBotPause::Holds()) return;
  Unit* self = OwnUnit();
  if (!self || !self->IsAlive()) return;
  const int floor = self->Floor();
  CharacterMovement* movement = self->Movement();
  const bool climbing = movement && movement->IsClimbingLadder();

  const ElevatorController* rule = ElevatorController::Instance();
  const FloorHolder* target = rule ? rule->HighestFloorBeforeElevator() : nullptr;
  const int targetFloor = target ? target->FloorNumber() : floor;
  if (!climbing) {
    // Someone within reach is fought first: walking past turns the back to its blows.
    Unit* other = NearestOtherOnFloor(floor);
    const float otherDistance = other ? std::fabs(other->X() - self->X()) : kSight;
    if (Hurt() && TakePresent(in, floor)) return;
    // An open promotion door or elevator on this floor is the way out of the crowd: the bot fights
    // only whoever stands in the way.
    if (float wayX = 0.0f; OpenWayOnFloor(floor, wayX)) {
      if (Unit* blocker = InTheWay(floor, wayX)) {
        Fight(in, *blocker);
        return;
      }
      WalkTo(in, wayX, kAtDoor);
      ConsiderUnsticking(in, _walking);
      return;
    }
    if (other && otherDistance < kThreat) {
      UseSpecialInCrowd(in, floor);
      Fight(in, *other);
      return;
    }
    if (TakePresent(in, floor)) return;
    // While fighters are left above on the level the bot climbs and meets those who come for it:
    // the waves walk out of elevators near it, so staying to fight them all would never end.
    if (other && (otherDistance < kEngage || LevelDirection(floor, targetFloor) <= 0)) {
      Fight(in, *other);
      return;
    }
  }
  if (!climbing && HeroBotCustomGame::Wait(in, *self)) return;
  int direction = GoalDirection(floor, targetFloor);
  if (!climbing && HoldAtTheElevator(in, floor, targetFloor, direction)) return;
  // A climb is finished off the ladder's end: the torso reaches the goal floor's height before the
  // feet are on it, and a climber let go of there slides back down.
  if (climbing && direction == 0) direction = _climbDirection;
  if (direction == 0) return;
  _climbDirection = direction;
  // Where no ladder leads that way (the top of a level is closed over), the other way.
  if (!Climb(in, direction)) Climb(in, -direction);
  ConsiderUnsticking(in, _walking);
}

// On the level's top floor the bot waits beside the elevator for those left below: they come up
// to it (the top is closed over, so the next waves' share above stays there and holds the rest
// back), and the elevator opens beside it the moment the level is clear; with the level clear it
// waits there too. Only when nobody has come for a while does it go down after those below.
bool HeroBot::HoldAtTheElevator(CharacterInput& in, int floor, int targetFloor, int direction) {
  const ElevatorController* rule = ElevatorController::Instance();
  const FloorHolder* target = rule ? rule->HighestFloorBeforeElevator() : nullptr;
  const Elevator* elevator = target ? target->GetElevator() : nullptr;
  if (floor != targetFloor || direction > 0 || !elevator || HasOpenWay()) {
    _heldSince = Time::time();
    return false;
  }
  if (NearestOtherOnFloor(floor)) _heldSince = Time::time();
  if (Time::time() - _heldSince > kHoldFor) return false;
  const float x = elevator->transform()->position().x;
  WalkTo(in, x - (x > 0.0f ? kBesideElevator : -kBesideElevator), kAtDoor);
  ConsiderUnsticking(in, _walking);
  return true;
}

bool HeroBot::HasOpenWay() const {
  if (const Experience* xp = Experience::Instance())
    for (const auto& door : xp->ActivePromotionDoors())
      if (door && door->IsOpen()) return true;
  const ElevatorController* rule = ElevatorController::Instance();
  return rule && rule->CurrentlyOpenElevator();
}

bool HeroBot::OpenWayOnFloor(int floor, float& x) const {
  if (const Experience* xp = Experience::Instance())
    for (const auto& door : xp->ActivePromotionDoors())
      if (door && door->IsOpen() && Floors::OfHeight(door->transform()->position().y + 0.5f) == floor) {
        x = door->transform()->position().x;
        return true;
      }
  const ElevatorController* rule = ElevatorController::Instance();
  if (const Elevator* open = rule ? rule->CurrentlyOpenElevator() : nullptr;
      open && open->GetFloorHolder() && open->GetFloorHolder()->FloorNumber() == floor) {
    x = open->transform()->position().x;
    return true;
  }
  return false;
}

Unit* HeroBot::InTheWay(int floor, float toX) {
  const auto* units = UnitManager::Instance();
  if (!units) return nullptr;
  Unit* self = OwnUnit();
  const float way = toX > self->X() ? 1.0f : -1.0f;
  Unit* best = nullptr;
  float bestAhead = kBlocking;
  for (const auto& ref : units->AllUnits()) {
    Unit* u = ref.get();
    if (!u || u == self || u->IsHero() || !u->IsAlive() || u->Floor() != floor) continue;
    const float ahead = (u->X() - self->X()) * way;
    // Only one between the bot and the goal, close enough to block the walk.
    if (ahead < -0.2f || ahead > bestAhead || (u->X() - toX) * way > 0.0f) continue;
    bestAhead = ahead;
    best = u;
  }
  return best;
}

int HeroBot::GoalDirection(int floor, int targetFloor) const {
  const auto sign = [floor](int goal) { return goal > floor ? 1 : goal < floor ? -1 : 0; };
  if (const Experience* xp = Experience::Instance())
    for (const auto& door : xp->ActivePromotionDoors())
      if (door && door->IsOpen()) return sign(Floors::OfHeight(door->transform()->position().y + 0.5f));
  const ElevatorController* rule = ElevatorController::Instance();
  if (const Elevator* open = rule ? rule->CurrentlyOpenElevator() : nullptr; open && open->GetFloorHolder())
    return sign(open->GetFloorHolder()->FloorNumber());
  if (floor < targetFloor) return 1;
  return LevelDirection(floor, targetFloor);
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

int HeroBot::LevelDirection(int floor, int targetFloor) const {
  const auto* units = UnitManager::Instance();
  if (!units) return 0;
  bool above = false, below = false;
  for (const auto& u : units->AllUnits()) {
    if (!u || u->IsHero() || !u->IsAlive()) continue;
    // Only the level's floors keep its elevator shut.
    const int at = u->Floor();
    if (at > targetFloor || at < targetFloor - kLevelFloors + 1) continue;
    above |= at > floor;
    below |= at < floor;
  }
  // The floors above first: those left behind below come up after the bot.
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
    if (direction > 0) LeanOffTheTop(in);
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

// The ladder's top comes up through a hole in the floor above; a climber let out straight over it
// drops back in. Over the last rungs the bot leans to the side it goes on to, so the boost over
// the top lands it beside the hole.
void HeroBot::LeanOffTheTop(CharacterInput& in) {
  const Unit* self = OwnUnit();
  const Vector3 p = self->Position();
  const Ladder* ladder = nullptr;
  float nearest = kAtLadder * 4.0f;
  for (const auto& ref : Ladders()) {
    const Ladder* l = ref.get();
    if (!l || l->rungs.empty() || !l->rungs.front() || !l->rungs.back()) continue;
    const float d = std::fabs(l->transform()->position().x - p.x);
    if (d < nearest && p.y > l->rungs.front()->position().y - 1.0f && p.y < l->rungs.back()->position().y + 1.0f) {
      nearest = d;
      ladder = l;
    }
  }
  if (!ladder) return;
  const float topY = ladder->rungs.back()->position().y;
  if (p.y < topY - kLeanBelowTop) return;
  const float ladderX = ladder->transform()->position().x;
  float goalX = 0.0f;
  if (!OpenWayOnFloor(Floors::OfHeight(topY + 0.5f), goalX)) goalX = 0.0f;
  in.right = goalX > ladderX;
  in.left = goalX < ladderX;
}

bool HeroBot::WalkTo(CharacterInput& in, float x, float tolerance) {
  const float dx = x - OwnUnit()->X();
  if (std::fabs(dx) <= tolerance) return true;
  in.right = dx > 0.0f;
  in.left = dx < 0.0f;
  _walking = true;
  JumpOverHoles(in, x);
  return false;
}

// A ladder that comes up from the floor below leaves an open hole in this floor beside it; a walk
// across falls through it, so the bot jumps it as a player would.
void HeroBot::JumpOverHoles(CharacterInput& in, float toX) {
  const Unit* self = OwnUnit();
  const float x = self->X();
  const float way = toX > x ? 1.0f : -1.0f;
  const int floor = self->Floor();
  for (const auto& ref : Ladders()) {
    const Ladder* ladder = ref.get();
    if (!ladder || ladder->rungs.empty() || !ladder->rungs.front() || !ladder->rungs.back()) continue;
    const int bottom = Floors::OfHeight(ladder->rungs.front()->position().y + 0.1f);
    const int top = Floors::OfHeight(ladder->rungs.back()->position().y + 0.5f);
    if (top != floor || bottom >= floor) continue;
    const float centre = ladder->transform()->position().x;
    const float nearEdge = centre - way * kHoleHalfWidth;
    // Standing over the hole itself (just off the ladder's top) counts as at its edge.
    const float ahead = std::fabs(x - centre) < kHoleHalfWidth ? 0.0f : (nearEdge - x) * way;
    // Only a walk that goes on past the far edge; one to the ladder itself climbs down it.
    const bool across = (toX - (centre + way * kHoleHalfWidth)) * way > 0.0f;
    if (!across || ahead < 0.0f || ahead > kJumpAhead) continue;
    if (Time::frameCount() - _holeJumpFrame > kJumpAgainFrames) {
      _holeJumpFrame = Time::frameCount();
      in.jump = true;
    }
    return;
  }
}

// The special ability's slow motion is kept for a crowd: a press (every other frame, as presses are
// edges) once the meter is full.
void HeroBot::UseSpecialInCrowd(CharacterInput& in, int floor) {
  const SpecialAbilities* special = SpecialAbilities::Instance();
  if (!special || !special->canUse || special->specialAbilityAmount < 1.0f || special->IsInSlowMo()) return;
  const auto* units = UnitManager::Instance();
  const Unit* self = OwnUnit();
  int near = 0;
  for (const auto& ref : units->AllUnits()) {
    const Unit* u = ref.get();
    if (u && u != self && !u->IsHero() && u->IsAlive() && u->Floor() == floor &&
        std::fabs(u->X() - self->X()) < kCrowdNear)
      near++;
  }
  if (near >= kCrowd) in.secondary = Time::frameCount() % 2 == 0;
}

bool HeroBot::Hurt() {
  const Health* health = OwnUnit()->GetHealth();
  return health && health->CurrentHealth() < kHurtShare * health->maxHealth;
}

void HeroBot::Fight(CharacterInput& in, const Unit& other) {
  if (WalkTo(in, other.X(), kReach)) Attack(in, other.X() - OwnUnit()->X());
  ConsiderUnsticking(in, _walking);
}

// A press lasts one frame and the next frame lets go, so every press is an edge. Only the primary:
// the melee key sits the hero down on a chair nearby, where the enemies now beat it. The press goes
// with a tap toward the target, since the move is played the way the hero faces.
void HeroBot::Attack(CharacterInput& in, float towardX) {
  _attackFrame++;
  if (_attackFrame % 2 == 0) return;
  in.primary = true;
  in.right = towardX > 0.0f;
  in.left = towardX < 0.0f;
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
