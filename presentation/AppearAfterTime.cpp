/*
 * Counts down in Update, then activates the holder and disables itself, so the reveal happens
 * once. If selection is wanted, it goes through the event system with fewer than two players and
 * through the second player's own controller otherwise.
 */
#include "presentation/AppearAfterTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PlayerManager.h"
#include "progression/MoveUIManager.h"

CO_REGISTER(AppearAfterTime, Behaviour) {}

void AppearAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("time", time);
  v.Field("holder", holder);
  v.Field("_makeSelected", _makeSelected);
}

void AppearAfterTime::Update() {
  time -= Time::deltaTime();
  if (time > 0.0f) return;
  GameObject* shown = holder.get();
  if (shown) shown->SetActive(true);
  // Runs even when the holder is gone, so the expired countdown is not handled again on later
  // updates.
  SetEnabled(false);
  if (!_makeSelected || !shown) return;
  const PlayerManager* players = PlayerManager::Instance();
  // No player manager counts as single player.
  if (!players || players->totalPlayers < 2) {
    if (EventSystem* es = EventSystem::current()) {
      es->SetSelectedGameObject(nullptr);
      es->firstSelectedGameObject = Ref<GameObject>(shown);
      es->SetSelectedGameObject(shown);
    }
    return;
  }
  // Two players: the second player's cursor goes to it; the first player's stays.
  const MoveUIManager* bar = MoveUIManager::Instance();
  // Index 1 is the second player; without the bar or that controller, nothing takes focus.
  IndividualPlayerUIController* second = bar ? bar->PlayerUIController(1) : nullptr;
  if (second) second->SetFocus(bar->UpgradePlayerCursor(), shown->GetComponent<Selectable>(), nullptr);
}
