/*
 * Runs the company menu, where one thing can be open at a time: the name field or the list of
 * saved games. _toggledButton records which button opened it, and LoadGame, CloseOpened and the
 * Escape key act on that; null means nothing is open. To open a company in the editor, the code
 * sets static fields of CustomGameSetupUI and reloads the editor scene. Update also drives the
 * wiggle and the fading warning, each by a timer that is negative when idle.
 */
#include "flow/editor/CustomGameMenuScreen.h"

#include <algorithm>
#include <cctype>

#include "building/CustomGameManager.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ShowFolder.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"

CO_REGISTER(CustomGameMenuScreen, CustomGameScreen) {}

namespace EW = EditorWidgets;

namespace {
// Where the buttons stand; play and edit open the list below themselves.
constexpr float kNewY = 200, kPlayY = 60, kEditY = -80, kFolderY = -220;
// With play open the list is centred at 60 - 120 - 150 = -210 and, being 420 high, reaches down to
// -420. Edit, moved from -80 to -480, has its top edge at -430 and so just clears it.
constexpr float kListOffset = 120, kMoveDown = 400;

void SetY(Button* b, float y) {
  if (auto* rt = b ? b->GetComponent<RectTransform>() : nullptr) rt->SetAnchoredPosition(Vector2(0, y));
}
}  // namespace

void CustomGameMenuScreen::Awake() {
  CustomGameScreen::Awake();
  EW::Label(transform(), "Title", "YOUR COMPANIES", Vector2(0, 400), Vector2(1400, 120), 84, EW::kAccent);
  const Vector2 size(560, 100);
  _newGameButton = Ref<Button>(EW::MakeButton(transform(), "New", "NEW COMPANY", Vector2(0, kNewY), size));
  _playGameButton = Ref<Button>(EW::MakeButton(transform(), "Play", "PLAY", Vector2(0, kPlayY), size));
  _editGameButton = Ref<Button>(EW::MakeButton(transform(), "Edit", "EDIT", Vector2(0, kEditY), size));
  _folderButton = Ref<Button>(EW::MakeButton(transform(), "Folder", "OPEN FOLDER", Vector2(0, kFolderY), size));
  auto* folder = _folderButton->gameObject()->AddComponent<ShowFolder>();
  _folderButton->onClick().Add([folder] { folder->ShowFolderDirectory(); });
  _newGameButton->onClick().Add([this] { HandleNewGameButtonClicked(); });
  _playGameButton->onClick().Add([this] { HandlePlayGameButtonClicked(); });
  _editGameButton->onClick().Add([this] { HandleEditGameButtonClicked(); });
  _saveNameInputField =
      Ref<InputField>(EW::Field(transform(), "Name Field", "company name", Vector2(0, kNewY), Vector2(760, 100),
                                static_cast<int>(CustomGameManager::kMaxNameLength)));
  // The field takes Return itself (it ends the edit), so its submit is the request.
  _saveNameInputField->onSubmit().Add([this](const std::string&) {
    // Ignores a submit in the frame the field opened, so the key press that chose the new-company
    // button does not also submit the name.
    if (Time::frameCount() != _openedFrame) TryCreateNewGame();
  });
  _saveNameInputField->gameObject()->SetActive(false);
  // The warning object stays active and is hidden by its zero alpha, which TryCreateNewGame and
  // Update change.
  _gameExistsWarningText = Ref<Text>(EW::Label(transform(), "Exists Warning", "A company of that name exists already",
                                               Vector2(0, kNewY + 90), Vector2(1200, 60), 34, Color(1, 0.4f, 0.3f, 0)));
  GameObject* list =
      EW::Panel(transform(), "Saved Games", Vector2(0, kPlayY - kListOffset), Vector2(640, 420))->gameObject();
  _savedGamesScrollView = Ref<Transform>(list->transform());
  _savedGamesButtonContainer = Ref<Transform>(EW::Fill(list->transform(), "Content")->transform());
}

void CustomGameMenuScreen::Start() {
  // The list comes first, because play and edit are enabled only if it has entries.
  LoadSavedGamesList();
  _savedGamesScrollView->gameObject()->SetActive(false);
  SetAllButtonsInteractable(true);
  Select(_newGameButton->gameObject());
}

