#pragma once
#include <vector>

#include "progression/GameStatePlayerData.h"

// The run state kept between scenes: the players and the promotion and experience counters.
struct GameState {
  bool isCustomGame = false;
  std::vector<GameStatePlayerData> playerList{GameStatePlayerData{}};
  int promotionLevel = 0;
  int promotionDoorLevel = 0;
  int xpPoints = 0;
  int maxXPPoints = 20;

  int NumPlayers() const { return static_cast<int>(playerList.size()); }
};
