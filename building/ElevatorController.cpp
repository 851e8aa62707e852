/*
 * Decides when the elevator leading up from the hero's part of the building may open, and closes
 * it again when it no longer applies. Each frame Update finds the hero, the floor being cleared
 * and the highest floor before an elevator, then either watches the elevator it has already opened
 * or asks ShouldOpen about a new one. ShouldOpen combines the state of spawners, promotion doors,
 * a custom game and nearby units. _currentlyOpenElevator links the frames: while it is set, no
 * other elevator is opened from here.
 */
#include "building/ElevatorController.h"

#include <vector>

#include "building/CustomGameManager.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/EnemySpawner.h"
#include "building/FloorHolder.h"
#include "building/Floors.h"
#include "building/LevelGenerator.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "core/debug/DebugLabel.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/PassiveManager.h"

CO_REGISTER(ElevatorController, SingletonBehaviour<ElevatorController>) {}

namespace {
// The floor number of a floor's base, as the rule counts floors.
int NumberOf(const FloorHolder* floor) { return static_cast<int>(0.1f + floor->BaseY() * 0.25f); }

bool AnyPromotionDoorsActive() {
  const Experience* xp = Experience::Instance();
  return xp && xp->AnyPromotionDoorsActive();
}

// Falls back to the standard height when the generator or the floor is missing, so callers get a
// usable value either way.
float HeightOfFloor(int floorNumber) {
  const LevelGenerator* generator = LevelGenerator::Instance();
  const FloorHolder* floor = generator ? generator->GetFloor(floorNumber) : nullptr;
  return floor ? floor->Height() : Floors::kHeight;
}

const char* Truth(bool b) { return b ? "True" : "False"; }
}  // namespace

void ElevatorController::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("debug", debug);
}

// The height is turned into whole storeys, dropping any fraction, to tell the count how far the
// floor reaches. Without a UnitManager the answer is 0, which reads as an empty floor.
int ElevatorController::Others(int floorNumber, float height) {
  const UnitManager* units = UnitManager::Instance();
  if (!units) return 0;
  return units->NumberOfOthersOnFloor(floorNumber, static_cast<int>(Floors::InStoreys(height)), FactionType::Hero);
}

// Uses both floor references without testing them, so it must be called after the guard in Update
// has found them set.
bool ElevatorController::ShouldOpen(int target) const {
  const FloorHolder* floor = _highestFloorBeforeElevator.get();
  const Elevator* elevator = floor->GetElevator();
  if (!elevator || AnyPromotionDoorsActive() || !floor->HasElevatorUp()) return false;
  // A spawner that is switched off counts as finished, so it does not block the opening.
  if (const DelayedSpawnEnemies* spawner = elevator->DelayedEnemies(); spawner && !spawner->HasFinished()) return false;
  // DelayedSpawnEnemies asks for this deadline 1.2 s ahead on each waiting frame, so the elevator
  // stays shut for a moment after its last request.
  if (Time::time() <= _delayOpenElevatorUntil) return false;
  if (!_currentFloor->HaveAllDelayedEnemiesSpawned()) return false;
  if (const CustomGameManager* custom = CustomGameManager::Instance();
      custom && (!custom->IsCurrentFloorComplete() || !custom->HasFinishedGivingPromotions()))
    return false;
  // The target and the two floor numbers below it must be empty: for target 6, a single unit left
  // on 4, 5 or 6 keeps the elevator shut.
  const int below = Others(target - 1, HeightOfFloor(target - 1));
  const int on = Others(target, floor->Height());
  const int twoBelow = Others(target - 2, HeightOfFloor(target - 2));
  return below + on + twoBelow == 0;
}

