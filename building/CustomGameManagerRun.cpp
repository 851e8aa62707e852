// The custom-game run: the loaded company's floors, their waves and promotions, and the victory.
#include <algorithm>
#include <cmath>
#include <limits>

#include "building/BonusPresentSpawnPoint.h"
#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/EnemyType.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "building/PresentSpawner.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "core/debug/DebugLabel.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/VictoryScreen.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/GameProgressManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/PromotionDoor.h"

// Loads the company named by saveToLoad and prepares the run. On failure _hasLoadedGame stays
// false, and OnNextFloorEntered then ignores each arrival.
void CustomGameManager::Awake() {
  Super::Awake();
  // A second manager stops here with _ownsCustomRun still false, so destroying it does not end the
  // run of the real one.
  if (Instance() != this) return;
  if (saveToLoad.empty()) {
    Debug::LogError("No save name specified. Nothing to load. I have no purpose.");
    return;
  }
  std::optional<CustomGameData> loaded = LoadCustomGameData(saveToLoad);
  if (!loaded) {
    Debug::LogError("custom game " + saveToLoad + " could not be loaded; nothing is played");
    return;
  }
  _customGameData = std::move(*loaded);
  _hasLoadedGame = true;
  // The company's own run: it starts at level 0 and leaves the touch run's saved keys alone.
  DataManager::BeginCustomRun();
  // Remembers that BeginCustomRun was called, so that OnDestroy makes the matching EndCustomRun
  // call exactly when it is due.
  _ownsCustomRun = true;
  if (auto* progress = GameProgressManager::Instance()) progress->InitProgress(_customGameData);
  // At 4 units per floor, 5 floors give 20. PlaceRoofAndClouds falls back on it when the top floor
  // is not available.
  _minRooftopHeight = static_cast<float>(_customGameData.floors.size()) * 4.0f;
  Debug::Log("There are " + std::to_string(_customGameData.floors.size()) +
             " floors, so min roof height = " + std::to_string(_minRooftopHeight));
  if (Transform* clouds = _cloudContainer.get()) {
    float low = std::numeric_limits<float>::max();
    // lowest() is the most negative float, whereas min() would be a tiny positive one and give a
    // wrong result for clouds below zero.
    float high = std::numeric_limits<float>::lowest();
    for (int i = 0; i < clouds->childCount(); i++) {
      Transform* c = clouds->GetChild(i);
      _clouds.emplace_back(c);
      low = std::min(low, c->position().y);
      high = std::max(high, c->position().y);
    }
    // The shift is the vertical spread of the clouds: heights of 10, 30 and 50 give 40. A single
    // cloud gives 0, which turns the shifting off.
    if (!_clouds.empty()) _cloudShiftOffset = high - low;
  }
}

void CustomGameManager::OnDestroy() {
  if (_ownsCustomRun) DataManager::EndCustomRun();
  Super::OnDestroy();
}

EnemyType* CustomGameManager::GetEnemyTypeByName(const std::string& name) { return EnemyType::Find(name); }

// Having no current floor counts as complete, as is the case before the first arrival.
bool CustomGameManager::IsCurrentFloorComplete() const { return !_currentFloor || _currentFloor->IsComplete(); }

// Moves the run on by one floor and starts its waves. The index begins at -1, so the first arrival
// makes it 0.
void CustomGameManager::OnNextFloorEntered() {
  if (!_hasLoadedGame) return;
  const LevelGenerator* generator = LevelGenerator::Instance();
  if (!generator) return;
  // Raised only after both early returns, so an arrival that cannot be handled does not use up a
  // floor.
  _currentFloorIndex += 1;
  // The generator's list is one ahead of the company's floors: company floor 0 is generated floor
  // 1.
  FloorHolder* holder = generator->GetFloorByIndex(_currentFloorIndex + 1);
  _currentFloor = Ref<CustomGameFloor>(holder ? holder->GetCustomGameFloor() : nullptr);
  Debug::Log("Player has entered floor " + std::to_string(_currentFloorIndex));
  // Both conditions matter: the generated floor may lack a CustomGameFloor, and the index may have
  // run past the company's last floor. Only the former, within the list, is reported as an error.
  if (_currentFloor && static_cast<size_t>(_currentFloorIndex) < _customGameData.floors.size())
    _currentFloor->SetupWavesAndStartSpawning(_customGameData.floors[static_cast<size_t>(_currentFloorIndex)]);
  else if (static_cast<size_t>(_currentFloorIndex) < _customGameData.floors.size())
    Debug::LogError("generated floor " + std::to_string(_currentFloorIndex + 1) + " is no custom floor");
  PlaceRoofAndClouds();
}

