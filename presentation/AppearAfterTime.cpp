#include "presentation/AppearAfterTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenu.h"
#include "flow/PlayerCursor.h"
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
  SetEnabled(false);
  if (!_makeSelected || !shown) return;
  const PlayerManager* players = PlayerManager::Instance();
  if (!players || players->totalPlayers < 2) {
    if (EventSystem* events = EventSystem::current()) {
      events->SetSelectedGameObject(nullptr);
      events->firstSelectedGameObject = Ref<GameObject>(shown);
      events->SetSelectedGameObject(shown);
    }
    return;
  }
  // Two players: player 2's cursor, from the pause menu's template; the first player's focus stays.
  const MoveUIManager* moves = MoveUIManager::Instance();
  IndividualPlayerUIController* second = moves ? moves->PlayerUIController(1) : nullptr;
  const PauseMenu* menu = PauseMenu::Instance();
  GameObject* prefab = menu ? menu->PlayerCursorPrefab() : nullptr;
  PlayerCursor* cursor = prefab ? prefab->GetComponent<PlayerCursor>() : nullptr;
  if (second && cursor) second->SetFocus(cursor, shown->GetComponent<Selectable>(), nullptr);
}
