#pragma once
#include <optional>
#include <vector>

#include "character/FactionType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

class Collider;
class Health;
class Unit;

// Every fighter of the scene by faction, and the questions about who is hostile to whom and where.
class UnitManager : public SingletonBehaviour<UnitManager> {
  CO_OBJECT(UnitManager, SingletonBehaviour<UnitManager>)
 public:
  // Registering is idempotent: a unit already listed stays listed once.
  void RegisterUnit(Unit* unit);
  // Takes the unit out of every list it is in, whatever its faction is now.
  void RemoveUnit(Unit* unit);
  void CalculateNumberOfEnemies();
  static bool IsEnemy(FactionType thisFaction, FactionType otherFaction);

  // Read by the floor's exits and spawners.
  int NoOfEnemies() const { return noOfEnemies; }
  const std::vector<Ref<Unit>>& AllUnits() const { return _allUnits; }
  const std::vector<Ref<Unit>>& AllEnemies() const { return _allEnemies; }
  const std::vector<Ref<Unit>>& AllHeroes() const { return _allHeroes; }

  // Hero queries; none when no hero qualifies.
  Unit* GetHero() const;
  Unit* GetHero(int playerNumber) const;
  Unit* GetOtherHero(int thisPlayerNum) const;
  Unit* GetHighestHero();
  Vector3 GetHeroCenter() const;
  // The same centre, or none when no hero counts (all gone or dead for a while).
  std::optional<Vector3> FindHeroCenter() const;
  // The move-list counter of the hero with that player number, else of the first hero.
  std::optional<int> GetMoveIndex(int heroIndex) const;
  // The same hero's move in progress, or its next move when none is.
  std::optional<int> GetCurrentlyPerformingMoveOrMoveIndex(int heroIndex) const;
  bool IsHeroHurt() const;
  bool IsHeroSeriouslyHurt() const;
  bool IsHeroNearby(Vector3 point, float distance) const;

  // Enemy and floor queries.
  Unit* FindNearestEnemyUnit(const Unit* lookingUnit, int xDirection, int floorNumber) const;
  Unit* FindNearestEnemyUnit(const Unit* lookingUnit, float sightDistance) const;
  Unit* FindNearestEnemyUnit(const Unit* lookingUnit, int xDirection, float sightXDistance, float sightYDistance) const;
  std::vector<Unit*> GetAllEnemiesOnFloor(int floor, FactionType lookingFaction, bool includeDead) const;
  std::vector<Unit*> GetAllEnemiesOnFloor(const Unit* lookingUnit, bool includeDead) const;
  std::vector<Unit*> GetNearbyEnemiesOnFloor(const Unit* lookingUnit, float xRange, bool includeDead) const;
  Unit* GetNearbyEnemy(const Unit* lookingUnit, float xRange, bool includeDead) const;
  std::vector<Unit*> GetAllEnemiesOnFloorInDirection(const Unit* lookingUnit, int direction) const;
  Unit* GetFurthestEnemyOnFloor(const Unit* lookingUnit, int direction) const;
  Unit* GetClosestEnemyOnFloor(const Unit* lookingUnit, int direction) const;
  std::vector<Unit*> GetAllOtherUnitsOnFloor(int floor, const Unit* searchingUnit, bool includeDead) const;
  int NumberOfEnemiesOnFloor(int floor, int floorCount, FactionType lookingFaction) const;
  int NumberOfOthersOnFloor(int floor, int floorCount, FactionType lookingFaction) const;
  std::vector<Health*> GetAllEnemyHealthsInColliders(const std::vector<Collider*>& colliders,
                                                     const Unit* searchingUnit) const;
  std::vector<Unit*> GetAllEnemyUnitsInColliders(const std::vector<Collider*>& colliders,
                                                 const Unit* searchingUnit) const;

  // The headache wave that spreads along the source's floor.
  void CauseHeadachesAcrossFloor(Unit* sourceUnit);

  // A pacifist hero leaving a floor is credited with the enemies it skipped there (healing up to
  // its maximum, and their experience); coming back down takes the credit back.
  void TriggerSkippedEnemies(Unit* heroUnit, int oldFloor, int healAmount);
  void CheckForAlreadySkippedEnemiesOnOldFloor(Unit* heroUnit, int returnedToFloor);

 private:
  int noOfEnemies = 0;
  std::vector<Ref<Unit>> _allUnits;
  std::vector<Ref<Unit>> _allEnemies;
  std::vector<Ref<Unit>> _allHeroes;
  Ref<Unit> _highestHero;
};