void CustomGameManager::PlaceRoofAndClouds() {
  const LevelGenerator* generator = LevelGenerator::Instance();
  if (!generator || generator->Floors().empty()) return;
  // The roof sits on the top of the building (the top floor's base plus its height).
  if (Transform* roof = _rooftopEnvironmentContainer.get()) {
    const FloorHolder* top = generator->Floors().back().get();
    // If the top entry is empty, the height comes from the company's floor count plus 4: 5 floors
    // put the roof at 24.
    const float y = top ? top->BaseY() + top->Height() : _minRooftopHeight + 4.0f;
    roof->SetPosition(Vector3(0.0f, y, 0.0f));
  }
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  // With a spread of 0 the shift below would move nothing.
  if (!hero || _cloudShiftOffset <= 0.0f) return;
  for (const Ref<Transform>& cloud : _clouds) {
    // Clouds 20 or more below the hero are lifted by one spread so they appear ahead again. With
    // the hero at 45 and a spread of 40, a cloud at 10 goes to 50, while one at 30 stays.
    if (!cloud || cloud->position().y > hero->Position().y - 20.0f) continue;
    Vector3 p = cloud->position();
    p.y += _cloudShiftOffset;
    cloud->SetPosition(p);
  }
}

// Called from the floor's CheckComplete. The last floor leads to the victory; other floors may
// lead to promotions.
void CustomGameManager::OnFloorCompleted() {
  Debug::Log("Floor " + std::to_string(_currentFloorIndex) + " complete!");
  const LevelGenerator* generator = LevelGenerator::Instance();
  const int generated = generator ? static_cast<int>(generator->Floors().size()) : 0;
  // The current floor is entry _currentFloorIndex + 1 of the generated list, so a list of
  // _currentFloorIndex + 2 entries ends with it. At index 4 that means 6 generated floors.
  if (generated == _currentFloorIndex + 2) {
    if (const UnitManager* units = UnitManager::Instance())
      if (Unit* hero = units->GetHero()) {
        // The hero is protected before the victory starts, so a late hit cannot spoil it.
        if (CharacterMovement* movement = hero->Movement()) movement->SetStunInvulnerabilityTime(10000.0f);
        if (Health* health = hero->GetHealth()) health->SetInvulnerable(10000.0f);
      }
    if (GameObject* placeholder = _victoryPlaceholder.get()) placeholder->SetActive(true);
    // An empty message leaves the text already set in the scene.
    if (_victoryMessageText && !_customGameData.victoryMessage.empty())
      _victoryMessageText->SetText(_customGameData.victoryMessage);
    if (auto* victory = VictoryScreen::Instance()) victory->StartVictory();
    else Debug::LogError("no victory screen in this scene");
    // No promotions are handed out after the last floor.
    return;
  }
  if (_customGameData.promotionType != CustomGamePromotionType::Floor) return;
  // Fractions carry over between floors. A counter of 1.5 raises the door level by 1, and the
  // routine hands out one promotion and leaves 0.5 for the next floor.
  _promotionCounter += _customGameData.promotionsPerFloor;
  if (auto* promotion = PlayerPromotion::Instance())
    promotion->SetPromotionDoorLevel(promotion->PromotionDoorLevel() + static_cast<int>(_promotionCounter));
  // Set before the routine starts, so HasFinishedGivingPromotions is false from this moment on.
  _givingPromotions = true;
  _givePromotionsRoutine = Routines::Start(GivePromotionsRoutine(), this);
}

namespace {
int CareerPromotionLevel() {
  const PlayerPromotion* promotion = PlayerPromotion::Instance();
  return promotion ? promotion->PromotionLevel() : 0;
}

bool PromotionMenuOpen() {
  const PauseMenuContoller* menu = PauseMenuContoller::Instance();
  return menu && menu->IsMenuOpen();
}
}  // namespace

