/*
 * Lists the scene's fighters and answers who is hostile, near or on a given floor by walking those
 * lists. Units enter through RegisterUnit and go through RemoveUnit; the enemy and hero lists
 * follow the faction held at registration, while the hostility queries walk the full list and ask
 * for the faction held now. References may have become empty, so the queries skip those. The
 * headache wave runs as a routine over many frames, and the two skipped-enemy methods form a pair:
 * one credits the hero, the other takes back what was recorded on the enemy.
 */
#include "character/UnitManager.h"

#include "building/SkippedEnemy.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "progression/Experience.h"
#include "progression/PassiveManager.h"

CO_REGISTER(UnitManager, SingletonBehaviour<UnitManager>) {}

namespace {
bool Contains(const std::vector<Ref<Unit>>& list, const Unit* u) {
  return std::any_of(list.begin(), list.end(), [u](const Ref<Unit>& r) { return r.get() == u; });
}
void Erase(std::vector<Ref<Unit>>& list, const Unit* u) {
  list.erase(std::remove_if(list.begin(), list.end(), [u](const Ref<Unit>& r) { return r.get() == u; }), list.end());
}
bool IsAliveUnit(const Unit* u) { return u->IsAlive(); }
bool IsBusy(const Unit* u) { return u->Movement() && u->Movement()->IsBusyWorking(); }
}  // namespace

void UnitManager::RegisterUnit(Unit* unit) {
  if (!unit || Contains(_allUnits, unit)) return;
  _allUnits.emplace_back(unit);
  if (unit->Faction() == FactionType::Enemy) {
    _allEnemies.emplace_back(unit);
    noOfEnemies = static_cast<int>(_allEnemies.size());
  } else if (unit->Faction() == FactionType::Hero) {
    _allHeroes.emplace_back(unit);
    // A new hero resets the choice to the first one; GetHighestHero moves it on from there.
    _highestHero = _allHeroes.front();
  }
}

void UnitManager::RemoveUnit(Unit* unit) {
  // A unit that was temporarily of another faction still leaves the list it was registered in,
  // so a floor can count as cleared.
  Erase(_allUnits, unit);
  Erase(_allEnemies, unit);
  Erase(_allHeroes, unit);
  CalculateNumberOfEnemies();
}

void UnitManager::CalculateNumberOfEnemies() {
  // Emptied references go first, so the count covers enemies that still exist.
  _allEnemies.erase(std::remove_if(_allEnemies.begin(), _allEnemies.end(), [](const Ref<Unit>& r) { return !r; }),
                    _allEnemies.end());
  noOfEnemies = static_cast<int>(_allEnemies.size());
}

// The answer depends on who asks: Enemy is hostile to every other faction, None to nobody. Hero
// and Neutral leave each other alone, so for a Neutral target the result is true from Enemy and
// false from Hero.
bool UnitManager::IsEnemy(FactionType thisFaction, FactionType otherFaction) {
  if (thisFaction == otherFaction) return false;
  switch (thisFaction) {
    case FactionType::Enemy: return true;
    case FactionType::Neutral:
    case FactionType::Hero: return otherFaction == FactionType::Enemy || otherFaction == FactionType::None;
    case FactionType::None: return false;
  }
  return false;
}

Unit* UnitManager::GetHero() const {
  for (const Ref<Unit>& h : _allHeroes)
    if (h) return h.get();
  return nullptr;
}

Unit* UnitManager::GetHero(int playerNumber) const {
  for (const Ref<Unit>& h : _allHeroes)
    if (h && h->GetPlayerInput() && h->GetPlayerInput()->PlayerNumber() == playerNumber) return h.get();
  return nullptr;
}

namespace {
CharacterMovement* ChosenHeroMovement(const UnitManager& units, int heroIndex) {
  Unit* hero = units.GetHero(heroIndex);
  if (!hero) hero = units.GetHero();
  return hero ? hero->Movement() : nullptr;
}
}  // namespace

