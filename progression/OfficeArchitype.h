#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "engine/base/Ref.h"
#include "progression/PassiveCards.h"

class CharacterMovementState;
class Material;

// A hero archetype chosen at the start of a run: its moves, passives and health, its card's texts
// and the career milestones that unlock it.
class OfficeArchitype : public ScriptableEnum {
  CO_OBJECT(OfficeArchitype, ScriptableEnum)
 public:
  std::vector<Ref<PassiveCards>> startingPassives;
  int startingHealth = 10;

  // startingHealth plus the health gained in the run so far (the saved bonus, unclamped).
  int StartingHealth() const;
  // In move-bar order; a run built from the archetype starts each with full ammunition.
  const std::vector<Ref<CharacterMovementState>>& StartingMoves() const { return startingMoves; }
  // Moves promotions offer only to players of this archetype.
  const std::vector<Ref<CharacterMovementState>>& CommonMoves() const { return commonMoves; }
  const std::shared_ptr<Material>& Icon() const { return icon; }
  const std::string& Description() const { return description; }
  const std::string& LockedDescription() const { return lockedDescription; }
  bool IsPromotionUnlock() const { return isPromotionUnlock; }
  int PromotionLevel() const { return promotionLevel; }
  int BossLevel() const { return bossLevel; }
  bool AvoidWorking() const { return avoidWorking; }
  bool IsSecret() const { return isSecret; }
  bool UnlockedAtStart() const { return unlockedAtStart; }

  // Unlocked at start, in this process, or by its saved key.
  bool IsUnlocked() const;
  // Unlocked in memory and in the store (not flushed: the unlock bookkeeping saves).
  void Unlock();
  // Forgets the unlock and the trophy, unless open from the start.
  void Lock();
  // Keeps the higher of the stored and the given difficulty.
  void AwardTrophy(int difficulty) const;
  // The highest difficulty won with this archetype; -1 for none.
  int GetTrophy() const;
  std::string UnlockKey() const { return "Archetype_Unlock_" + name(); }
  std::string TrophyKey() const { return "Archetype_Trophy_" + name(); }

  // Every archetype in load order.
  static std::vector<OfficeArchitype*> AllOfficeArchitypes();
  // The named archetypes; none when not packaged.
  static OfficeArchitype* AllMovesArchetype();
  static OfficeArchitype* BadSecretArchetype();
  static OfficeArchitype* BeefCake();
  static OfficeArchitype* CaffeineAddict();
  static OfficeArchitype* Conservative();
  static OfficeArchitype* CustomArchetype();
  static OfficeArchitype* Delegator();
  static OfficeArchitype* EgoManiac();
  static OfficeArchitype* Extrovert();
  static OfficeArchitype* FirstDay();
  static OfficeArchitype* GymArchetype();
  static OfficeArchitype* Handyman();
  static OfficeArchitype* Jogger();
  static OfficeArchitype* Gorvald();
  static OfficeArchitype* Slob();
  static OfficeArchitype* TaskDodger();
  static OfficeArchitype* TestingArchetype();
  static OfficeArchitype* TestingArchetypePellin();
  static OfficeArchitype* TestingArchetypeOstrim();
  static OfficeArchitype* TheTemp();
  static OfficeArchitype* Weeb();

  // Flags that steer the archetype screens.
  static constexpr const char* kHasBeenThroughNightmare = "Has_Been_Through_Nightmare";
  static constexpr const char* kGorvaldTrainingComplete = "Gorvald_Training_Complete";

  // What the hero's maximum health gained over this archetype's starting health, kept for the
  // next scene (an elevator ride saves it).
  void SaveHealth() const;

  void Fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Material> icon;
  std::vector<Ref<CharacterMovementState>> startingMoves;
  std::vector<Ref<CharacterMovementState>> commonMoves;
  std::string description;
  std::string lockedDescription;
  bool isPromotionUnlock = false;
  int promotionLevel = 0;
  int bossLevel = 0;
  bool avoidWorking = false;
  bool isSecret = false;
  bool unlocked = false;
  bool unlockedAtStart = false;
};
