/*
 * Turns experience points into promotions and picks which promotion door or level-exit elevator
 * opens. AddExperience scales and caps the points and, on a full bar, activates the door level
 * with the hero; EnterPromotionDoor then empties the bar and opens the menu, and UnPauseUpgrade
 * raises the maximum and closes the menu. Doors and elevators must be registered before the
 * searches can find them. An active door or an opened level exit keeps a full bar from opening
 * another door. _wasLastPromotionFromExperience tells UnPauseUpgrade that the promotion came
 * through a door.
 */
#include "progression/Experience.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "building/CustomGameData.h"
#include "building/CustomGameManager.h"
#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "presentation/CameraManager.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/PromotionDoor.h"

CO_REGISTER(Experience, SingletonBehaviour<Experience>) {}

void Experience::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_nextScene", _nextScene);
  v.Field("_canActivatePromotionDoor", _canActivatePromotionDoor);
  v.Field("xpPoints", xpPoints);
  v.Field("xpBar", xpBar);
  v.Field("xpBarBack", xpBarBack);
  v.Field("xpBarFill", xpBarFill);
  v.Field("glowMaterial", glowMaterial);
  v.Field("glowBrightMaterial", glowBrightMaterial);
  v.Field("upgradeScreen", upgradeScreen);
  v.Field("maxXPPoints", maxXPPoints);
  v.Field("textXp", textXp);
}

// The original colours and the bar's position must be captured here, since Update overwrites the
// colours every frame and SetPosXpBar moves the bar relative to the stored position. Without a run
// state the points and maximum keep their field values.
void Experience::Start() {
  if (upgradeScreen) upgradeScreen->SetActive(false);
  if (const GameState* state = GameProgressManager::CurrentGameState()) {
    xpPoints = state->xpPoints;
    maxXPPoints = state->maxXPPoints;
  }
  if (xpBarBack) _originalXPBarBackColor = xpBarBack->color();
  if (const RectTransform* rt = xpBarBack ? xpBarBack->GetComponent<RectTransform>() : nullptr)
    _xpBarHome = rt->anchoredPosition();
  if (xpBarFill) _originalXPBarFillColor = xpBarFill->color();
  // A company that promotes per floor has no experience.
  if (const CustomGameManager* custom = CustomGameManager::Instance();
      custom && custom->LoadedGame().promotionType != CustomGamePromotionType::Experience) {
    _xpGainDisabled = true;
    if (xpBarBack) xpBarBack->SetEnabled(false);
    if (xpBarFill) xpBarFill->SetEnabled(false);
  }
  DataManager::SetPromotionLevel(DataManager::PromotionLevel());
}

bool Experience::HasDoubleXPModifier() const { return Time::time() < doubleXPUntilTime || numberOfDoubleXPDeaths > 0; }

// Colours and materials are derived anew each frame, so the glow ends by itself when the time runs
// out or the last doubled kill is used.
void Experience::Update() {
  const bool glowing = HasDoubleXPModifier();
  if (Image* back = xpBarBack.get()) {
    back->SetColor(glowing ? Color(0.3f, 0.1f, 0.04f, 1) : _originalXPBarBackColor);
    back->material = glowing ? glowMaterial : nullptr;
  }
  if (Image* fill = xpBarFill.get()) {
    fill->SetColor(glowing ? Color(1, 0.8f, 0.3f, 1) : _originalXPBarFillColor);
    fill->material = glowing ? glowBrightMaterial : nullptr;
  }
}

// `fill` is the share of the full width: 5 of 20 points scales the bar to 0.25. The running tween
// is killed first, otherwise two tweens would write the same scale.
void Experience::TweenBar(float fill) {
  Transform* bar = xpBar.get();
  if (!bar) return;
  if (_barTween) _barTween->Kill();
  _barTween = Tweens::Scale(bar, Vector3(fill, 1, 0), 0.5f);
}

void Experience::SetUIXp(int i) {
  if (textXp) textXp->SetText("LV " + std::to_string(i));
}