std::optional<int> UnitManager::GetMoveIndex(int heroIndex) const {
  CharacterMovement* hero = ChosenHeroMovement(*this, heroIndex);
  if (!hero) return std::nullopt;
  return hero->MoveIndex();
}

std::optional<int> UnitManager::GetCurrentlyPerformingMoveOrMoveIndex(int heroIndex) const {
  CharacterMovement* hero = ChosenHeroMovement(*this, heroIndex);
  if (!hero) return std::nullopt;
  return hero->CurrentlyPerformingMoveOrMoveIndex();
}

Unit* UnitManager::GetOtherHero(int thisPlayerNum) const {
  // Compares the driver's player number, where GetHero(int) asks the input component; a hero
  // without a driver is passed over.
  for (const Ref<Unit>& h : _allHeroes)
    if (h && h->Movement() && h->Movement()->PlayerNumber() != thisPlayerNum) return h.get();
  return nullptr;
}

// The previous answer is kept as the one to beat, which is why this query is not const.
Unit* UnitManager::GetHighestHero() {
  for (const Ref<Unit>& h : _allHeroes) {
    if (!h) continue;
    // With two at equal height the one chosen before stays.
    if (_allHeroes.size() < 2 || !_highestHero) _highestHero = _allHeroes.front();
    else if (h->Position().y > _highestHero->Position().y) _highestHero = h;
  }
  return _highestHero.get();
}

// Zero is also a real place, so a caller that must tell "no hero" from "hero at the origin" needs
// FindHeroCenter.
Vector3 UnitManager::GetHeroCenter() const { return FindHeroCenter().value_or(Vector3::zero); }

std::optional<Vector3> UnitManager::FindHeroCenter() const {
  Vector3 sum = Vector3::zero;
  int n = 0;
  for (const Ref<Unit>& h : _allHeroes) {
    if (!h || !h->Movement()) continue;
    const Health* health = h->GetHealth();
    // A hero that died within the window still counts, so the centre does not jump at the moment
    // of death. A hero without health counts too.
    if (health && !health->WasRecentlyAlive(1.0f)) continue;
    sum += h->Movement()->GetFollowPosition();
    n++;
  }
  if (n == 0) return std::nullopt;
  return sum / static_cast<float>(n);
}

bool UnitManager::IsHeroHurt() const {
  for (const Ref<Unit>& h : _allHeroes)
    if (h && h->GetHealth() && h->GetHealth()->IsHurt()) return true;
  return false;
}

bool UnitManager::IsHeroSeriouslyHurt() const {
  for (const Ref<Unit>& h : _allHeroes)
    if (h && h->GetHealth() && h->GetHealth()->IsSeriouslyHurt()) return true;
  return false;
}

bool UnitManager::IsHeroNearby(Vector3 point, float distance) const {
  for (const Ref<Unit>& h : _allHeroes) {
    if (!h || !h->IsAlive()) continue;
    Vector3 d = h->Position() - point;
    // Depth is dropped: a hero 3 across and 4 up is 5 away whatever its z, and a distance of
    // exactly 5 does not count as nearby.
    d.z = 0;
    if (d.magnitude() < distance) return true;
  }
  return false;
}

namespace {
// The nearest hostile, living, not seated unit that `keep` accepts, closer than `limit`.
template <class Keep>
Unit* Nearest(const std::vector<Ref<Unit>>& units, const Unit* looker, float limit, Keep keep) {
  Unit* best = nullptr;
  // Starting at the limit lets one comparison serve as range check and as best so far. Being
  // strict, it refuses a unit exactly at the limit and keeps the earlier registered of two equally
  // near.
  float bestDistance = limit;
  const Vector3 from = looker->Position();
  for (const Ref<Unit>& r : units) {
    Unit* u = r.get();
    if (!u || u == looker || !UnitManager::IsEnemy(looker->Faction(), u->Faction())) continue;
    if (!IsAliveUnit(u) || IsBusy(u) || !keep(u)) continue;
    const float d = (u->Position() - from).magnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = u;
    }
  }
  return best;
}
}  // namespace

