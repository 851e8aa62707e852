#pragma once
#include <vector>

#include "core/enums/ScriptableEnum.h"
#include "engine/base/Ref.h"
#include "progression/PassiveCards.h"

// A hero archetype chosen at the start of a run: its starting passives and health.
class OfficeArchitype : public ScriptableEnum {
  CO_OBJECT(OfficeArchitype, ScriptableEnum)
 public:
  std::vector<Ref<PassiveCards>> startingPassives;
  int startingHealth = 10;

  int StartingHealth() const { return startingHealth; }

  // The archetypes the body set-up tells apart, by their value names; none when not packaged.
  static OfficeArchitype* EgoManiac();
  static OfficeArchitype* Weeb();
  static OfficeArchitype* Jogger();
  static OfficeArchitype* BeefCake();
  static OfficeArchitype* Gorvald();

  void Fields(FieldVisitor& v) override;
};