void Experience::SetPosXpBar(bool on) {
  if (!xpBarBack) return;
  // An interface bar is placed by its layout, which would undo a plain move: it steps down by the
  // same 180 units from where the layout put it.
  if (RectTransform* rt = xpBarBack->GetComponent<RectTransform>()) {
    // Measured from the stored home, not the current position, so repeating a call doesn't move
    // the bar twice.
    rt->SetAnchoredPosition(_xpBarHome - Vector2(0.0f, on ? 180.0f : 0.0f));
    return;
  }
  xpBarBack->transform()->SetLocalPosition(on ? Vector3(55, 285, 0) : Vector3(55, 465, 0));
}

// The bonuses build on each other: 6 points with a doubled kill, a running double time and basic
// training become 12, then 24, then 24 + 8 = 32.
void Experience::AddExperience(int points) {
  if (_xpGainDisabled) return;
  // Only a real gain uses up a doubled kill; zero or negative points leave the counter alone.
  if (points > 0 && numberOfDoubleXPDeaths > 0) {
    numberOfDoubleXPDeaths -= 1;
    points *= 2;
  }
  if (points > 0 && Time::time() < doubleXPUntilTime) points *= 2;
  if (const PassiveManager* passives = PassiveManager::Instance(); passives && passives->HasBasicTraining())
    points += points / 3;
  // Points above the maximum are dropped: 18 + 5 of 20 ends at 20. The bar then stays full, so a
  // later gain on another floor can still open a door.
  xpPoints = std::min(xpPoints + points, maxXPPoints);
  Debug::LogDebug("experience " + std::to_string(xpPoints) + " of " + std::to_string(maxXPPoints));
  TweenBar(Mathf::Clamp01(static_cast<float>(xpPoints) / static_cast<float>(maxXPPoints)));

  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  const LevelGenerator* generator = LevelGenerator::Instance();
  // With no hero left (after a death) there is no floor to open a door on.
  const FloorHolder* floor = hero && generator ? generator->GetFloor(hero->Floor()) : nullptr;
  if (!floor || !floor->CanRevealPromotionDoor() || xpPoints < maxXPPoints || !_canActivatePromotionDoor ||
      AnyPromotionDoorsActive() || IsLevelExitActive())
    return;
  // Counted before the door is looked up: a full bar on a floor without a door counts again at
  // every further gain.
  if (auto* promotion = PlayerPromotion::Instance())
    promotion->SetPromotionDoorLevel(promotion->PromotionDoorLevel() + 1);
  RevealPromotionDoor();
}

void Experience::RevealPromotionDoor() {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!hero) return;
  const float y = hero->Position().y;
  PromotionDoor* found = nullptr;
  // A door matches when the hero is less than 4 units above it: a door at 8 serves a hero at 9 but
  // not one at 12. Both limits are exclusive, and the first registered match wins.
  for (const Ref<PromotionDoor>& door : _promotionDoors) {
    if (!door) continue;
    const float p = door->transform()->position().y;
    if (p < y && y < p + 4.0f) {
      found = door.get();
      break;
    }
  }
  RevealPromotionDoor(found);
}

// Refusing a door that is already listed keeps it from being activated twice and its opening time
// from being reset.
void Experience::RevealPromotionDoor(PromotionDoor* promotionDoor) {
  if (!promotionDoor) return;
  for (const Ref<PromotionDoor>& active : _activePromotionDoors)
    if (active.get() == promotionDoor) return;
  promotionDoor->Activate();
  Debug::LogDebug("promotion door opens at x " + TextForm::Float(promotionDoor->transform()->position().x));
  _activePromotionDoors.emplace_back(promotionDoor);
  _lastPromotionDoorOpenedTime = Time::time();
}

void Experience::RegisterPromotionDoor(PromotionDoor* door) { _promotionDoors.emplace_back(door); }

void Experience::RegisterElevator(Elevator* elevator) { _elevators.emplace_back(elevator); }

