/*
 * Builds the editor's UI in Awake and lets Start choose between the company list and one company,
 * from the static saveToLoad that outlives the scene reload. A loaded company is copied into
 * _record, and the tabs and the pause menu work on it through a pointer. ShiftScreens,
 * TogglePauseMenu and ToggleWarningsPopup hand interaction over by disabling one screen before
 * enabling the next. PlayGame checks the warnings, then prepares the progress and the save name
 * before it starts the transition that loads the game scene.
 */
#include "flow/editor/CustomGameSetupUI.h"

#include "building/CustomGameManager.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/editor/ChooseMovesScreen.h"
#include "flow/editor/ChoosePassivesScreen.h"
#include "flow/editor/CustomGameMenuScreen.h"
#include "flow/editor/CustomGameSceneTransition.h"
#include "flow/editor/EditorWidgets.h"
#include "flow/editor/FloorBuilderScreen.h"
#include "flow/editor/PlayScreen.h"
#include "flow/editor/SettingsScreen.h"
#include "progression/GameProgressManager.h"

CO_REGISTER(CustomGameSetupUI, SingletonBehaviour<CustomGameSetupUI>) {}
CO_RESET_STATICS(CustomGameSetupUI) {
  saveToLoad.clear();
  showWarningsOnLoad = false;
}

namespace EW = EditorWidgets;

void CustomGameSetupUI::EditRunningCompanyNext() {
  if (const CustomGameManager* running = CustomGameManager::Instance(); running && running->HasLoadedGame())
    saveToLoad = running->LoadedGame().saveName;
}

void CustomGameSetupUI::ReloadEditorScene() {
  const Scene* active = SceneManager::GetActiveScene();
  const int index = active ? SceneManager::GetBuildIndexByName(active->name()) : -1;
  SceneManager::LoadScene(index >= 0 ? index : SceneManager::GetBuildIndexByName("Editor"));
}

CustomGameScreen* CustomGameSetupUI::BuildPopup(const std::string& name, const std::string& title) {
  GameObject* go = EW::Fill(transform(), name);
  EW::Panel(go->transform(), "Dim", Vector2(0, 0), Vector2(1920, 1080), Color(0, 0, 0, 0.6f));
  EW::Panel(go->transform(), "Back", Vector2(0, 0), Vector2(1100, 640));
  EW::Label(go->transform(), "Title", title, Vector2(0, 240), Vector2(1000, 90), 56, EW::kAccent);
  auto* screen = go->AddComponent<CustomGameScreen>();
  go->SetActive(false);
  return screen;
}

