#pragma once
#include <utility>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class BonusPresentSpawnPoint;
class FloorHolder;
class GameObject;

enum class PresentKind { None, Promotion, Purge, Swap, Health, Ammo, Trap, Xp };

// What the weighted choice of a present looks at.
struct PresentNeeds {
  bool floorGiven = false;
  bool floorSpawnsPromotions = true;
  bool floorHasElevator = false;
  PresentKind last = PresentKind::None;
  bool heroSeriouslyHurt = false;
  bool heroHurt = false;
  bool moveLacksAmmo = false;
  bool promotionsPerFloor = false;
};

// Decides when a bonus present drops, at which marker and of which kind, weighting the kind by
// what the heroes lack.
class PresentSpawner : public SingletonBehaviour<PresentSpawner> {
  CO_OBJECT(PresentSpawner, SingletonBehaviour<PresentSpawner>)
 public:
  using WeightedKinds = std::vector<std::pair<PresentKind, float>>;

  void Fields(FieldVisitor& v) override;
  void Update() override;

  void RegisterPresentSpawnPoint(BonusPresentSpawnPoint* spawnPoint);
  // One present on `floor`, or at the marker furthest from the heroes when `floor` is none; the
  // health present when `forceHealth`. None when there is no marker or nothing to drop.
  GameObject* SpawnPresent(FloorHolder* floor, bool forceHealth);
  GameObject* SpawnPresentAtEndOfFloor(BonusPresentSpawnPoint* spawnPoint, int currentFloor);
  GameObject* SpawnPromotionPresentForCustomGame(BonusPresentSpawnPoint* spawnPoint);

  // A present is due at door level `level` when above the last one served and odd, or above 8
  // and 1 more than a multiple of 3.
  static bool IsPresentDue(int level, int lastLevel);
  // The weighted list in the order it is drawn from.
  static WeightedKinds Weights(const PresentNeeds& needs);
  // The first kind whose running share of the total exceeds `r` (in [0, 1]); None for an empty list.
  static PresentKind Draw(const WeightedKinds& kinds, float r);

  int SpawnPresentCount() const { return _spawnPresentCount; }
  BonusPresentSpawnPoint* LastSpawnPoint() const { return _lastSpawnPoint.get(); }

 private:
  std::vector<Ref<BonusPresentSpawnPoint>> _presentSpawnPoints;
  Ref<GameObject> _promotionPresentPrefab;
  Ref<GameObject> _purgePresentPrefab;
  Ref<GameObject> _swapPresentPrefab;
  Ref<GameObject> _healthPresentPrefab;
  Ref<GameObject> _ammoPresentPrefab;
  Ref<GameObject> _trapPresentPrefab;
  Ref<GameObject> _xpPresentPrefab;
  Ref<GameObject> _lastPresentPrefab;
  int _lastPromotionToSpawnPresentOn = 0;
  int _spawnPresentCount = 0;
  Ref<BonusPresentSpawnPoint> _lastSpawnPoint;
  int _purgeOrSwapCount = 0;
  float _spawnDelay = 0.5f;

  GameObject* Prefab(PresentKind kind) const;
  PresentKind KindOf(const GameObject* prefab) const;
  GameObject* ChoosePresent(FloorHolder* floor) const;
  BonusPresentSpawnPoint* FurthestSpawnPoint() const;
  BonusPresentSpawnPoint* SpawnPointOnFloor(const FloorHolder* floor) const;
  BonusPresentSpawnPoint* FirstSpawnPoint() const;
  GameObject* Drop(GameObject* prefab, const BonusPresentSpawnPoint* at, FloorHolder* floor) const;
  static bool SomePlayerScrounges();
};
