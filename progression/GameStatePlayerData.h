#pragma once
#include <vector>

#include "engine/base/Ref.h"

class CharacterMovementState;
class OfficeArchitype;
class PassiveCards;

// One player of the run state: moves with their ammunition (parallel lists), passives, the hero's
// health when last saved, the archetype and the next move of the combo.
struct GameStatePlayerData {
  std::vector<Ref<CharacterMovementState>> movesList;
  std::vector<int> movesAmmoList;
  std::vector<Ref<PassiveCards>> passivesList;
  float heroHealth = 12.0f;
  float heroMaxHealth = 12.0f;
  Ref<OfficeArchitype> architype;
  int comboCount = 0;
};
