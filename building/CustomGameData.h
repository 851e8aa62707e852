#pragma once
#include <string>
#include <vector>

#include "building/SpawnLocationType.h"
#include "engine/base/FieldVisitor.h"

enum class CustomGamePromotionType { Experience = 0, Floor = 1 };
CO_ENUM_NAMES(CustomGamePromotionType, {CustomGamePromotionType::Experience, "Experience"},
              {CustomGamePromotionType::Floor, "Floor"});

// One wave entry of a custom floor: an enemy type by its exact asset name ("Wait" for a pause whose
// count is seconds), how many, and where they enter.
struct CustomWaveData {
  std::string enemyType;
  int enemyCount = 1;
  SpawnLocationType spawnLocationType = SpawnLocationType::Random;

  CustomWaveData() = default;
  CustomWaveData(std::string type, int count, SpawnLocationType location)
      : enemyType(std::move(type)), enemyCount(count), spawnLocationType(location) {}
  void Fields(FieldVisitor& v);
};

// One custom floor: its waves in spawn order.
struct CustomFloorData {
  std::vector<CustomWaveData> waves;
  void Fields(FieldVisitor& v);
};

// A run definition: a saved company, or the default run the saved run holds in memory. The field
// list is also the member order of the company file; the name is the file's and is not stored.
struct CustomGameData {
  std::string saveName;
  int difficultyLevel = 0;
  CustomGamePromotionType promotionType = CustomGamePromotionType::Experience;
  float promotionsPerFloor = 1.0f;
  bool addWaterCoolers = true;
  std::string victoryMessage;
  std::vector<std::string> playerMoves;
  std::vector<std::string> playerPassives;
  std::string playerSpecial;
  std::vector<std::string> excludedMoves;
  std::vector<std::string> excludedPassives;
  std::vector<CustomFloorData> floors;

  void Fields(FieldVisitor& v);
  // What keeps the editor from starting this game, in order; empty when it can start.
  std::vector<std::string> GetWarnings() const;
};