// A door without a floor holder is placed by its height instead.
int Experience::PromotionDoorFloor() const {
  for (const Ref<PromotionDoor>& door : _activePromotionDoors) {
    if (!door) continue;
    if (const ::FloorHolder* floor = door->FloorHolder()) return floor->FloorNumber();
    return Floors::OfHeight(door->transform()->position().y);
  }
  return -1;
}

void Experience::EnterPromotionDoor(PromotionDoor* promotionDoor) {
  // Must be read before the door is erased below, as that may empty the list.
  if (AnyPromotionDoorsActive()) _wasLastPromotionFromExperience = true;
  ReceivePromotion(true);
  // Empty references go too: AnyPromotionDoorsActive counts entries without checking them, so a
  // leftover would keep AddExperience from opening another door.
  _activePromotionDoors.erase(
      std::remove_if(_activePromotionDoors.begin(), _activePromotionDoors.end(),
                     [promotionDoor](const Ref<PromotionDoor>& d) { return !d || d.get() == promotionDoor; }),
      _activePromotionDoors.end());
  // Raising the camera one floor belongs to the menu camera, which comes with the floor-following
  // camera.
}

// The open menu is checked before anything changes, so a promotion arriving meanwhile is dropped
// whole, not queued.
void Experience::ReceivePromotion(bool reduceXP) {
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  if (menu && menu->IsMenuOpen()) return;
  if (reduceXP) {
    xpPoints = 0;
    DataManager::SetPromotionLevel(DataManager::PromotionLevel() + 1);
  }
  // The menu sees the promotion level before this promotion is counted.
  if (menu) menu->ToggleMenu(true);
  _lastPromotionTime = Time::time();
  if (auto* promotion = PlayerPromotion::Instance()) promotion->SetPromotionLevel(promotion->PromotionLevel() + 1);
  PlayerPromotion::overallPromotionLevel += 1;
}

// The maximum grows before the wait and the bar is animated after it, so the bar shows the new
// ratio. A promotion that didn't come through a door keeps its points and maximum.
Routine Experience::UnPauseUpgrade() {
  if (_wasLastPromotionFromExperience) IncreaseMaxXP();
  co_yield WaitForSecondsRealtime{0.25f};
  if (auto* menu = PauseMenuContoller::Instance()) menu->ToggleMenu(false);
  TweenBar(static_cast<float>(xpPoints) / static_cast<float>(maxXPPoints));
  if (auto* promotion = PlayerPromotion::Instance()) promotion->SavePlayerPromotion();
  _wasLastPromotionFromExperience = false;
}

void Experience::CloseActivePromotionDoors() {
  for (const Ref<PromotionDoor>& door : _activePromotionDoors)
    if (door) door->CloseDoor();
  _activePromotionDoors.clear();
}

// Two players add 20 below level 20 and 40 from there on, so a maximum of 20 becomes 40 or 60.
// Emptying the bar again discards points gained since the door was entered.
void Experience::IncreaseMaxXP() {
  xpPoints = 0;
  const PlayerManager* players = PlayerManager::Instance();
  const int count = players ? players->totalPlayers : 1;
  maxXPPoints += count * (DataManager::CurrentLevel() < 20 ? 10 : 20);
}

void Experience::DoubleXPUntil(float time) {
  // The later end wins: with 90 stored, a call with 60 leaves 90.
  doubleXPUntilTime = std::max(doubleXPUntilTime, time);
  Debug::Log("Get double experience until " + TextForm::Float(time) + " from " + TextForm::Float(Time::time()));
}

void Experience::RevealLevelExit() {
  const Camera* camera = Camera::main();
  Vector3 from = camera ? camera->transform()->position() : Vector3::zero;
  from.z = 0.0f;
  Elevator* nearest = nullptr;
  // Also the search radius: an elevator 1000 units away or farther isn't considered.
  float best = 1000.0f;
  for (const Ref<Elevator>& ref : _elevators) {
    if (!ref) continue;
    const float d = Vector3::Distance(ref->transform()->position() - Vector3(0, 1.5f, 0), from);
    if (d < best) {
      best = d;
      nearest = ref.get();
    }
  }
  if (!nearest) {
    Debug::LogError("no elevator to open as the level exit");
    return;
  }
  nearest->OpenLevelEndElevator(_nextScene);
  _levelExitElevator = Ref<Elevator>(nearest);
}

