#include "building/ResetToElevator.h"

#include "building/TeleportPlayerToHighestElevator.h"
#include "character/Unit.h"
#include "engine/scene/GameObject.h"
#include "flow/PlayerManager.h"

CO_REGISTER(ResetToElevator, Behaviour) {}

void ResetToElevator::ResetPlayer() {
  const PlayerManager* players = PlayerManager::Instance();
  if (!players) return;
  for (const Ref<Unit>& unit : players->players) {
    if (!unit) continue;
    TeleportPlayerToHighestElevator::ReturnToHighestElevator(unit->Movement(), gameObject()->name());
    return;
  }
}
