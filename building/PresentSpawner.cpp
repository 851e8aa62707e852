/*
 * Decides when a present appears, where it lands and what it holds. Update watches the promotion
 * door level and calls SpawnPresent when one is due; that picks a spawn point, then a kind
 * weighted by what the heroes lack, and Drop creates the object. The other two spawn methods get
 * their point from the caller. The last point and last prefab are remembered to steer the next
 * choice elsewhere, so a point must be picked before _lastSpawnPoint is overwritten.
 */
#include "building/PresentSpawner.h"

#include "building/BonusPresent.h"
#include "building/BonusPresentSpawnPoint.h"
#include "building/CustomGameManager.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/Experience.h"
#include "progression/MoveManager.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(PresentSpawner, SingletonBehaviour<PresentSpawner>) {}

void PresentSpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_presentSpawnPoints", _presentSpawnPoints);
  v.Field("_promotionPresentPrefab", _promotionPresentPrefab);
  v.Field("_purgePresentPrefab", _purgePresentPrefab);
  v.Field("_swapPresentPrefab", _swapPresentPrefab);
  v.Field("_healthPresentPrefab", _healthPresentPrefab);
  v.Field("_ammoPresentPrefab", _ammoPresentPrefab);
  v.Field("_trapPresentPrefab", _trapPresentPrefab);
  v.Field("_xpPresentPrefab", _xpPresentPrefab);
  v.Field("_spawnDelay", _spawnDelay);
}

namespace {
// Returns the squared distance, which is enough to rank candidates but must not be compared with a
// length in units.
float DistanceXY(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}
}  // namespace

// The scrounger passive doubles the presents; the passive cards do not offer it yet.
bool PresentSpawner::SomePlayerScrounges() {
  const PassiveManager* passives = PassiveManager::Instance();
  return passives && passives->IsAScrounger();
}

bool PresentSpawner::IsPresentDue(int level, int lastLevel) {
  // Odd levels are due, and above 8 so are those one past a multiple of 3: 7, 9, 10, 11, 13, 15,
  // 16. The first test stops a level from being served twice.
  return level > lastLevel && (level % 2 == 1 || (level > 8 && level % 3 == 1));
}

void PresentSpawner::Update() {
  if (_spawnDelay > 0.0f) {
    _spawnDelay -= Time::deltaTime();
    return;
  }
  const PlayerPromotion* promotion = PlayerPromotion::Instance();
  if (!promotion) return;
  const int level = promotion->PromotionDoorLevel();
  if (!IsPresentDue(level, _lastPromotionToSpawnPresentOn)) return;
  const Experience* experience = Experience::Instance();
  // The level stays unmarked during these 1.5 seconds, so it is tried again on later frames.
  if (experience && Time::time() - experience->LastPromotionDoorOpenedTime() <= 1.5f) return;
  // On an even count a scrounger's level is left unmarked, so it is due again after a second.
  // SpawnPresent raises the count, so the second pass finds it odd and marks the level. The count
  // must therefore be read before that call.
  if (SomePlayerScrounges() && _spawnPresentCount % 2 == 0) _spawnDelay = 1.0f;
  else _lastPromotionToSpawnPresentOn = level;
  SpawnPresent(nullptr, false);
}

void PresentSpawner::RegisterPresentSpawnPoint(BonusPresentSpawnPoint* spawnPoint) {
  // Entries are never removed, so the searches skip refs that have become empty.
  if (spawnPoint) _presentSpawnPoints.emplace_back(spawnPoint);
}

GameObject* PresentSpawner::Prefab(PresentKind kind) const {
  switch (kind) {
    case PresentKind::Promotion: return _promotionPresentPrefab.get();
    case PresentKind::Purge: return _purgePresentPrefab.get();
    case PresentKind::Swap: return _swapPresentPrefab.get();
    case PresentKind::Health: return _healthPresentPrefab.get();
    case PresentKind::Ammo: return _ammoPresentPrefab.get();
    case PresentKind::Trap: return _trapPresentPrefab.get();
    case PresentKind::Xp: return _xpPresentPrefab.get();
    case PresentKind::None: break;
  }
  return nullptr;
}

PresentKind PresentSpawner::KindOf(const GameObject* prefab) const {
  // Without this check a null prefab would match the first kind whose prefab is not set.
  if (!prefab) return PresentKind::None;
  for (PresentKind k : {PresentKind::Promotion, PresentKind::Purge, PresentKind::Swap, PresentKind::Health,
                        PresentKind::Ammo, PresentKind::Trap, PresentKind::Xp})
    if (Prefab(k) == prefab) return k;
  return PresentKind::None;
}

