#pragma once
#include <string>
#include <vector>

#include "building/CustomGameData.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class CanvasGroup;
class ChooseMovesScreen;
class ChoosePassivesScreen;
class CustomGameMenuScreen;
class CustomGameScreen;
class CustomGameSceneTransition;
class FloorBuilderScreen;
class GameObject;
class PlayScreen;
class SettingsScreen;
class Text;
class Transform;

// The level editor: the company list, or one company's five tabs (settings, moves, passives, floor
// builder, play) switched with Q and E, the editor's pause menu, the warnings popup and the start
// of a game. The scene is loaded again to switch between the list and a company.
class CustomGameSetupUI : public SingletonBehaviour<CustomGameSetupUI> {
  CO_OBJECT(CustomGameSetupUI, SingletonBehaviour<CustomGameSetupUI>)
 public:
  static constexpr float kTabWidth = 1920.0f;
  static constexpr float kShiftTime = 0.2f;

  // The company to open when the scene starts; empty for the list.
  static inline std::string saveToLoad;
  static inline bool showWarningsOnLoad = false;
  static void ResetStatics();
  // Loads the editor scene again (by its build index).
  static void ReloadEditorScene();
  // The editor opens next on the company being played, when a company game runs.
  static void EditRunningCompanyNext();

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetupFromCustomGame(const CustomGameData& data);
  void PlayGame(const CustomGameData& customGameData);
  void PlayGame(CustomGameScreen* screen);
  void ShiftScreens(int direction);
  void GoToScreen(int newScreenIndex) { ShiftScreens(newScreenIndex - _screenIndex); }
  void TogglePauseMenu();
  void TogglePauseMenu(bool isOn);
  void ToggleWarningsPopup(bool isOn);
  void UpdateWarningsText(const CustomGameData& data);
  void ExitToCustomGameMenu();

  int ScreenIndex() const { return _screenIndex; }
  CustomGameScreen* CurrentScreen() const;
  bool IsPauseMenuOpen() const;
  bool IsWarningsPopupOpen() const;
  bool IsTransitioningScene() const { return _isTransitioningScene; }
  bool IsShifting() const { return _shiftTime < kShiftTime; }
  const std::string& WarningsText() const;
  float StripX() const;
  CustomGameData& Record() { return _record; }
  CustomGameMenuScreen* MenuScreen() const { return _menuScreen.get(); }
  SettingsScreen* GetSettingsScreen() const { return _settingsScreen.get(); }
  ChooseMovesScreen* GetChooseMovesScreen() const { return _chooseMovesScreen.get(); }
  ChoosePassivesScreen* GetChoosePassivesScreen() const { return _choosePassivesScreen.get(); }
  FloorBuilderScreen* GetFloorBuilderScreen() const { return _floorBuilderScreen.get(); }
  PlayScreen* GetPlayScreen() const { return _playScreen.get(); }

 private:
  void Build();
  CustomGameScreen* BuildPopup(const std::string& name, const std::string& title);

  Ref<CustomGameScreen> _pauseMenu;
  Ref<CustomGameScreen> _warningsPopup;
  Ref<Text> _warningsText;
  Ref<CustomGameSceneTransition> _sceneTransition;
  Ref<CustomGameMenuScreen> _menuScreen;
  Ref<GameObject> _setupContainer;
  Ref<Transform> _screensContainer;
  Ref<Text> _gameNameText;
  std::vector<Ref<CanvasGroup>> _tabs;
  std::vector<Ref<CustomGameScreen>> _screens;
  int _screenIndex = 0;
  Ref<SettingsScreen> _settingsScreen;
  Ref<ChooseMovesScreen> _chooseMovesScreen;
  Ref<ChoosePassivesScreen> _choosePassivesScreen;
  Ref<FloorBuilderScreen> _floorBuilderScreen;
  Ref<PlayScreen> _playScreen;
  bool _isTransitioningScene = false;
  // The company being edited; every tab edits this one record.
  CustomGameData _record;
  // The strip's slide: from, to and the time into it (done at kShiftTime).
  float _stripFrom = 0.0f;
  float _stripTo = 0.0f;
  float _shiftTime = kShiftTime;
};
