/*
 * Opens and closes the pause menu and keeps the screen, time, cursor, selection and move UI in
 * step with `isPaused`. Escape and the resume button both end in TogglePauseMenu, which flips the
 * flag, but Escape is first turned away in Update when another screen is in charge. Start caches
 * the event system and the settings component that later calls use, and works out whether this is
 * an intro scene, where the menu offers fewer buttons.
 */
#include "flow/PauseMenu.h"

#include "building/CustomGameManager.h"
#include "building/ResetToElevator.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerCursor.h"
#include "flow/PlayerManager.h"
#include "flow/analytics/FirebaseInit.h"
#include "presentation/DisableLightForBetterPerformance.h"
#include "presentation/TimeManager.h"
#include "progression/MoveUIManager.h"

CO_REGISTER(PauseMenu, SingletonBehaviour<PauseMenu>) {}

void PauseMenu::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_pauseMenuScreen", _pauseMenuScreen);
  v.Field("isPaused", isPaused);
  v.Field("pausePlayerCursorPrefab", pausePlayerCursorPrefab);
  v.Field("introScenes", introScenes);
  v.Field("resumeButton", resumeButton);
  v.Field("restructureCompanyButton", restructureCompanyButton);
  v.Field("elevatorButton", elevatorButton);
  v.Field("changeCareerButton", changeCareerButton);
  v.Field("mainMenuButton", mainMenuButton);
  v.Field("settingsButton", settingsButton);
  v.Field("quitButton", quitButton);
}

namespace {
int TotalPlayers() {
  // Without a player manager the game counts as single-player, which sends the focus through the
  // event system.
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
}  // namespace

void PauseMenu::Show(const Ref<GameObject>& go, bool on) {
  if (GameObject* g = go.get()) g->SetActive(on);
}

// Takes the handler as a member pointer, so one helper serves every button wired here. An unset
// object, or one without a Button, is left unwired.
void PauseMenu::Bind(const Ref<GameObject>& buttonObject, void (PauseMenu::*action)()) {
  GameObject* go = buttonObject.get();
  Button* button = go ? go->GetComponent<Button>() : nullptr;
  if (!button) return;
  _tokens.push_back(button->onClick().Connect([this, action] { (this->*action)(); }));
}

void PauseMenu::Start() {
  _eventSystem = Ref<EventSystem>(EventSystem::current());
  _disbaleLights = Ref<DisableLightForBetterPerformance>(GetComponent<DisableLightForBetterPerformance>());
  _isIntro = false;
  // Intro scenes are matched by name against the active scene. This is done once, and the result
  // holds for as long as this menu lives.
  if (const Scene* active = SceneManager::GetActiveScene())
    for (const SceneReference& intro : introScenes)
      if (intro.SceneName() == active->name()) _isIntro = true;
  // The change-career, main-menu, restructure and quit buttons carry their own end-of-run button.
  Bind(resumeButton, &PauseMenu::OnClick);
  Bind(elevatorButton, &PauseMenu::ToElevator);
  Bind(settingsButton, &PauseMenu::OpenSettings);
}

void PauseMenu::OnDestroy() {
  // The connections are let go before the base class cleans up, since their handlers capture
  // `this`.
  _tokens.clear();
  Super::OnDestroy();
}

void PauseMenu::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // While the promotion menu or the settings panel is open, Escape does not reach the pause menu.
  if (const auto* promotion = PauseMenuContoller::Instance(); promotion && promotion->IsMenuOpen()) return;
  if (const auto* settings = _disbaleLights.get(); settings && settings->IsSettingOpen()) return;
  // Another screen that already holds the game (the floor-cleared panel, a present's menu, the
  // death's slow-down) keeps it: resuming from here would set time running under that screen.
  if (const auto* time = TimeManager::Instance(); !isPaused && time && time->IsPaused()) return;
  // The time check above applies only while this menu is closed. Without that condition the menu's
  // own freeze would keep Escape from closing it.
  TogglePauseMenu();
}

void PauseMenu::OnClick() { TogglePauseMenu(); }

void PauseMenu::TogglePauseMenu() {
  // Flipped first, as everything below reads the new state.
  isPaused = !isPaused;
  Input::SetCursorVisible(isPaused);
  Debug::Log(std::string("Cursor visible ") + (isPaused ? "True" : "False"));
  Show(restructureCompanyButton, CustomGameManager::HasInstance());
  if (!isPaused) {
    // Time is released through the manager when there is one, matching the freeze on opening.
    // Otherwise the scale goes straight back to 1.
    if (auto* time = TimeManager::Instance()) time->UnfreezeTime();
    else Time::SetTimeScale(1.0f);
    Show(_pauseMenuScreen, false);
    if (auto* moves = MoveUIManager::Instance()) moves->IsMoveSelectable();
    FirebaseInit::PostEventCustom("ResumGameClick");
    return;
  }
  Show(_pauseMenuScreen, true);
  if (_isIntro) {
    // Has to come after the restructure button was set above, or an intro scene inside a custom
    // game would show it again. Resume, settings and quit are left as they are.
    Show(restructureCompanyButton, false);
    Show(elevatorButton, false);
    Show(changeCareerButton, false);
    Show(mainMenuButton, false);
  }
  FocusForPlayers(resumeButton.get());
  if (auto* time = TimeManager::Instance()) time->FreezeTime();
  else Time::SetTimeScale(0.0f);
  if (auto* moves = MoveUIManager::Instance()) moves->SwitchOffMoves();
  FirebaseInit::PostEventCustom("PauseGameClick");
}

// One player gets the target through the event system. With two or more, the second player's
// controller is given a cursor on it, and if the controller or the cursor prefab is missing, the
// focus stays as it was.
void PauseMenu::FocusForPlayers(GameObject* target) {
  if (!target) return;
  if (TotalPlayers() < 2) {
    // Falls back to the current event system when the one cached in Start is missing.
    EventSystem* events = _eventSystem ? _eventSystem.get() : EventSystem::current();
    if (!events) return;
    // Cleared first, so the target is selected afresh even if it was still selected from an
    // earlier pause.
    events->SetSelectedGameObject(nullptr);
    events->firstSelectedGameObject = Ref<GameObject>(target);
    events->SetSelectedGameObject(target);
    return;
  }
  const MoveUIManager* moves = MoveUIManager::Instance();
  // Player indices start at 0, so 1 is the second player.
  IndividualPlayerUIController* second = moves ? moves->PlayerUIController(1) : nullptr;
  GameObject* prefab = pausePlayerCursorPrefab.get();
  PlayerCursor* cursor = prefab ? prefab->GetComponent<PlayerCursor>() : nullptr;
  if (second && cursor) second->SetFocus(cursor, target->GetComponent<Selectable>(), nullptr);
}

void PauseMenu::OpenSettings() {
  // The settings panel is reached through the same component that Update asks whether settings are
  // open.
  if (auto* settings = _disbaleLights.get()) settings->ToggleSettingsPanel(true);
}

// The elevator button's reset closes the menu itself once the player is back.
void PauseMenu::ToElevator() {
  GameObject* go = elevatorButton.get();
  // Without a reset component the button acts as a plain resume. The `isPaused` test keeps the
  // toggle from opening a closed menu.
  if (auto* reset = go ? go->GetComponent<ResetToElevator>() : nullptr) reset->ResetPlayer();
  else if (isPaused) TogglePauseMenu();
}
