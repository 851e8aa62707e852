#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class DisableLightForBetterPerformance;
class EventSystem;
class GameObject;

// The keyboard and gamepad game's pause menu: Escape freezes time and opens it (resume, back to the
// company in the editor, the elevator, another career, the main menu, the settings, quit); in an intro
// scene the gameplay buttons stay hidden. One player drives it with the event system, two with
// player 2's cursor.
class PauseMenu : public SingletonBehaviour<PauseMenu>, public IMultiplePlayerCursorHandler {
  CO_OBJECT(PauseMenu, SingletonBehaviour<PauseMenu>)
 public:
  bool IsPaused() const { return isPaused; }
  bool IsIntro() const { return _isIntro; }
  void TogglePauseMenu();
  // A menu button's click.
  void OnClick();
  void OnSelect(int) override {}
  void OnDeselect(int) override {}
  void OnClick(int) override {}
  // Selects a menu element for the players: the event system's selection with one player, player 2's
  // cursor (the pause cursor template) with two.
  void FocusForPlayers(GameObject* target);
  GameObject* PlayerCursorPrefab() const { return pausePlayerCursorPrefab.get(); }
  // The settings panel gives the selection back to this button when it closes.
  GameObject* MainMenuButton() const { return mainMenuButton.get(); }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend struct PauseMenuAccess;
  static void Show(const Ref<GameObject>& go, bool on);
  void Bind(const Ref<GameObject>& buttonObject, void (PauseMenu::*action)());
  void OpenSettings();
  void ToElevator();

  Ref<GameObject> _pauseMenuScreen;
  bool isPaused = false;
  Ref<DisableLightForBetterPerformance> _disbaleLights;
  Ref<GameObject> pausePlayerCursorPrefab;
  std::vector<SceneReference> introScenes;
  Ref<GameObject> resumeButton, restructureCompanyButton, elevatorButton, changeCareerButton, mainMenuButton,
      settingsButton, quitButton;
  Ref<EventSystem> _eventSystem;
  bool _isIntro = false;
  std::vector<Signal<>::Token> _tokens;
};
