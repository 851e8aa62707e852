#pragma once
#include <string>
#include <vector>

#include "building/FloorInfo.h"
#include "building/Floors.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CustomGameFloor;
class DelayedSpawnEnemies;
class Elevator;
class GameObject;
class TextMesh;
class Transform;

// One floor of the building, at the root of every floor template: its number, height, elevator,
// sign, placement points for workers and props, and its promotion permissions.
class FloorHolder : public Behaviour {
  CO_OBJECT(FloorHolder, Behaviour)
 public:
  // The sign's text for floor `num`: "GROUND FLOOR", else the number and its ordinal suffix.
  static std::string FloorSignText(int num);

  int FloorNumber() const { return _floorNumber; }
  float Height() const { return height; }
  float BaseY() const;
  ::FloorInfo* GetFloorInfo() const { return _floorInfo.get(); }
  void SetFloorInfo(::FloorInfo* info) { _floorInfo = Ref<::FloorInfo>(info); }
  // The elevator among the floor's children, found at creation; none on a floor without one.
  Elevator* GetElevator() const { return _elevator.get(); }
  bool HasElevatorUp() const { return _hasElevatorUp; }
  void SetElevatorUp() { _hasElevatorUp = true; }
  bool CanRevealPromotionDoor() const { return _canRevealPromotionDoor; }
  bool CanSpawnPromotionPresents() const { return _canSpawnPromotionPresents; }
  int CountEnemy() const { return countEnemy; }
  // The custom-game part on the floor's own object, found at creation; none on a normal floor.
  CustomGameFloor* GetCustomGameFloor() const { return _customGameFloor.get(); }
  // Every live delayed spawner of the floor has finished; true for a floor without any.
  bool HaveAllDelayedEnemiesSpawned() const;
  // True when `y` lies strictly inside this floor's height band.
  bool Contains(float y) const;
  const std::string& SignText() const { return _signText; }

  void SetTextFloor(int num);
  // Each ladder is put away and the hole it climbed through is closed.
  void HideLadders();
  // `countEnemy` idle workers at random x (never strictly inside the kept-free interval).
  void SpawnWorkers(int startingIndex, const std::vector<Ref<GameObject>>& workerPrefabs, int floorNumber);
  // One prop per placement point, left edge, then right edge, then standalone, with one running index.
  void SpawnProps(int startingIndex, const std::vector<Ref<GameObject>>& left,
                  const std::vector<Ref<GameObject>>& right, const std::vector<Ref<GameObject>>& standalone);
  float RandomPosEnemy() const;
  // The templates without a water cooler anywhere in them, in their order.
  static std::vector<Ref<GameObject>> RemoveWaterCoolersFromPrefabArray(
      const std::vector<Ref<GameObject>>& prefabArray);

  void Awake() override;
  void Start() override;
  void Fields(FieldVisitor& v) override;

 private:
  friend class BuildingTestAccess;

  void PlaceProps(int startingIndex, const std::vector<Ref<GameObject>>& left,
                  const std::vector<Ref<GameObject>>& right, const std::vector<Ref<GameObject>>& standalone);

  int _floorNumber = -1;
  bool _hasElevatorUp = false;
  float height = Floors::kHeight;
  Ref<TextMesh> textFloor;
  Ref<GameObject> _ladderCeilingFill;
  int countEnemy = 0;
  float randomOutMin = 0.0f, randomOutMax = 0.0f;
  std::vector<Ref<Transform>> _standaloneDummies, _leftEdgeDummies, _rightEdgeDummies;
  bool _canRevealPromotionDoor = true;
  bool _canSpawnPromotionPresents = true;
  Ref<Elevator> _elevator;
  std::vector<Ref<DelayedSpawnEnemies>> _delayedEnemySpawners;
  Ref<CustomGameFloor> _customGameFloor;
  Ref<::FloorInfo> _floorInfo;
  std::string _signText;
};