// Hands out one promotion per whole point of _promotionCounter, first at the floor's doors and
// then as presents at its markers. Each hand-out takes one of the available places, and the places
// are renewed once the player has collected the round.
Routine CustomGameManager::GivePromotionsRoutine() {
  const int doorLevel = PlayerPromotion::Instance() ? PlayerPromotion::Instance()->PromotionDoorLevel() : 0;
  Debug::Log("Giving promotions (routine)... _promotionCounter = " + std::to_string(_promotionCounter) +
             "... current promotionDoorLevel = " + std::to_string(doorLevel));
  // Held as Refs and tested on each pass, because the routine runs over many frames.
  std::vector<Ref<PromotionDoor>> doors;
  std::vector<Ref<BonusPresentSpawnPoint>> points;
  if (CustomGameFloor* floor = _currentFloor.get()) {
    for (PromotionDoor* d : floor->gameObject()->GetComponentsInChildren<PromotionDoor>(true)) doors.emplace_back(d);
    for (BonusPresentSpawnPoint* p : floor->gameObject()->GetComponentsInChildren<BonusPresentSpawnPoint>(true))
      points.emplace_back(p);
  }
  // Read before anything is handed out, so that later levels minus this one give the number
  // collected.
  const int startingLevel = CareerPromotionLevel();
  const int total = static_cast<int>(doors.size() + points.size());
  int available = total;
  int lastCollected = 0;
  if (!points.empty()) {
    // This present is an extra: it takes nothing from _promotionCounter and uses up no place.
    if (auto* presents = PresentSpawner::Instance())
      presents->SpawnPresentAtEndOfFloor(
          points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].get(), _currentFloorIndex);
    co_yield WaitForSecondsRealtime{0.5f};
  }
  while (_promotionCounter >= 1.0f) {
    // Besides giving the promotion directly, this branch keeps total at 0 from reaching the
    // remainder below, which would divide by zero.
    if (total == 0) {
      // No door and no marker to hand it out at: the promotion is given as if a door was used.
      Debug::LogWarning("floor " + std::to_string(_currentFloorIndex) +
                        " has no promotion door or present marker: a promotion is given directly");
      while (PromotionMenuOpen()) co_yield nullptr;
      // The menu is waited for both before and after, so one promotion is dealt with before the
      // next is given.
      if (auto* xp = Experience::Instance()) xp->ReceivePromotion(false);
      _promotionCounter -= 1.0f;
      co_yield WaitForSecondsRealtime{0.5f};
      while (PromotionMenuOpen()) co_yield nullptr;
      continue;
    }
    // Taken once per pass, before the waits below, so a promotion collected during those waits is
    // counted in the next pass.
    const int collected = CareerPromotionLevel() - startingLevel;
    for (const Ref<PromotionDoor>& door : doors) {
      // The counter is tested for every door because it falls inside the loop. Doors already open
      // or opening are passed over and cost nothing.
      if (available <= 0 || _promotionCounter < 1.0f || !door || door->IsOpen() || door->IsOpening()) continue;
      if (auto* xp = Experience::Instance()) xp->RevealPromotionDoor(door.get());
      _promotionCounter -= 1.0f;
      available -= 1;
      co_yield WaitForSecondsRealtime{0.5f};
    }
    for (const Ref<BonusPresentSpawnPoint>& point : points) {
      // With a counter of 2, one closed door and two markers, the door and the first marker are
      // served and the second is skipped.
      if (available <= 0 || _promotionCounter < 1.0f || !point) continue;
      if (auto* presents = PresentSpawner::Instance()) presents->SpawnPromotionPresentForCustomGame(point.get());
      _promotionCounter -= 1.0f;
      available -= 1;
      co_yield WaitForSecondsRealtime{0.5f};
    }
    // With two markers and a counter of 5, two are handed out, and the places return when
    // collected reaches 2. The comparison with lastCollected stops a second renewal while
    // collected still stands at 2, and stops one at the start, when it is 0.
    if (available == 0 && collected != lastCollected && collected % total == 0) available = total;
    lastCollected = collected;
    co_yield nullptr;
  }
  // Reached when less than one whole promotion is left to hand out; the last ones may still be
  // waiting to be collected.
  _givingPromotions = false;
}

void CustomGameManager::Update() {
  if (!_debugWaves || !_currentFloor) return;
  DebugLabel::Draw("Floor # " + std::to_string(_currentFloorIndex) + "\n" + _currentFloor->GetWaveDebugInfo());
}
