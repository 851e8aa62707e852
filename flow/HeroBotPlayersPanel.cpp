/*
 * Finds the players panel once per hub and presses the card whose player count matches the
 * request. Answer stays true from the panel's appearance until it has exited, also after the
 * press, so the caller keeps the heroes waiting.
 */
#include "flow/HeroBotPlayersPanel.h"

#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameModeSceneManager.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/NoPlayersScreen.h"
#include "flow/PlayerCard.h"

namespace {
struct State {
  // The panel is looked for once per lobby, not every frame.
  Ref<GameModeSceneManager> searchedIn;
  Ref<NoPlayersScreen> panel;
  bool pressed = false;
};
State g;
}  // namespace

CO_RESET_STATICS(HeroBotPlayersPanel) { g = State{}; }

bool HeroBotPlayersPanel::Answer(int players) {
  GameModeSceneManager* hub = GameModeSceneManager::Instance();
  if (!hub) return false;
  // A new hub clears the whole state, including the press made in the last one. A search that
  // finds nothing is not repeated for the same hub.
  if (g.searchedIn.get() != hub) {
    g = State{};
    g.searchedIn = Ref<GameModeSceneManager>(hub);
    g.panel = Ref<NoPlayersScreen>(FindObjectOfType<NoPlayersScreen>());
  }
  NoPlayersScreen* panel = g.panel.get();
  if (!panel || !panel->isActiveAndEnabled() || panel->HasExited()) return false;
  // Ready is asked last because its yes spends the shared pause, which would be wasted while the
  // panel still moves.
  if (g.pressed || panel->IsMoving() || !HeroBotKeyboardRoad::Ready()) return true;
  for (PlayerCard* card : panel->GetComponentsInChildren<PlayerCard>()) {
    if (card->NumberOfPlayers() != players) continue;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(card->gameObject());
    BaseEventData e;
    ExecuteEvents::Execute<ISubmitHandler>(card->gameObject(), [&](ISubmitHandler& h) { h.OnSubmit(e); });
    g.pressed = true;
    break;
  }
  return true;
}