// Sibling order decides what is drawn on top, so the popups are built after the tabs and the
// transition after everything else.
void CustomGameSetupUI::Build() {
  _menuScreen = Ref<CustomGameMenuScreen>(EW::Fill(transform(), "Company List")->AddComponent<CustomGameMenuScreen>());
  GameObject* setup = EW::Fill(transform(), "Setup");
  _setupContainer = Ref<GameObject>(setup);
  _gameNameText =
      Ref<Text>(EW::Label(setup->transform(), "Company Name", "", Vector2(0, 480), Vector2(1600, 70), 44, EW::kAccent));
  const char* titles[] = {"SETTINGS", "MOVES", "PASSIVES", "FLOORS", "PLAY"};
  for (int i = 0; i < 5; i++) {
    GameObject* tab = EW::Node(setup->transform(), std::string(titles[i]) + " Tab",
                               Vector2(-640.0f + 320.0f * static_cast<float>(i), 400), Vector2(300, 70));
    tab->AddComponent<Image>()->SetColor(EW::kButton);
    EW::Label(tab->transform(), "Label", titles[i], Vector2(0, 0), Vector2(300, 70), 36);
    _tabs.emplace_back(tab->AddComponent<CanvasGroup>());
  }
  EW::Label(setup->transform(), "Hint", "Q / E  change tab      Esc  menu", Vector2(0, -500), Vector2(1600, 50), 28,
            Color(0.7f, 0.7f, 0.75f, 1));
  GameObject* strip = EW::Fill(setup->transform(), "Screens");
  _screensContainer = Ref<Transform>(strip->transform());
  auto page = [&](int i, const char* name) {
    // Pages stand side by side one tab width apart: page 2 lies at x = 3840 and comes into view
    // when the strip is at -3840.
    GameObject* go =
        EW::Node(strip->transform(), name, Vector2(kTabWidth * static_cast<float>(i), -40), Vector2(1800, 820));
    return go;
  };
  _settingsScreen = Ref<SettingsScreen>(page(0, "Settings Screen")->AddComponent<SettingsScreen>());
  _chooseMovesScreen = Ref<ChooseMovesScreen>(page(1, "Moves Screen")->AddComponent<ChooseMovesScreen>());
  _choosePassivesScreen = Ref<ChoosePassivesScreen>(page(2, "Passives Screen")->AddComponent<ChoosePassivesScreen>());
  _floorBuilderScreen = Ref<FloorBuilderScreen>(page(3, "Floor Builder Screen")->AddComponent<FloorBuilderScreen>());
  _playScreen = Ref<PlayScreen>(page(4, "Play Screen")->AddComponent<PlayScreen>());
  // _screenIndex picks from this list and from _tabs, so the order must match the titles and the
  // page numbers above.
  _screens = {Ref<CustomGameScreen>(_settingsScreen.get()), Ref<CustomGameScreen>(_chooseMovesScreen.get()),
              Ref<CustomGameScreen>(_choosePassivesScreen.get()), Ref<CustomGameScreen>(_floorBuilderScreen.get()),
              Ref<CustomGameScreen>(_playScreen.get())};

  CustomGameScreen* pause = BuildPopup("Pause Menu", "PAUSED");
  _pauseMenu = Ref<CustomGameScreen>(pause);
  Button* resume = EW::MakeButton(pause->transform(), "Resume", "RESUME", Vector2(0, 60), Vector2(600, 100));
  resume->onClick().Add([this] { TogglePauseMenu(false); });
  Button* exit = EW::MakeButton(pause->transform(), "Exit", "COMPANY LIST", Vector2(0, -80), Vector2(600, 100));
  exit->onClick().Add([this] { ExitToCustomGameMenu(); });

  CustomGameScreen* warnings = BuildPopup("Warnings Popup", "CAN'T START YET");
  _warningsPopup = Ref<CustomGameScreen>(warnings);
  _warningsText = Ref<Text>(EW::Label(warnings->transform(), "Warnings", "", Vector2(0, 30), Vector2(1000, 300), 38));
  Button* ok = EW::MakeButton(warnings->transform(), "Ok", "OK", Vector2(0, -220), Vector2(400, 100));
  ok->onClick().Add([this] { ToggleWarningsPopup(false); });

  _sceneTransition =
      Ref<CustomGameSceneTransition>(EW::Fill(transform(), "Transition")->AddComponent<CustomGameSceneTransition>());
}

void CustomGameSetupUI::Awake() {
  Super::Awake();
  // Only the object that Instance() returns builds the UI; a duplicate stops here.
  if (Instance() != this) return;
  Build();
}

void CustomGameSetupUI::Start() {
  CustomGameManager::InstallSampleCompanies();
  // The tabs and popups all start closed; ShiftScreens(0) below opens the first tab.
  for (const Ref<CustomGameScreen>& s : _screens)
    if (s) s->DisableInteraction();
  if (_pauseMenu) _pauseMenu->DisableInteraction();
  if (_warningsPopup) _warningsPopup->DisableInteraction();
  if (saveToLoad.empty()) {
    _menuScreen->gameObject()->SetActive(true);
    _setupContainer->SetActive(false);
    return;
  }
  _setupContainer->SetActive(true);
  _menuScreen->gameObject()->SetActive(false);
  std::optional<CustomGameData> loaded = CustomGameManager::LoadCustomGameData(saveToLoad);
  // Cleared once it has been read, so a later reload opens the list unless a name is set again.
  saveToLoad.clear();
  if (!loaded) {
    // Reported by the load; the file is left as it is and the list opens instead.
    _setupContainer->SetActive(false);
    _menuScreen->gameObject()->SetActive(true);
    return;
  }
  // The screens get their record before ShiftScreens(0) enables the first of them. The container
  // is already active here, which ShiftScreens requires.
  SetupFromCustomGame(*loaded);
  ShiftScreens(0);
  // The popup opens after ShiftScreens so that it takes interaction from the tab just enabled; the
  // flag is then cleared to show it once.
  if (showWarningsOnLoad) {
    UpdateWarningsText(_record);
    ToggleWarningsPopup(true);
    showWarningsOnLoad = false;
  }
}