Unit* UnitManager::FindNearestEnemyUnit(const Unit* lookingUnit, int xDirection, int floorNumber) const {
  if (!lookingUnit) return nullptr;
  const float x = lookingUnit->Position().x;
  return Nearest(_allUnits, lookingUnit, 100.0f, [&](const Unit* u) {
    // Direction 0 accepts both sides. Seen from x 5, a unit at x 3 gives -1 and passes for
    // direction -1. The floor is the caller's, which need not be the looker's own.
    return (xDirection == 0 || static_cast<int>(Mathf::Sign(u->Position().x - x)) == xDirection) &&
           u->Floor() == floorNumber;
  });
}

Unit* UnitManager::FindNearestEnemyUnit(const Unit* lookingUnit, float sightDistance) const {
  if (!lookingUnit) return nullptr;
  // The margin of 0.2 means a sight of 5 still finds a unit at 5.1 and misses one at 5.3.
  return Nearest(_allUnits, lookingUnit, sightDistance + 0.2f, [](const Unit*) { return true; });
}

Unit* UnitManager::FindNearestEnemyUnit(const Unit* lookingUnit, int xDirection, float sightXDistance,
                                        float sightYDistance) const {
  if (!lookingUnit) return nullptr;
  const Vector3 p = lookingUnit->Position();
  // The straight distance is limited as well as the box below. With both sights at 5, a unit 4
  // across and 4 up fits the box but is about 5.66 away, beyond 5.2, and is refused. Direction 0
  // has no special case here.
  return Nearest(_allUnits, lookingUnit, sightXDistance + 0.2f, [&](const Unit* u) {
    const Vector3 q = u->Position();
    return static_cast<int>(Mathf::Sign(q.x - p.x)) == xDirection && std::fabs(q.x - p.x) < sightXDistance &&
           std::fabs(q.y - p.y) < sightYDistance;
  });
}

// The result keeps registration order, and the filtering queries built on it preserve that order.
std::vector<Unit*> UnitManager::GetAllEnemiesOnFloor(int floor, FactionType lookingFaction, bool includeDead) const {
  std::vector<Unit*> out;
  for (const Ref<Unit>& r : _allUnits) {
    Unit* u = r.get();
    if (u && IsEnemy(lookingFaction, u->Faction()) && (includeDead || IsAliveUnit(u)) && u->Floor() == floor)
      out.push_back(u);
  }
  return out;
}

std::vector<Unit*> UnitManager::GetAllEnemiesOnFloor(const Unit* lookingUnit, bool includeDead) const {
  if (!lookingUnit) return {};
  return GetAllEnemiesOnFloor(lookingUnit->Floor(), lookingUnit->Faction(), includeDead);
}

std::vector<Unit*> UnitManager::GetNearbyEnemiesOnFloor(const Unit* lookingUnit, float xRange, bool includeDead) const {
  std::vector<Unit*> out = GetAllEnemiesOnFloor(lookingUnit, includeDead);
  if (!lookingUnit) return out;
  const float x = lookingUnit->Position().x;
  // Only the horizontal gap counts, and a unit exactly at xRange stays in.
  out.erase(
      std::remove_if(out.begin(), out.end(), [&](const Unit* u) { return std::fabs(u->Position().x - x) > xRange; }),
      out.end());
  return out;
}

Unit* UnitManager::GetNearbyEnemy(const Unit* lookingUnit, float xRange, bool includeDead) const {
  if (!lookingUnit) return nullptr;
  const float x = lookingUnit->Position().x;
  // Returns the first match in registration order, which need not be the nearest. A unit exactly
  // at xRange is refused here, unlike in GetNearbyEnemiesOnFloor.
  for (Unit* u : GetAllEnemiesOnFloor(lookingUnit, includeDead))
    if (std::fabs(u->Position().x - x) < xRange) return u;
  return nullptr;
}