// Lists the kinds worth giving with their relative weights, leaving out the kind given last. The
// weights need not add up to 1, since Draw divides by their total.
PresentSpawner::WeightedKinds PresentSpawner::Weights(const PresentNeeds& n) {
  WeightedKinds list;
  const bool promotionFloor = !n.floorGiven || n.floorSpawnsPromotions;
  if (promotionFloor && n.last != PresentKind::Promotion) list.emplace_back(PresentKind::Promotion, 0.25f);
  if (n.last != PresentKind::Health) {
    if (n.heroSeriouslyHurt) list.emplace_back(PresentKind::Health, 0.5f);
    else if (n.heroHurt) list.emplace_back(PresentKind::Health, 0.25f);
  }
  if (n.last != PresentKind::Ammo && n.moveLacksAmmo) list.emplace_back(PresentKind::Ammo, 1.0f);
  // On a promotion floor this is reached only when the last present was a promotion and the heroes
  // need nothing. With an elevator the weights 1.5, 0.75 and 0.25 then make 60, 30 and 10 percent.
  if (list.empty()) {
    if (promotionFloor) {
      if (n.floorGiven && n.floorHasElevator) list.emplace_back(PresentKind::Trap, 1.5f);
      list.emplace_back(PresentKind::Xp, 0.75f);
      list.emplace_back(PresentKind::Promotion, 0.25f);
    } else {
      list.emplace_back(PresentKind::Health, 2.0f);
    }
  }
  // Runs after the fallback, so a list that held only a promotion ends up empty and no present is
  // chosen.
  if (n.promotionsPerFloor) std::erase_if(list, [](const auto& e) { return e.first == PresentKind::Promotion; });
  return list;
}

PresentKind PresentSpawner::Draw(const WeightedKinds& kinds, float r) {
  float total = 0.0f;
  for (const auto& k : kinds) total += k.second;
  if (kinds.empty() || total <= 0.0f) return PresentKind::None;
  float sum = 0.0f;
  for (const auto& k : kinds) {
    sum += k.second / total;
    if (sum > r) return k.first;
  }
  // Rounding may leave the sum a hair under r = 1.
  return kinds.back().first;
}

// Gathers the needs and draws from them. A missing manager leaves its needs at their defaults, and
// a null floor counts as one that spawns promotions.
GameObject* PresentSpawner::ChoosePresent(FloorHolder* floor) const {
  PresentNeeds needs;
  needs.floorGiven = floor != nullptr;
  needs.floorSpawnsPromotions = !floor || floor->CanSpawnPromotionPresents();
  needs.floorHasElevator = floor && floor->GetElevator();
  needs.last = KindOf(_lastPresentPrefab.get());
  if (const UnitManager* units = UnitManager::Instance()) {
    needs.heroSeriouslyHurt = units->IsHeroSeriouslyHurt();
    needs.heroHurt = units->IsHeroHurt();
  }
  if (const MoveManager* moves = MoveManager::Instance()) needs.moveLacksAmmo = moves->HasMissingAmmo();
  if (const CustomGameManager* custom = CustomGameManager::Instance())
    needs.promotionsPerFloor = custom->LoadedGame().promotionType == CustomGamePromotionType::Floor;
  return Prefab(Draw(Weights(needs), Random::value()));
}

BonusPresentSpawnPoint* PresentSpawner::FirstSpawnPoint() const {
  for (const Ref<BonusPresentSpawnPoint>& p : _presentSpawnPoints)
    if (p) return p.get();
  return nullptr;
}

// Picks the registered point furthest from the heroes, between their floor and the highest floor
// before an elevator. Without an enabled generator, units or such a floor it returns null, and
// SpawnPresent then drops nothing.
BonusPresentSpawnPoint* PresentSpawner::FurthestSpawnPoint() const {
  const LevelGenerator* generator = LevelGenerator::Instance();
  if (!generator || !generator->enabled()) return nullptr;
  const UnitManager* units = UnitManager::Instance();
  if (!units) return nullptr;
  const Vector3 centre = units->GetHeroCenter();
  // One floor is taken as 4 units, so a height of 9.5 is floor 2. The points below are converted
  // the same way to stay comparable.
  const int heroFloor = static_cast<int>(centre.y * 0.25f);
  const FloorHolder* top = generator->GetHighestFloorBeforeElevator(heroFloor);
  if (!top) return nullptr;
  const float ceiling = top->BaseY() + top->Height() - 0.25f;
  const Camera* camera = Camera::main();
  BonusPresentSpawnPoint* best = nullptr;
  // Squared distances are never negative, so starting at -1 lets even a point right on the heroes
  // win.
  float furthest = -1.0f;
  for (const Ref<BonusPresentSpawnPoint>& p : _presentSpawnPoints) {
    if (!p || p == _lastSpawnPoint) continue;
    const Vector3 at = p->transform()->position();
    if (at.y > ceiling || static_cast<int>(at.y * 0.25f) < heroFloor) continue;
    // Leaves out points 6.5 or more above the camera; without a camera this limit is dropped.
    if (camera && at.y >= camera->transform()->position().y + 6.5f) continue;
    const float d = DistanceXY(at, centre);
    if (d > furthest) furthest = d, best = p.get();
  }
  if (!best) {
    Debug::Log("No spawn point");
    // The fallback ignores the filters above, so it may return the last point again.
    best = FirstSpawnPoint();
  }
  return best;
}

