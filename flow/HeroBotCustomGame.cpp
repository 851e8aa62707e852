/*
 * Holds the bot's hero near x = 0 on an unfinished custom floor by pressing left or right. With no
 * custom floor, or with the hero on another one, it leaves the input alone and returns false.
 */
#include "flow/HeroBotCustomGame.h"

#include <cmath>

#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/FloorHolder.h"
#include "building/Floors.h"
#include "character/CharacterInput.h"
#include "character/Unit.h"

namespace {
// Near enough to the floor's middle to stand still.
constexpr float kMiddle = 1.5f;
}  // namespace

bool HeroBotCustomGame::Wait(CharacterInput& input, const Unit& hero) {
  const CustomGameManager* custom = CustomGameManager::Instance();
  const CustomGameFloor* floor = custom ? custom->CurrentFloor() : nullptr;
  const FloorHolder* holder = floor ? floor->FloorHolder() : nullptr;
  if (!holder || floor->IsComplete() || Floors::OfHeight(holder->BaseY() + 0.5f) != hero.Floor()) return false;
  const float dx = -hero.X();
  // A hero at x = 4 gets dx = -4 and walks left; within 1.5 nothing is pressed, yet the frame
  // still counts as taken.
  if (std::fabs(dx) > kMiddle) {
    input.right = dx > 0.0f;
    input.left = dx < 0.0f;
  }
  return true;
}
