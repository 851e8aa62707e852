/*
 * Puts the first non-empty entry of the player list through the same return that a fallen player
 * gets, without testing whether that player is lost.
 */
#include "building/ResetToElevator.h"

#include "building/TeleportPlayerToHighestElevator.h"
#include "character/Unit.h"
#include "engine/scene/GameObject.h"
#include "flow/PauseMenu.h"
#include "flow/PlayerManager.h"

CO_REGISTER(ResetToElevator, Behaviour) {}

void ResetToElevator::ResetPlayer() {
  if (const PlayerManager* players = PlayerManager::Instance())
    for (const Ref<Unit>& unit : players->players) {
      if (!unit) continue;
      TeleportPlayerToHighestElevator::ReturnToHighestElevator(unit->Movement(), gameObject()->name());
      break;
    }
  // The toggle works both ways, so it is used only while paused.
  if (auto* menu = PauseMenu::Instance(); menu && menu->IsPaused()) menu->TogglePauseMenu();
}