void CustomGameMenuScreen::LoadSavedGamesList() {
  for (const Ref<Button>& b : _savedGameButtons)
    if (b) Object::Destroy(b->gameObject());
  _savedGameButtons.clear();
  const std::vector<std::string> names = CustomGameManager::GetSavedGames();
  float y = 160;
  for (const std::string& name : names) {
    Button* entry = EW::MakeButton(_savedGamesButtonContainer.get(), "Saved Game " + name, name, Vector2(0, y),
                                   Vector2(600, 70), 34);
    // The name is captured by value: `names` is gone by the time the entry is clicked.
    entry->onClick().Add([this, name] { LoadGame(name); });
    _savedGameButtons.emplace_back(entry);
    y -= 80;
  }
}

// Play and edit stay disabled without saved games even when `interactable` is true, so OpenList is
// normally entered with at least one entry.
void CustomGameMenuScreen::SetAllButtonsInteractable(bool interactable) {
  const bool any = !_savedGameButtons.empty();
  _newGameButton->SetInteractable(interactable);
  _playGameButton->SetInteractable(interactable && any);
  _editGameButton->SetInteractable(interactable && any);
  _folderButton->SetInteractable(interactable);
}

void CustomGameMenuScreen::HandleNewGameButtonClicked() {
  _toggledButton = _newGameButton;
  SetAllButtonsInteractable(false);
  _newGameButton->gameObject()->SetActive(false);
  _saveNameInputField->gameObject()->SetActive(true);
  Select(_saveNameInputField->gameObject());
  _saveNameInputField->ActivateInputField();
  // Recorded for the two Return checks, which both skip this frame.
  _openedFrame = Time::frameCount();
}

// Opens the list under `anchor` and moves the buttons below it out of the way. `moveEdit` is true
// only for play, since edit is itself the anchor in the other case. The main buttons stay disabled
// until CloseOpened.
void CustomGameMenuScreen::OpenList(Button* anchor, bool moveEdit) {
  SetAllButtonsInteractable(false);
  if (moveEdit) SetY(_editGameButton.get(), kEditY - kMoveDown);
  SetY(_folderButton.get(), kFolderY - kMoveDown);
  if (auto* rt = _savedGamesScrollView->gameObject()->GetComponent<RectTransform>())
    rt->SetAnchoredPosition(anchor->GetComponent<RectTransform>()->anchoredPosition() + Vector2(0, -kListOffset - 150));
  _savedGamesScrollView->gameObject()->SetActive(true);
  if (!_savedGameButtons.empty()) Select(_savedGameButtons.front()->gameObject());
}

void CustomGameMenuScreen::HandlePlayGameButtonClicked() {
  // Set before an entry can be clicked, as LoadGame reads it to choose between playing and
  // editing.
  _toggledButton = _playGameButton;
  OpenList(_playGameButton.get(), true);
}

void CustomGameMenuScreen::HandleEditGameButtonClicked() {
  _toggledButton = _editGameButton;
  OpenList(_editGameButton.get(), false);
}

// Undoes whichever opening is active and puts both moved buttons back, including edit when only
// the folder button had moved.
void CustomGameMenuScreen::CloseOpened() {
  // Kept in a local because the field is cleared before the selection returns to this button.
  Button* was = _toggledButton.get();
  if (was == _newGameButton.get()) {
    _saveNameInputField->DeactivateInputField();
    _saveNameInputField->gameObject()->SetActive(false);
    _newGameButton->gameObject()->SetActive(true);
  } else {
    SetY(_editGameButton.get(), kEditY);
    SetY(_folderButton.get(), kFolderY);
    _savedGamesScrollView->gameObject()->SetActive(false);
  }
  _toggledButton = nullptr;
  SetAllButtonsInteractable(true);
  if (was) Select(was->gameObject());
}

void CustomGameMenuScreen::Wiggle() {
  // A wiggle already running is left to finish, so repeated refusals do not restart it.
  if (!IsWiggling()) _wiggleTime = 0.0f;
}

float CustomGameMenuScreen::WarningAlpha() const { return _gameExistsWarningText->color().a; }