std::vector<Unit*> UnitManager::GetAllEnemiesOnFloorInDirection(const Unit* lookingUnit, int direction) const {
  std::vector<Unit*> out = GetAllEnemiesOnFloor(lookingUnit, false);
  // Direction 0 means both sides, so the list goes back unfiltered; the furthest and closest
  // queries return none for it instead.
  if (!lookingUnit || direction == 0) return out;
  const float x = lookingUnit->Position().x;
  out.erase(
      std::remove_if(out.begin(), out.end(),
                     [&](const Unit* u) { return static_cast<int>(Mathf::Sign(u->Position().x - x)) != direction; }),
      out.end());
  return out;
}

Unit* UnitManager::GetFurthestEnemyOnFloor(const Unit* lookingUnit, int direction) const {
  if (!lookingUnit || direction == 0) return nullptr;
  Unit* best = nullptr;
  // With a strict comparison from zero, an enemy at exactly the looker's x is never chosen.
  float bestDx = 0.0f;
  for (Unit* u : GetAllEnemiesOnFloorInDirection(lookingUnit, direction)) {
    const float dx = std::fabs(u->Position().x - lookingUnit->Position().x);
    if (dx > bestDx) {
      bestDx = dx;
      best = u;
    }
  }
  return best;
}

Unit* UnitManager::GetClosestEnemyOnFloor(const Unit* lookingUnit, int direction) const {
  if (!lookingUnit || direction == 0) return nullptr;
  Unit* best = nullptr;
  // Doubles as a range limit: enemies 60 or more away give none.
  float bestDx = 60.0f;
  for (Unit* u : GetAllEnemiesOnFloorInDirection(lookingUnit, direction)) {
    const float dx = std::fabs(u->Position().x - lookingUnit->Position().x);
    if (dx < bestDx) {
      bestDx = dx;
      best = u;
    }
  }
  return best;
}

std::vector<Unit*> UnitManager::GetAllOtherUnitsOnFloor(int floor, const Unit* searchingUnit, bool includeDead) const {
  std::vector<Unit*> out;
  for (const Ref<Unit>& r : _allUnits) {
    Unit* u = r.get();
    // There is no faction test, so friends and foes are both returned.
    if (u && u != searchingUnit && (includeDead || IsAliveUnit(u)) && u->Floor() == floor) out.push_back(u);
  }
  return out;
}

namespace {
template <class Keep>
int CountOnFloors(const std::vector<Ref<Unit>>& units, int floor, int floorCount, Keep keep) {
  if (floorCount <= 0) return 0;
  int n = 0;
  for (const Ref<Unit>& r : units) {
    const Unit* u = r.get();
    // The range includes both ends: floor 3 with a count of 2 covers floors 3 and 4.
    if (u && keep(u) && IsAliveUnit(u) && u->Floor() >= floor && u->Floor() <= floor + floorCount - 1) n++;
  }
  return n;
}
}  // namespace

int UnitManager::NumberOfEnemiesOnFloor(int floor, int floorCount, FactionType lookingFaction) const {
  return CountOnFloors(_allUnits, floor, floorCount,
                       [&](const Unit* u) { return IsEnemy(lookingFaction, u->Faction()); });
}

int UnitManager::NumberOfOthersOnFloor(int floor, int floorCount, FactionType lookingFaction) const {
  // Any different faction counts, so for a Hero a Neutral is included here but not in
  // NumberOfEnemiesOnFloor.
  return CountOnFloors(_allUnits, floor, floorCount, [&](const Unit* u) { return u->Faction() != lookingFaction; });
}

