/*
 * Fills one floor with workers and props and answers questions about its height, number, sign and
 * spawners. Awake caches the elevator, the delayed spawners and the custom-game part, so what is
 * asked about those depends on it having run. Start derives a number not yet set from the floor's
 * height, so the floor must stand in its place by then. Workers and props are dealt from template
 * lists by an index that wraps round, beginning at the caller's starting index.
 */
#include "building/FloorHolder.h"

#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/Ladder.h"
#include "building/LevelGenerator.h"
#include "building/WaterCooler.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/ColorsProfile.h"
#include "progression/DataManager.h"
#include "sound/SoundClips.h"

CO_REGISTER(FloorInfo, ScriptableObject) {}
CO_REGISTER(FloorHolder, Behaviour) {}

void FloorInfo::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("floorPrefabs", floorPrefabs);
  v.Field("workingEnemyPrefabs", workingEnemyPrefabs);
  v.Field("leftEdgePropsPrefabs", leftEdgePropsPrefabs);
  v.Field("rightEdgePropsPrefabs", rightEdgePropsPrefabs);
  v.Field("standalonePrefabs", standalonePrefabs);
  v.Field("alwaysUseElevator", alwaysUseElevator);
  v.Field("hideLadders", hideLadders);
  SoundClips::Visit(v, "musicClip", musicClip);
  SoundClips::Visit(v, "musicMenuClip", musicMenuClip);
  SoundClips::Visit(v, "musicStingClip", musicStingClip);
  v.Field("musicTransitionduration", musicTransitionduration);
  SoundClips::Visit(v, "musicAlternativeMenuClip", musicAlternativeMenuClip);
  SoundClips::Visit(v, "musicAlternativeClip", musicAlternativeClip);
  v.Field("musicAlternativeTransitionduration", musicAlternativeTransitionduration);
  v.Field("colorProfile", colorProfile);
  v.Field("_selectPrefabRandomly", _selectPrefabRandomly);
  v.Field("_dontRepeatLastRandom", _dontRepeatLastRandom);
  v.Field("_selectPrefabAlternately", _selectPrefabAlternately);
}

void FloorHolder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("height", height);
  v.Field("textFloor", textFloor);
  v.Field("_ladderCeilingFill", _ladderCeilingFill);
  v.Field("countEnemy", countEnemy);
  v.Field("randomOutMin", randomOutMin);
  v.Field("randomOutMax", randomOutMax);
  v.Field("_standaloneDummies", _standaloneDummies);
  v.Field("_leftEdgeDummies", _leftEdgeDummies);
  v.Field("_rightEdgeDummies", _rightEdgeDummies);
  v.Field("_canRevealPromotionDoor", _canRevealPromotionDoor);
  v.Field("_canSpawnPromotionPresents", _canSpawnPromotionPresents);
  v.Field("FloorInfo", _floorInfo);
}

std::string FloorHolder::FloorSignText(int num) {
  if (num == 0) return "GROUND FLOOR";
  const int lastTwo = num % 100;
  const char* suffix = " TH FLOOR";
  // Numbers ending in 11, 12 or 13 keep TH: 112 gives "112 TH FLOOR", while 21 gives "21 ST
  // FLOOR".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (num % 10) {
      case 1: suffix = " ST FLOOR"; break;
      case 2: suffix = " ND FLOOR"; break;
      case 3: suffix = " RD FLOOR"; break;
      default: break;
    }
  }
  return std::to_string(num) + suffix;
}

float FloorHolder::BaseY() const { return transform()->position().y; }

// With base 4 and height 4 neither 4 nor 8 counts, so a point exactly on the line between two
// stacked floors is on neither.
bool FloorHolder::Contains(float y) const {
  const float base = BaseY();
  return base < y && base + height > y;
}

void FloorHolder::Awake() {
  _elevator = Ref<Elevator>(GetComponentInChildren<Elevator>(true));
  for (DelayedSpawnEnemies* spawner : GetComponentsInChildren<DelayedSpawnEnemies>(true))
    _delayedEnemySpawners.emplace_back(spawner);
  _customGameFloor = Ref<CustomGameFloor>(GetComponent<CustomGameFloor>());
}

// An empty reference counts as finished, so a spawner that is gone cannot hold the floor back.
bool FloorHolder::HaveAllDelayedEnemiesSpawned() const {
  for (const Ref<DelayedSpawnEnemies>& spawner : _delayedEnemySpawners)
    if (spawner && !spawner->HasFinished()) return false;
  return true;
}

