#include "flow/PlayerManager.h"

#include <algorithm>
#include <string>
#include "engine/base/FieldVisitor.h"

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(PlayerManager, SingletonBehaviour<PlayerManager>) {}

void PlayerManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("totalPlayers", totalPlayers);
  v.Field("isGameModeScreen", isGameModeScreen);
}

void PlayerManager::RegisterPlayerUnit(Unit* unit) {
  players.push_back(Ref<Unit>(unit));
  Debug::LogDebug("Register player " + unit->gameObject()->name() + " players count " + std::to_string(players.size()));
}

void PlayerManager::RemovePlayer(Unit* unit) {
  std::erase_if(players, [unit](const Ref<Unit>& u) { return !u || u.get() == unit; });
  if (PlayerInput* input = unit->GetPlayerInput()) _deadPlayerNumber = input->PlayerNumber();
  // The player's move cards hide here once the move interface exists.
}