// Cleans the typed name, then refuses it or saves an empty company under it and reloads the scene.
// Each refusal wiggles the field and leaves it open with its text, so the player can correct the
// name.
bool CustomGameMenuScreen::TryCreateNewGame() {
  Debug::Log("Trying to create a new custom game...");
  std::string name = _saveNameInputField->text();
  // Lower case makes "Acme" and "ACME" the same company. The unsigned char parameter matters, as
  // tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const size_t first = name.find_first_not_of(" \t\r\n");
  // Trims both ends: in "  Acme Co " the first kept index is 2 and the last is 8, so 8 - 2 + 1 = 7
  // characters remain. A name of blanks only becomes empty and is refused below.
  name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
  // A name the folder could not hold safely is refused like an empty one.
  if (name.empty() || !CustomGameManager::IsValidSaveName(name)) {
    Wiggle();
    return false;
  }
  // Checked before saving, so a new company does not replace one with the same name.
  if (CustomGameManager::DoesSaveExist(name)) {
    Wiggle();
    _warningTime = 0.0f;
    Color c = _gameExistsWarningText->color();
    c.a = 1.0f;
    _gameExistsWarningText->SetColor(c);
    return false;
  }
  CustomGameData data;
  data.saveName = name;
  if (!CustomGameManager::SaveCustomGameData(data)) {
    Wiggle();
    return false;
  }
  // Set before the reload: the field is static, so it outlives this screen and can tell the
  // reloaded scene what to open.
  CustomGameSetupUI::saveToLoad = name;
  CustomGameSetupUI::ReloadEditorScene();
  return true;
}

void CustomGameMenuScreen::LoadGame(const std::string& saveName) {
  if (_toggledButton == _playGameButton) {
    std::optional<CustomGameData> data = CustomGameManager::LoadCustomGameData(saveName);
    if (!data) {
      Debug::LogError("Custom game data with save name " + saveName + " couldn't load, for some reason...");
      return;
    }
    // Only a company without warnings is played directly. Otherwise it opens in the editor with
    // showWarningsOnLoad set, although the player asked to play.
    if (data->GetWarnings().empty()) {
      if (auto* setup = CustomGameSetupUI::Instance()) setup->PlayGame(*data);
      return;
    }
    CustomGameSetupUI::saveToLoad = saveName;
    CustomGameSetupUI::showWarningsOnLoad = true;
    CustomGameSetupUI::ReloadEditorScene();
  } else if (_toggledButton == _editGameButton) {
    CustomGameSetupUI::saveToLoad = saveName;
    CustomGameSetupUI::ReloadEditorScene();
  }
}

void CustomGameMenuScreen::Update() {
  CustomGameScreen::Update();
  // Real time, so both animations also run while game time is stopped.
  const float dt = Time::unscaledDeltaTime();
  if (IsWiggling()) {
    // (-20, +5 degrees), (+40, -10), (-40, +10), (+20, -5): back where it started.
    static const float dx[] = {-20, 40, -40, 20}, turn[] = {5, -10, 10, -5};
    const int before = std::min(3, static_cast<int>(_wiggleTime / kWiggleStep));
    _wiggleTime += dt;
    const int after = std::min(4, static_cast<int>(_wiggleTime / kWiggleStep));
    auto* rt = _saveNameInputField->GetComponent<RectTransform>();
    float x = 0, z = 0;
    // Sums the finished steps from zero each frame, so a long frame cannot leave an offset behind.
    // At 0.12 s, after = 2 gives x = -20 + 40 = 20 and z = 5 - 10 = -5; after four steps both are
    // 0.
    for (int i = 0; i < after; i++) {
      x += dx[i];
      z += turn[i];
    }
    (void)before;
    rt->SetAnchoredPosition(Vector2(x, kNewY));
    rt->transform()->SetLocalRotation(Quaternion::Euler(0, 0, z));
    if (after >= 4) _wiggleTime = -1.0f;
  }
  if (_warningTime >= 0.0f) {
    _warningTime += dt;
    // Shown at once, faded out over 2 s after 3 s.
    const float a = _warningTime < 3.0f ? 1.0f : std::max(0.0f, 1.0f - (_warningTime - 3.0f) / 2.0f);
    Color c = _gameExistsWarningText->color();
    c.a = a;
    _gameExistsWarningText->SetColor(c);
    if (a <= 0.0f) _warningTime = -1.0f;
  }
  if (!IsInteractable() && gameObject()->activeInHierarchy() == false) return;
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Escape goes back one level: it closes what is open, or leaves for the previous scene when
    // nothing is. The return keeps Return from being handled in the same frame.
    if (!_toggledButton) _previousMenuScene.Load();
    else CloseOpened();
    return;
  }
  if (_saveNameInputField->gameObject()->activeSelf() && Time::frameCount() != _openedFrame &&
      Input::GetKeyDown(KeyCode::Return))
    TryCreateNewGame();
}
