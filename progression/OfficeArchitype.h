#pragma once
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "engine/base/Ref.h"
#include "progression/PassiveCards.h"

class CharacterMovementState;

// A hero archetype chosen at the start of a run: its starting moves, passives and health.
class OfficeArchitype : public ScriptableEnum {
  CO_OBJECT(OfficeArchitype, ScriptableEnum)
 public:
  std::vector<Ref<PassiveCards>> startingPassives;
  int startingHealth = 10;

  int StartingHealth() const { return startingHealth; }
  // In move-bar order; a run built from the archetype starts each with full ammunition.
  const std::vector<Ref<CharacterMovementState>>& StartingMoves() const { return startingMoves; }

  // The archetypes the body set-up tells apart, by their value names; none when not packaged.
  static OfficeArchitype* EgoManiac();
  static OfficeArchitype* Weeb();
  static OfficeArchitype* Jogger();
  static OfficeArchitype* BeefCake();
  static OfficeArchitype* Gorvald();

  // What the hero's maximum health gained over this archetype's starting health, kept for the
  // next scene (an elevator ride saves it).
  void SaveHealth() const;

  void Fields(FieldVisitor& v) override;

 private:
  std::vector<Ref<CharacterMovementState>> startingMoves;
};