PromotionDoor* Experience::CalculateNextPromotionDoor(Vector3 playerPos) {
  const UnitManager* units = UnitManager::Instance();
  const LevelGenerator* generator = LevelGenerator::Instance();
  const CameraManager* view = CameraManager::Instance();
  // The floor comes from the heroes' centre, with playerPos as the fallback; the distance checks
  // below use playerPos itself. Floors are 4 units high, so a height of 9 gives floor 2.
  const std::optional<Vector3> centre = units ? units->FindHeroCenter() : std::nullopt;
  const int f = Mathf::FloorToInt(centre.value_or(playerPos).y * 0.25f);
  const FloorHolder* e = generator ? generator->GetHighestFloorBeforeElevator(f) : nullptr;
  const float viewTop = view ? view->MaxY() + 1.0f : INFINITY;
  float top = e ? std::min(e->transform()->position().y + e->Height(), viewTop) : viewTop;

  std::vector<PromotionDoor*> candidates;
  const auto collect = [&] {
    candidates.clear();
    for (const Ref<PromotionDoor>& door : _promotionDoors) {
      if (!door) continue;
      const float y = door->transform()->position().y;
      // The 0.2 admits a door set slightly under its floor line: for floor 2 a door at 7.9 still
      // counts, as 8.1 / 4 = 2.025.
      if (y < top && static_cast<float>(f) <= (y + 0.2f) * 0.25f) candidates.push_back(door.get());
    }
  };
  collect();
  if (candidates.empty() && e) {
    for (const Ref<PromotionDoor>& door : _promotionDoors)
      if (door && door->IsInFloor(e)) candidates.push_back(door.get());
  }
  // Raises the upper limit floor by floor, by 40 units at most. The lower bound stays, so this
  // loop adds no door from below the heroes' floor.
  for (int morePossible = 10; candidates.empty() && morePossible > 0;) {
    top += 4.0f;
    collect();
    morePossible -= 1;
    Debug::Log("possibleDoors " + std::to_string(candidates.size()) + " morePossible left " +
               std::to_string(morePossible));
  }

  PromotionDoor* chosen = nullptr;
  // A refused door uses up a try as well. The last door is barred until n = 5 and the one before
  // it until n = 9, so a lone candidate that was also the last choice is still accepted in the
  // end.
  for (int n = 40; n > 0 && !chosen && !candidates.empty(); n--) {
    PromotionDoor* door = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    if (door == _lastPromotionDoor.get() && n >= 6) continue;
    if (door == _previousToLastPromotionDoor.get() && n > 9) continue;
    const Vector3 p = door->transform()->position();
    const float dy = std::fabs(p.y + 0.7f - playerPos.y);
    const float dx = std::fabs(p.x - playerPos.x);
    // Early tries want a door well above or below; later ones settle for nearer, never right beside.
    const bool notTooFar = n < 33 || dy < 11.0f;
    // The height difference must exceed 6 down to n = 28 and 3 down to n = 20, after which none is
    // needed. The test for a door right beside the player applies down to n = 15; from 14 on even
    // such a door will do.
    const bool notTooNear = dy > 6.0f || (n < 28 && (n < 20 || dy > 3.0f));
    const bool notBeside = !(n > 14 && dx <= 5.0f && dy <= 3.0f);
    if (notTooFar && notTooNear && notBeside) chosen = door;
  }
  if (chosen) {
    // Shifted in this order, or both references would name the new door.
    _previousToLastPromotionDoor = _lastPromotionDoor;
    _lastPromotionDoor = Ref<PromotionDoor>(chosen);
    return chosen;
  }
  if (!candidates.empty()) return candidates.front();
  // Without candidates the first live door is returned, and it isn't remembered as a choice.
  for (const Ref<PromotionDoor>& door : _promotionDoors)
    if (door) return door.get();
  return nullptr;
}