std::vector<Health*> UnitManager::GetAllEnemyHealthsInColliders(const std::vector<Collider*>& colliders,
                                                                const Unit* searchingUnit) const {
  std::vector<Health*> out;
  if (!searchingUnit) return out;
  for (Collider* c : colliders) {
    Health* h = c ? c->GetComponentInParent<Health>() : nullptr;
    const Unit* u = h ? h->GetUnit() : nullptr;
    // Tests for a different faction rather than IsEnemy, so a Hero's search also returns Neutral
    // fighters. The dead are kept, unlike in GetAllEnemyUnitsInColliders.
    if (!u || u->Faction() == searchingUnit->Faction() || u->Floor() != searchingUnit->Floor()) continue;
    // Several colliders of one fighter lead to the same health, which must be listed once or a
    // caller would handle that fighter repeatedly.
    if (std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
  }
  return out;
}

std::vector<Unit*> UnitManager::GetAllEnemyUnitsInColliders(const std::vector<Collider*>& colliders,
                                                            const Unit* searchingUnit) const {
  std::vector<Unit*> out;
  if (!searchingUnit) return out;
  for (Collider* c : colliders) {
    Unit* u = c ? c->GetComponentInParent<Unit>() : nullptr;
    if (!u || !IsAliveUnit(u) || u->Faction() == searchingUnit->Faction() || u->Floor() != searchingUnit->Floor())
      continue;
    if (std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
  }
  return out;
}

namespace {
// Holds a reference rather than a bare pointer because the character may be gone when the wait
// ends.
Routine HeadacheAfter(Ref<CharacterMovement> character, float delay) {
  co_yield WaitForSeconds{delay};
  if (character) character->CauseHeadache();
}

// Widens a front around the source and affects the enemies it has passed. Growing from 1 at 18 a
// second, the front reaches the limit of 40 after about 2.2 seconds; running out of enemies or of
// the 20 sweeps ends the wave sooner.
Routine FloorWideHeadachesRoutine(UnitManager* manager, Ref<Unit> source) {
  if (!source) co_return;
  // Read once, so the wave stays centred where it began even if the source moves or disappears.
  const float sourceX = source->X();
  std::vector<Unit*> first = manager->GetAllEnemiesOnFloor(source.get(), false);
  // The bare pointers are good for this frame only; references let later frames notice an enemy
  // that has gone.
  std::vector<Ref<Unit>> enemies(first.begin(), first.end());
  std::vector<Ref<Unit>> affected;
  // The counter starts above the 0.2 interval, so the first sweep happens in the first frame.
  float distance = 1.0f, time = 0.0f, counter = 0.3f;
  int attempts = 20;
  const PassiveManager* passives = PassiveManager::Instance();
  const bool hasBigHead =
      source->IsHero() && passives && source->Movement() && passives->HasBigHead(source->Movement()->PlayerNumber());
  while (!enemies.empty() && attempts > 0 && distance < 40.0f) {
    const float dt = Time::deltaTime();
    if (time < 1.1f) {
      time += dt;
    } else if (source) {
      // Late arrivals on the floor join the wave once.
      time -= 1000.0f;
      for (Unit* u : manager->GetAllEnemiesOnFloor(source.get(), false))
        if (!Contains(enemies, u) && !Contains(affected, u)) enemies.emplace_back(u);
    }
    distance += 18.0f * dt;
    counter += dt;
    if (counter >= 0.2f) {
      attempts--;
      // Subtracting instead of resetting carries the remainder over, which keeps sweeps about 0.2
      // seconds apart on average at uneven frame times.
      counter -= 0.2f;
      // Runs backwards so that erasing entry i does not shift the entries still to be visited.
      for (int i = static_cast<int>(enemies.size()) - 1; i >= 0; i--) {
        Unit* e = enemies[i].get();
        if (!e) {
          enemies.erase(enemies.begin() + i);
          continue;
        }
        // Enemies outside the front stay listed for a later sweep: half a second in, the front is
        // at about 10, so one 12 away waits.
        if (std::fabs(e->X() - sourceX) > distance) continue;
        if (CharacterMovement* m = e->Movement()) {
          // With the big head passive the headache is immediate and carries its source. Otherwise
          // it comes after a random delay, and multiplying two draws favours short ones: two draws
          // of 0.5 give 0.175 seconds.
          if (hasBigHead) m->CausePainfulHeadache(source.get());
          else
            Routines::Start(HeadacheAfter(Ref<CharacterMovement>(m), 0.1f + 0.3f * Random::value() * Random::value()),
                            m);
        }
        // Recorded before the erase, which would put another entry at i or leave none. The record
        // keeps the late search from adding this enemy again.
        affected.push_back(enemies[i]);
        enemies.erase(enemies.begin() + i);
      }
    }
    co_yield nullptr;
  }
}
}  // namespace

void UnitManager::CauseHeadachesAcrossFloor(Unit* sourceUnit) {
  if (sourceUnit) Routines::Start(FloorWideHeadachesRoutine(this, Ref<Unit>(sourceUnit)), this);
}

void UnitManager::TriggerSkippedEnemies(Unit* heroUnit, int oldFloor, int healAmount) {
  Health* heroHealth = heroUnit ? heroUnit->GetHealth() : nullptr;
  if (!heroHealth) return;
  Experience* xp = Experience::Instance();
  for (Unit* enemy : GetAllEnemiesOnFloor(oldFloor, heroUnit->Faction(), false)) {
    CharacterMovement* m = enemy->Movement();
    // An enemy already marked as skipped is passed over, so leaving the same floor twice does not
    // credit it twice.
    if (!m || m->SkippedEnemy()) continue;
    // Each enemy is computed after the previous one's healing, so the total never passes the maximum.
    const int healthGained =
        static_cast<int>(std::min(static_cast<float>(healAmount), heroHealth->maxHealth - heroHealth->CurrentHealth()));
    const int enemyXP = enemy->GetHealth() ? enemy->GetHealth()->XPPoints() : 0;
    // Limited to what is missing from the maximum: at 80 of 100, an enemy worth 50 gives 20.
    const int xpPoints = xp ? std::min(enemyXP, xp->MaxXPPoints() - xp->XPPoints()) : 0;
    // The enemy gets the limited amounts, not its full worth. With a heal of 10 and the hero at 95
    // of 100, the first enemy carries 5 and the next 0, yet both are marked.
    m->TriggerBeenSkipped(static_cast<float>(healthGained), xpPoints);
    if (healthGained != 0 && heroHealth->CurrentHealth() < heroHealth->maxHealth)
      heroHealth->ReceiveHealing(static_cast<float>(healthGained));
    if (xpPoints != 0 && xp) xp->AddExperience(xpPoints);
  }
}

void UnitManager::CheckForAlreadySkippedEnemiesOnOldFloor(Unit* heroUnit, int returnedToFloor) {
  Health* heroHealth = heroUnit ? heroUnit->GetHealth() : nullptr;
  if (!heroHealth) return;
  Experience* xp = Experience::Instance();
  // Only living enemies are asked for, so credit from one that has died since is kept.
  for (Unit* enemy : GetAllEnemiesOnFloor(returnedToFloor, heroUnit->Faction(), false)) {
    CharacterMovement* m = enemy->Movement();
    if (!m || !m->SkippedEnemy()) continue;
    const float healthGained = m->SkippedEnemy()->healthGained;
    const int xpGained = m->SkippedEnemy()->xpGained;
    // A negative amount takes the healing back through the same call that gave it.
    if (healthGained != 0.0f) heroHealth->ReceiveHealing(-healthGained);
    if (xpGained != 0 && xp) xp->AddExperience(-xpGained);
    // With the mark undone, the enemy can be credited again when the hero next leaves the floor.
    m->UndoSkippedEnemy();
  }
}
