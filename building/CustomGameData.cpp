/*
 * Lists the fields of a run, its floors and their waves for a FieldVisitor, and reports what a run
 * lacks before it can start.
 */
#include "building/CustomGameData.h"

void CustomWaveData::Fields(FieldVisitor& v) {
  v.Field("enemyType", enemyType);
  v.Field("enemyCount", enemyCount);
  v.Field("spawnLocationType", spawnLocationType);
}

void CustomFloorData::Fields(FieldVisitor& v) { v.Field("waves", waves); }

void CustomGameData::Fields(FieldVisitor& v) {
  v.Field("difficultyLevel", difficultyLevel);
  v.Field("promotionType", promotionType);
  v.Field("promotionsPerFloor", promotionsPerFloor);
  v.Field("addWaterCoolers", addWaterCoolers);
  v.Field("victoryMessage", victoryMessage);
  v.Field("playerMoves", playerMoves);
  v.Field("playerPassives", playerPassives);
  v.Field("playerSpecial", playerSpecial);
  v.Field("excludedMoves", excludedMoves);
  v.Field("excludedPassives", excludedPassives);
  v.Field("floors", floors);
}

// The checks are independent, so the warnings add up: a default-constructed run gets all three.
// Only emptiness is tested, so one floor without waves is enough to silence the last warning.
std::vector<std::string> CustomGameData::GetWarnings() const {
  std::vector<std::string> warnings;
  if (saveName.empty()) warnings.emplace_back("No save name set.");
  if (playerMoves.empty()) warnings.emplace_back("You haven't chosen any moves.");
  if (floors.empty()) warnings.emplace_back("You haven't added any floors to your office building.");
  return warnings;
}
