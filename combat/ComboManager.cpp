/*
 * Makes the counter list authored data and takes the number of players from PlayerManager at
 * start, or 1 when there is none.
 */
#include "combat/ComboManager.h"

#include "engine/base/FieldVisitor.h"
#include "flow/PlayerManager.h"

CO_REGISTER(ComboManager, SingletonBehaviour<ComboManager>) {}

void ComboManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("comboCounters", comboCounters);
}

void ComboManager::Start() {
  const PlayerManager* players = PlayerManager::Instance();
  playerNumber = players ? players->totalPlayers : 1;
}
