#include "flow/PlayerManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(PlayerManager, SingletonBehaviour<PlayerManager>) {}

void PlayerManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("totalPlayers", totalPlayers);
  v.Field("isGameModeScreen", isGameModeScreen);
  v.Field("startingMoves", startingMoves);
}

void PlayerManager::RegisterPlayerUnit(Unit* unit) {
  players.push_back(Ref<Unit>(unit));
  CharacterMovement* movement = unit->Movement();
  if (movement && !movement->MoveList() && !startingMoves.empty())
    movement->AssignMoveList(std::make_shared<MoveListObject>(unit, startingMoves));
  Debug::LogDebug("Register player " + unit->gameObject()->name() + " players count " + std::to_string(players.size()));
}

void PlayerManager::RemovePlayer(Unit* unit) {
  std::erase_if(players, [unit](const Ref<Unit>& u) { return !u || u.get() == unit; });
  if (PlayerInput* input = unit->GetPlayerInput()) _deadPlayerNumber = input->PlayerNumber();
  // The player's move cards hide here once the move interface exists.
}
