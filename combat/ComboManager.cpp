#include "combat/ComboManager.h"

#include "engine/base/FieldVisitor.h"
#include "flow/PlayerManager.h"

CO_REGISTER(ComboManager, SingletonBehaviour<ComboManager>) {}

void ComboManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("comboCounters", comboCounters);
}

void ComboManager::Start() {
  playerNumber = PlayerManager::HasInstance() ? PlayerManager::Instance()->totalPlayers : 1;
}