void ElevatorController::Update() {
  const LevelGenerator* generator = LevelGenerator::Instance();
  // The lookup repeats until a hero exists. The floors are worked out from the following frame on,
  // as that is the other branch.
  if (!_hero) {
    if (const UnitManager* units = UnitManager::Instance()) _hero = Ref<Unit>(units->GetHero());
  } else if (generator) {
    _currentFloor = Ref<FloorHolder>(generator->GetFloor(_hero->Position().y));
    if (FloorHolder* current = _currentFloor.get()) {
      // Below the highest elevator reached, the level being cleared is still that one.
      const Elevator* highest = Elevator::HighestElevator();
      if (FloorHolder* highestFloor = highest ? highest->GetFloorHolder() : nullptr;
          highestFloor && highestFloor->FloorNumber() > current->FloorNumber())
        _currentFloor = Ref<FloorHolder>(highestFloor);
      _highestFloorBeforeElevator = Ref<FloorHolder>(generator->GetHighestFloorBeforeElevator(_hero->Floor()));
    }
  }
  if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::End)) ClearLevelForDevelopment();
  if (debug) DebugLabel::Draw(DebugText());

  const TimeManager* time = TimeManager::Instance();
  // The guard comes after the debug drawing, so the report also appears while paused or before a
  // hero exists. Returning here leaves _lastEnemiesOnFloor untouched.
  if (!_hero || !_hero->IsAlive() || !_currentFloor || !_highestFloorBeforeElevator ||
      Time::timeSinceLevelLoad() <= 1.5f || (time && time->IsPaused()))
    return;
  FloorHolder* current = _currentFloor.get();
  FloorHolder* target = _highestFloorBeforeElevator.get();
  const int c = NumberOf(current);
  const int t = NumberOf(target);
  // Closing a promotion door that lies beyond an elevator from the hero comes with the doors.

  // A floor just emptied: the more-enemies passive is asked only then, since it records the floor.
  const int onCurrent = Others(c, current->Height());
  // Reacts to the change, not to the empty state: with counts of 3, 1, 0, 0 on successive frames,
  // the passive is asked at the first 0.
  if (onCurrent == 0 && _lastEnemiesOnFloor > 0 && current->GetElevator()) {
    const PlayerInput* input = _hero->GetPlayerInput();
    PassiveManager* passives = PassiveManager::Instance();
    if (passives && passives->HasMoreEnemies(input ? input->PlayerNumber() : 0))
      if (auto* spawner = EnemySpawner::Instance()) spawner->SpawnBonusWave(current, 4);
  }
  _lastEnemiesOnFloor = onCurrent;

  // An open elevator is closed when the target moves to another one or a promotion door becomes
  // active. If its doors have shut by themselves, only the reference is dropped.
  if (Elevator* open = _currentlyOpenElevator.get()) {
    if (open != target->GetElevator() || AnyPromotionDoorsActive()) {
      open->CloseDoorsImmediate();
      _currentlyOpenElevator = nullptr;
    } else if (open->IsClosed()) {
      _currentlyOpenElevator = nullptr;
    }
    // Returns even after clearing the reference, so a new elevator opens on a later frame at the
    // earliest.
    return;
  }
  if (!ShouldOpen(t)) return;
  if (auto* data = DataManager::Instance()) data->DelayElevator(2.0f);
  // ShouldOpen has already confirmed that the target has an elevator, so no null test is needed.
  Elevator* elevator = target->GetElevator();
  elevator->OpenGlowingElevator();
  _currentlyOpenElevator = Ref<Elevator>(elevator);
}

void ElevatorController::ClearLevelForDevelopment() const {
  const UnitManager* units = UnitManager::Instance();
  const FloorHolder* target = _highestFloorBeforeElevator.get();
  if (!units || !target) return;
  const int t = NumberOf(target);
  Unit* hero = _hero.get();
  // Dying units leave the list, so the sweep walks a copy.
  const std::vector<Ref<Unit>> all = units->AllUnits();
  for (const Ref<Unit>& unit : all) {
    // Damage to one unit may remove another from the scene, so each reference is tested when its
    // turn comes.
    if (!unit || unit->IsHero() || !unit->IsAlive()) continue;
    // Matches the floors that ShouldOpen counts: for target 6, units on 4 to 6 are hit and the
    // rest are left alone.
    if (unit->Floor() < t - 2 || unit->Floor() > t) continue;
    if (Health* health = unit->GetHealth()) {
      Damage damage(hero, 200.0f, DamageType::OutOfBounds);
      health->TakeDamage(damage);
    }
  }
}

// Runs before the guard in Update, so each line has to cope with missing floors, elevator and
// spawner. A missing spawner or custom game reads as True because it blocks nothing, while a
// missing floor reads as False.
std::string ElevatorController::DebugText() const {
  const FloorHolder* current = _currentFloor.get();
  const FloorHolder* target = _highestFloorBeforeElevator.get();
  const Elevator* elevator = target ? target->GetElevator() : nullptr;
  const DelayedSpawnEnemies* spawner = elevator ? elevator->DelayedEnemies() : nullptr;
  const float height = current ? current->Height() : Floors::kHeight;
  std::string s = "SHOULD THE ELEVATOR OPEN???";
  auto line = [&s](const char* what, bool value) { s += std::string("\n") + what + ": " + Truth(value); };
  line("target has an elevator", elevator != nullptr);
  line("no promotion door active", !AnyPromotionDoorsActive());
  line("target has an elevator up", target && target->HasElevatorUp());
  line("target elevator's spawner finished", !spawner || spawner->HasFinished());
  line("time past the delay", Time::time() > _delayOpenElevatorUntil);
  line("current floor's spawners finished", current && current->HaveAllDelayedEnemiesSpawned());
  const CustomGameManager* custom = CustomGameManager::Instance();
  line("custom floor complete", !custom || custom->IsCurrentFloorComplete());
  line("no others on the current floor", current && Others(NumberOf(current), height) == 0);
  line("no others on the target floor", target && Others(NumberOf(target), height) == 0);
  return s;
}