void CustomGameSetupUI::SetupFromCustomGame(const CustomGameData& data) {
  // The data is copied into the member, and the screens are given the member's address. A later
  // call assigns into the same object, so those pointers stay valid.
  _record = data;
  if (_gameNameText) _gameNameText->SetText("Company Name: " + _record.saveName);
  for (const Ref<CustomGameScreen>& s : _screens)
    if (s) s->Setup(&_record);
  if (_pauseMenu) _pauseMenu->Setup(&_record);
}

CustomGameScreen* CustomGameSetupUI::CurrentScreen() const {
  if (_screenIndex < 0 || static_cast<size_t>(_screenIndex) >= _screens.size()) return nullptr;
  return _screens[static_cast<size_t>(_screenIndex)].get();
}

float CustomGameSetupUI::StripX() const {
  const auto* rt = _screensContainer ? _screensContainer->gameObject()->GetComponent<RectTransform>() : nullptr;
  return rt ? rt->anchoredPosition().x : 0.0f;
}

// A request is dropped, not queued, while the set-up is hidden, while a slide runs, or when it
// would leave the list. Direction 0 enables the current screen without a slide. Larger steps work
// too: from tab 0 to 4 the strip goes from 0 to -7680 in the same kShiftTime.
void CustomGameSetupUI::ShiftScreens(int direction) {
  if (!_setupContainer || !_setupContainer->activeInHierarchy() || IsShifting()) return;
  const int next = _screenIndex + direction;
  if (next < 0 || static_cast<size_t>(next) >= _screens.size()) return;
  // Disabling comes first because with direction 0 both calls hit the same screen, and the reverse
  // order would leave it disabled.
  if (CustomGameScreen* current = CurrentScreen()) current->DisableInteraction();
  _screenIndex = next;
  if (direction != 0) {
    _stripFrom = StripX();
    _stripTo = _stripFrom + static_cast<float>(direction) * -kTabWidth;
    _shiftTime = 0.0f;
  }
  if (CustomGameScreen* current = CurrentScreen()) current->EnableInteraction();
  for (size_t i = 0; i < _tabs.size(); i++)
    if (_tabs[i]) _tabs[i]->alpha = static_cast<int>(i) == _screenIndex ? 1.0f : 0.3f;
}

void CustomGameSetupUI::Update() {
  if (IsShifting()) {
    // The clamp lets t end at exactly 1, so the strip stops on its target. With 0.05 s gone, t is
    // 0.25 and a slide from 0 to -1920 stands at -480.
    _shiftTime = std::min(kShiftTime, _shiftTime + Time::deltaTime());
    if (auto* rt = _screensContainer->gameObject()->GetComponent<RectTransform>()) {
      const float t = _shiftTime / kShiftTime;
      rt->SetAnchoredPosition(Vector2(_stripFrom + (_stripTo - _stripFrom) * t, 0));
    }
  }
  if (!_setupContainer || !_setupContainer->activeSelf()) return;
  CustomGameScreen* current = CurrentScreen();
  const SettingsScreen* settings = _settingsScreen.get();
  // Q and E are letters in the victory message, so they change no tab while its input is selected.
  // An open popup has disabled the current screen, which stops them too.
  if (current && current->IsInteractable() && !(settings && settings->IsVictoryMessageInputSelected())) {
    if (Input::GetKeyDown(KeyCode::Q)) ShiftScreens(-1);
    else if (Input::GetKeyDown(KeyCode::E)) ShiftScreens(1);
  }
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // The warnings popup can lie over the pause menu, so it is closed first; one press closes one
    // layer.
    if (IsWarningsPopupOpen()) ToggleWarningsPopup(false);
    else if (IsPauseMenuOpen()) TogglePauseMenu(false);
    else if (current && current->IsInteractable()) current->OnEscapePressed();
  }
}

