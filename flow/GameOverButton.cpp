/*
 * Restarts, changes or quits a run from one press. Start remembers the players' archetypes, and a
 * press goes through PrepareRun, which resets time and progress, before the next scene loads. One
 * player arrives by the button's own click, two by the cursor handler, and the player count read
 * at click time keeps the two paths apart.
 */
#include "flow/GameOverButton.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "flow/PlayerManager.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(GameOverButton, Behaviour) {}

void GameOverButton::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("isArchetype", isArchetype);
  v.Field("_nextScene", _nextScene);
  v.Field("_currentArchetype", _currentArchetype);
  v.Field("_currentSecondArchetype", _currentSecondArchetype);
  v.Field("isQuitButton", isQuitButton);
  v.Field("isBackToCustomEditButton", isBackToCustomEditButton);
}

namespace {
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}

OfficeArchitype* ArchetypeOf(int player) {
  const GameState* state = GameProgressManager::CurrentGameState();
  // The index must lie below the state's player count; otherwise, or without a state, the
  // archetype is null.
  if (!state || player >= state->NumPlayers()) return nullptr;
  return state->playerList[static_cast<size_t>(player)].architype.get();
}
}  // namespace

void GameOverButton::Start() {
  // Read at Start because PrepareRun clears the progress before it saves these archetypes back.
  _currentArchetype = Ref<OfficeArchitype>(ArchetypeOf(0));
  if (TotalPlayers() >= 2) _currentSecondArchetype = Ref<OfficeArchitype>(ArchetypeOf(1));
  if (auto* button = GetComponent<Button>()) _tokens.push_back(button->onClick().Connect([this] { OnClick(); }));
}

void GameOverButton::OnDestroy() { _tokens.clear(); }

bool GameOverButton::PrepareRun(bool twoPlayers) {
  Debug::Log("hasClicked");
  if (isQuitButton) {
    AppLifecycle::Quit();
    return false;
  }
  Time::SetTimeScale(1.0f);
  // Reads the scale just set, so it must follow that call: 1.0 gives a physics step of 0.01
  // seconds.
  Time::SetFixedDeltaTime(Time::timeScale() * 0.01f);
  if (!isArchetype) {
    if (auto* promotion = PlayerPromotion::Instance()) {
      // The save comes before the reset, which would otherwise leave nothing of this run's
      // promotion to save.
      promotion->SavePlayerPromotion();
      promotion->ResetPromotion();
    }
    GameProgressManager::ClearProgress();
    GameProgressManager::SaveArchitype(0, _currentArchetype.get());
    if (twoPlayers) {
      // The second player is added before archetype 1 is saved, so that the slot exists by then.
      GameProgressManager::AddSecondPlayer(_currentSecondArchetype.get());
      GameProgressManager::SaveArchitype(1, _currentSecondArchetype.get());
      const GameState* state = GameProgressManager::CurrentGameState();
      Debug::Log("Number of players when restart: " + std::to_string(state ? state->NumPlayers() : 0));
    }
  }
  if (isBackToCustomEditButton) CustomGameSetupUI::EditRunningCompanyNext();
  return true;
}

void GameOverButton::OnClick(int) {
  if (PrepareRun(true)) _nextScene.Load();
}

// The single player's click goes on to the next scene as the cursors' press does: a button that
// only prepared the run would leave the player on the end screen.
void GameOverButton::OnClick() {
  // With two players the cursors' handler does the restart; going on here would prepare a run for
  // one.
  if (TotalPlayers() > 1) return;
  if (PrepareRun(false)) _nextScene.Load();
}