// Empty entries are kept. The result may have no entries at all, which PlaceProps accepts.
std::vector<Ref<GameObject>> FloorHolder::RemoveWaterCoolersFromPrefabArray(
    const std::vector<Ref<GameObject>>& prefabArray) {
  std::vector<Ref<GameObject>> kept;
  for (const Ref<GameObject>& prefab : prefabArray)
    if (!prefab || !prefab->GetComponentInChildren<WaterCooler>(true)) kept.push_back(prefab);
  return kept;
}

void FloorHolder::Start() {
  // Multiplying by 0.25 divides by the 4 m storey; the 0.1 keeps truncation from losing a floor
  // when the base sits slightly low: 7.9 gives 2.075, so floor 2.
  if (_floorNumber < 0) _floorNumber = static_cast<int>(0.1f + BaseY() * 0.25f);
}

void FloorHolder::SetTextFloor(int num) {
  // In the menu the caller's number is ignored: level 2 shows "6 TH FLOOR".
  if (DataManager::SceneKind() == CurrentScence::Menu) num = DataManager::CurrentLevel() * 3;
  _signText = FloorSignText(num);
  if (textFloor) textFloor->SetText(_signText);
}

void FloorHolder::HideLadders() {
  for (Ladder* ladder : GetComponentsInChildren<Ladder>(false)) {
    const Vector3 at = ladder->transform()->position();
    ladder->gameObject()->SetActive(false);
    if (_ladderCeilingFill)
      Instantiate(_ladderCeilingFill.get(), Vector3(at.x, at.y + 1.5f, 0.5f), Quaternion::identity, transform());
  }
}

float FloorHolder::RandomPosEnemy() const {
  // A free interval that leaves no room gives up rather than drawing for ever.
  float x = Random::Range(-7.5f, 7.5f);
  // With both bounds at the default 0 nothing is rejected and the first draw stands. After 100
  // failed redraws the lower bound itself is returned, which is still not strictly inside the
  // interval.
  for (int tries = 0; randomOutMin < x && x < randomOutMax; tries++) {
    if (tries == 100) return randomOutMin;
    x = Random::Range(-7.5f, 7.5f);
  }
  return x;
}

void FloorHolder::SpawnWorkers(int startingIndex, const std::vector<Ref<GameObject>>& workerPrefabs, int) {
  if (workerPrefabs.empty() || countEnemy <= 0) return;
  const int n = static_cast<int>(workerPrefabs.size());
  for (int i = 0; i < countEnemy; i++) {
    // With 3 templates and starting index 2, four workers take templates 2, 0, 1 and 2. An empty
    // entry uses up its turn, so fewer workers than `countEnemy` may appear.
    GameObject* prefab = workerPrefabs[static_cast<size_t>((i + startingIndex) % n)].get();
    if (!prefab) continue;
    Instantiate(prefab, Vector3(RandomPosEnemy(), BaseY(), 0.0f), Quaternion::identity, transform());
  }
}

void FloorHolder::SpawnProps(int startingIndex, const std::vector<Ref<GameObject>>& left,
                             const std::vector<Ref<GameObject>>& right,
                             const std::vector<Ref<GameObject>>& standalone) {
  if (auto* custom = CustomGameManager::Instance(); custom && !custom->LoadedGame().addWaterCoolers) {
    // Filtering before placing lets the index run over the shortened lists, so another prop, if
    // any is left, takes the point a cooler would have had.
    PlaceProps(startingIndex, RemoveWaterCoolersFromPrefabArray(left), RemoveWaterCoolersFromPrefabArray(right),
               RemoveWaterCoolersFromPrefabArray(standalone));
    return;
  }
  PlaceProps(startingIndex, left, right, standalone);
}

void FloorHolder::PlaceProps(int startingIndex, const std::vector<Ref<GameObject>>& left,
                             const std::vector<Ref<GameObject>>& right,
                             const std::vector<Ref<GameObject>>& standalone) {
  int index = startingIndex;
  // The index is shared by the three calls: starting at 1, two left points with 2 templates take 1
  // then 0, and the right edge goes on at 3. An empty list or an empty point uses up no index; an
  // empty template does, and leaves its point bare.
  auto place = [&](const std::vector<Ref<GameObject>>& prefabs, const std::vector<Ref<Transform>>& points) {
    if (prefabs.empty()) return;
    for (const Ref<Transform>& point : points) {
      if (!point) continue;
      GameObject* prefab = prefabs[static_cast<size_t>(index % static_cast<int>(prefabs.size()))].get();
      if (prefab) Instantiate(prefab, point->position(), point->rotation(), transform());
      index++;
    }
  };
  place(left, _leftEdgeDummies);
  place(right, _rightEdgeDummies);
  place(standalone, _standaloneDummies);
}