bool CustomGameSetupUI::IsPauseMenuOpen() const { return _pauseMenu && _pauseMenu->gameObject()->activeSelf(); }
bool CustomGameSetupUI::IsWarningsPopupOpen() const {
  return _warningsPopup && _warningsPopup->gameObject()->activeSelf();
}

void CustomGameSetupUI::TogglePauseMenu() { TogglePauseMenu(!IsPauseMenuOpen()); }

void CustomGameSetupUI::TogglePauseMenu(bool isOn) {
  // Asking for the state the menu is already in does nothing, so callers can pass false without
  // checking, and the time scale is left alone.
  if (!_pauseMenu || isOn == IsPauseMenuOpen()) return;
  CustomGameScreen* current = CurrentScreen();
  if (isOn) {
    if (current) current->DisableInteraction();
    _pauseMenu->gameObject()->SetActive(true);
    _pauseMenu->EnableInteraction();
    Time::SetTimeScale(0.0f);
  } else {
    _pauseMenu->DisableInteraction();
    _pauseMenu->gameObject()->SetActive(false);
    if (current) current->EnableInteraction();
    Time::SetTimeScale(1.0f);
  }
}

void CustomGameSetupUI::UpdateWarningsText(const CustomGameData& data) {
  std::string text;
  for (const std::string& w : data.GetWarnings()) text += w + "\n";
  if (_warningsText) _warningsText->SetText(text);
}

const std::string& CustomGameSetupUI::WarningsText() const {
  // A static, since the function returns a reference that must outlive the call.
  static const std::string none;
  return _warningsText ? _warningsText->text() : none;
}

void CustomGameSetupUI::ToggleWarningsPopup(bool isOn) {
  if (!_warningsPopup || isOn == IsWarningsPopupOpen()) return;
  // Looked up on opening and again on closing, so the pause menu must not open or close in
  // between, or interaction returns to a different screen.
  CustomGameScreen* under = IsPauseMenuOpen() ? _pauseMenu.get() : CurrentScreen();
  if (isOn) {
    if (under) under->DisableInteraction();
    _warningsPopup->gameObject()->SetActive(true);
    _warningsPopup->EnableInteraction();
  } else {
    _warningsPopup->DisableInteraction();
    _warningsPopup->gameObject()->SetActive(false);
    if (under) under->EnableInteraction();
  }
}

void CustomGameSetupUI::ExitToCustomGameMenu() {
  // Closing an open menu sets the time scale back to 1 before the scene is loaded again.
  TogglePauseMenu(false);
  saveToLoad.clear();
  ReloadEditorScene();
}

void CustomGameSetupUI::PlayGame(CustomGameScreen* screen) {
  if (screen && screen->GetCustomGameData()) PlayGame(*screen->GetCustomGameData());
}

void CustomGameSetupUI::PlayGame(const CustomGameData& customGameData) {
  // This path returns before the transition flag is set, so the player can change the company and
  // try again.
  if (!customGameData.GetWarnings().empty()) {
    UpdateWarningsText(customGameData);
    ToggleWarningsPopup(true);
    return;
  }
  if (_isTransitioningScene) return;
  _isTransitioningScene = true;
  TogglePauseMenu(false);
  Debug::Log("Playing game: " + customGameData.saveName);
  if (auto* progress = GameProgressManager::Instance()) progress->InitProgress(customGameData);
  // This is the manager's saveToLoad, not the editor's own static of the same name. It and the
  // progress are set before the transition, which loads the game scene later.
  CustomGameManager::saveToLoad = customGameData.saveName;
  if (_sceneTransition) _sceneTransition->StartTransition();
}