// Needs a non-null floor. It searches the points among the floor's children, but the fallback
// comes from the registered list and may lie on another floor.
BonusPresentSpawnPoint* PresentSpawner::SpawnPointOnFloor(const FloorHolder* floor) const {
  const UnitManager* units = UnitManager::Instance();
  const Vector3 centre = units ? units->GetHeroCenter() : Vector3();
  const float base = floor->BaseY();
  BonusPresentSpawnPoint* best = nullptr;
  float furthest = -1.0f;
  for (BonusPresentSpawnPoint* p : floor->GetComponentsInChildren<BonusPresentSpawnPoint>()) {
    if (p == _lastSpawnPoint.get()) continue;
    const Vector3 at = p->transform()->position();
    // Keeps points from just over 1 unit below the floor's base up to, but not including, its top.
    if (at.y <= base - 1.0f || at.y >= base + floor->Height()) continue;
    const float d = DistanceXY(at, centre);
    if (d > furthest) furthest = d, best = p;
  }
  return best ? best : FirstSpawnPoint();
}

GameObject* PresentSpawner::Drop(GameObject* prefab, const BonusPresentSpawnPoint* at, FloorHolder* floor) const {
  if (!prefab || !at) return nullptr;
  Vector3 position = at->transform()->position();
  // Brings the present onto the play plane, whatever depth the spawn point has.
  position.z = 0.0f;
  GameObject* present = Instantiate(prefab, position, Quaternion::Euler(0, 0, Random::Range(-30.0f, 30.0f)));
  if (!present) return nullptr;
  // Replaces the prefab's own scale instead of multiplying it.
  present->transform()->SetLocalScale(Vector3(0.75f, 0.75f, 0.75f));
  if (auto* bonus = present->GetComponent<BonusPresent>()) bonus->SetFloor(floor);
  return present;
}

GameObject* PresentSpawner::SpawnPresent(FloorHolder* floor, bool forceHealth) {
  // An ordinary event, not a failure: logged plainly so a soak's error lines mean faults.
  Debug::Log("Spawn present " + std::to_string(_presentSpawnPoints.size()));
  // Counted before a point is found, so a failed attempt also shifts the even and odd turns that
  // Update relies on.
  _spawnPresentCount++;
  BonusPresentSpawnPoint* point = floor ? SpawnPointOnFloor(floor) : FurthestSpawnPoint();
  if (!point) return nullptr;
  // The kind depends on the floor, so it is taken from the point when the caller gave none.
  if (!floor) floor = point->GetFloorHolder();
  _lastSpawnPoint = Ref<BonusPresentSpawnPoint>(point);
  GameObject* prefab = forceHealth ? _healthPresentPrefab.get() : ChoosePresent(floor);
  // Stored even when null: KindOf then yields None, and the next draw excludes nothing.
  _lastPresentPrefab = Ref<GameObject>(prefab);
  if (!prefab) {
    Debug::Log("No present ?");
    return nullptr;
  }
  return Drop(prefab, point, floor);
}

// Gives health or ammo if needed, otherwise nothing. _lastPresentPrefab is left alone, so this
// present does not affect the next weighted draw.
GameObject* PresentSpawner::SpawnPresentAtEndOfFloor(BonusPresentSpawnPoint* spawnPoint, int currentFloor) {
  _spawnPresentCount++;
  _lastSpawnPoint = Ref<BonusPresentSpawnPoint>(spawnPoint);
  if (!spawnPoint) return nullptr;
  const UnitManager* units = UnitManager::Instance();
  const MoveManager* moves = MoveManager::Instance();
  GameObject* prefab = nullptr;
  // Health is considered on floors 3, 7, 11 and so on. If nobody is hurt there, the ammo test
  // still gets its turn.
  if (currentFloor % 4 == 3 && units && units->IsHeroHurt()) prefab = _healthPresentPrefab.get();
  else if (currentFloor > 0 && moves && moves->HasMissingAmmo()) prefab = _ammoPresentPrefab.get();
  if (!prefab) {
    Debug::Log("Does not need ammo or health ?");
    return nullptr;
  }
  return Drop(prefab, spawnPoint, spawnPoint->GetFloorHolder());
}

GameObject* PresentSpawner::SpawnPromotionPresentForCustomGame(BonusPresentSpawnPoint* spawnPoint) {
  // Recorded before the point is checked, so the next weighted draw avoids a promotion even if
  // none was dropped.
  _lastPresentPrefab = _promotionPresentPrefab;
  _spawnPresentCount++;
  _lastSpawnPoint = Ref<BonusPresentSpawnPoint>(spawnPoint);
  if (!spawnPoint) {
    Debug::Log("No promotion present ?");
    return nullptr;
  }
  return Drop(_promotionPresentPrefab.get(), spawnPoint, spawnPoint->GetFloorHolder());
}
