#pragma once
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class CharacterMovementState;
class OfficeArchitype;

// What the career has unlocked: the archetypes by index, their trophies, the minimum wage reached
// through victories and the level-editor mode. Loaded when created, saved when the career changes.
class UnlockManager : public SingletonBehaviour<UnlockManager> {
  CO_OBJECT(UnlockManager, SingletonBehaviour<UnlockManager>)
 public:
  static inline const std::string hasUnlockedCustomGameKey = "HasUnlockedCustomGame";
  static constexpr const char* kMinimumWage = "MinimumWage";
  static std::string UnlockKey(int index) { return "Unlock " + std::to_string(index); }
  static std::string TrophyKey(int index) { return "Trophy " + std::to_string(index); }

  void LoadUnlocks();
  // Archetype unlocks are written only while the archetype is locked; trophies always.
  void SaveUnlocks();
  // Unlocks every archetype whose promotion and boss thresholds the career meets.
  void UnlockArchetypes();
  bool CheckIfSomethingNewIsUnlocked() const;
  bool CanUnlockCustomGame(int bossLevel) const { return bossLevel > 5 && !hasUnlockedCustomGame; }
  // Unlocks the level editor from six bosses on; whether it is unlocked.
  bool TryUnlockCustomGame(int bossLevel);
  // Trophies for the archetypes played in the run, at the run's difficulty.
  void UnlockTrophy();
  void RaiseWage();

  const std::vector<Ref<OfficeArchitype>>& Archetypes() const { return _archetypes; }
  const std::vector<Ref<CharacterMovementState>>& AlwaysUnlockedMoves() const { return _alwaysUnlockedMoves; }
  bool IsUnlocked(int index) const;
  bool HasTrophy(int index) const;
  int MinimumWage() const { return minimumWage; }
  void SetMinimumWage(int wage) { minimumWage = wage; }
  bool HasUnlockedCustomGame() const { return hasUnlockedCustomGame; }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<int> unlocked;
  std::vector<Ref<OfficeArchitype>> _archetypes;
  std::vector<Ref<CharacterMovementState>> _alwaysUnlockedMoves;
  std::vector<int> trophyUnlock;
  int minimumWage = 0;
  bool hasUnlockedCustomGame = false;
  bool _isArchetypeSelectScreen = false;

  OfficeArchitype* ArchetypeAt(size_t index) const;
  bool MeetsThresholds(const OfficeArchitype& archetype) const;
};
