#pragma once
#include <string>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class Button;
class InputField;
class Text;
class Transform;

// The company list: make a new company by name, or open a saved one to play or to edit.
class CustomGameMenuScreen : public CustomGameScreen {
  CO_OBJECT(CustomGameMenuScreen, CustomGameScreen)
 public:
  // The refusal wiggle: four steps of this long, on real time.
  static constexpr float kWiggleStep = 0.05f;

  void Awake() override;
  void Start() override;
  void Update() override;

  void HandleNewGameButtonClicked();
  void HandlePlayGameButtonClicked();
  void HandleEditGameButtonClicked();
  void LoadSavedGamesList();
  // True when the company was made (the scene then opens it).
  bool TryCreateNewGame();
  void LoadGame(const std::string& saveName);
  void SetAllButtonsInteractable(bool interactable);

  InputField* SaveNameInputField() const { return _saveNameInputField.get(); }
  bool IsWiggling() const { return _wiggleTime >= 0.0f; }
  float WarningAlpha() const;
  const std::vector<Ref<Button>>& SavedGameButtons() const { return _savedGameButtons; }

 private:
  void OpenList(Button* anchor, bool moveEdit);
  void CloseOpened();
  void Wiggle();

  SceneReference _previousMenuScene{"Title"};
  Ref<Button> _newGameButton, _playGameButton, _editGameButton, _folderButton;
  Ref<Transform> _savedGamesScrollView;
  Ref<Transform> _savedGamesButtonContainer;
  Ref<InputField> _saveNameInputField;
  Ref<Text> _gameExistsWarningText;
  Ref<Button> _toggledButton;
  std::vector<Ref<Button>> _savedGameButtons;
  float _wiggleTime = -1.0f;
  float _warningTime = -1.0f;
  int _openedFrame = -1;
};
