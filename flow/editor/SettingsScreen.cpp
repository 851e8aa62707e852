/*
 * Edits a company's general settings directly in its record. Awake builds the rows and a hidden
 * delete dialog, and the button handlers change one value, save, and call ShowValues, which
 * redraws the widgets from the record. The victory message instead flows from the field to the
 * record as it is typed. Update and OnEscapePressed manage how focus leaves that field, and the
 * delete dialog takes over interaction from the tab while it is open.
 */
#include "flow/editor/SettingsScreen.h"

#include <cmath>
#include <cstdio>

#include "building/CustomGameManager.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/editor/CustomGameSalaryCard.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(SettingsScreen, CustomGameScreen) {}

namespace EW = EditorWidgets;

namespace {
// Indexed by difficulty level, so it needs at least kDifficultyLevels names, in level order.
const char* const kDifficultyNames[] = {"INTERN", "MANAGER", "DIRECTOR"};
}  // namespace

void SettingsScreen::Awake() {
  CustomGameScreen::Awake();
  EW::Panel(transform(), "Back", Vector2(0, 0), Vector2(1800, 820));
  EW::Label(transform(), "Difficulty Label", "DIFFICULTY", Vector2(-560, 320), Vector2(500, 70), 40, EW::kAccent);
  GameObject* cards = EW::Node(transform(), "Salary Cards", Vector2(170, 320), Vector2(1000, 100));
  // Three cards stand at x -330, 0 and 330, and the index doubles as the level that ShowValues
  // compares with the record.
  for (int i = 0; i < kDifficultyLevels; i++)
    _salaryCards.emplace_back(CustomGameSalaryCard::Create(cards->transform(), i, kDifficultyNames[i],
                                                           Vector2(-330.0f + 330.0f * static_cast<float>(i), 0)));
  _buttonSubmitSound = Ref<EffectSoundBank>(Resources::Load<EffectSoundBank>("SoundBanks/MenuClick"));
  EW::Label(transform(), "Promotion Type Label", "PROMOTIONS FROM", Vector2(-560, 190), Vector2(500, 70), 40,
            EW::kAccent);
  Button* type = EW::MakeButton(transform(), "Promotion Type", "", Vector2(170, 190), Vector2(500, 90), 36);
  type->onClick().Add([this] { HandlePromotionTypeButtonClicked(); });
  _promotionTypeText = Ref<Text>(EW::ButtonLabel(type));
  GameObject* row = EW::Node(transform(), "Promotions Per Floor", Vector2(0, 70), Vector2(1600, 100));
  _promotionsPerFloorOption = Ref<CanvasGroup>(row->AddComponent<CanvasGroup>());
  EW::Label(row->transform(), "Label", "PER FLOOR", Vector2(-560, 0), Vector2(500, 70), 40, EW::kAccent);
  _promotionsPerFloorButton =
      Ref<Button>(EW::MakeButton(row->transform(), "Button", "", Vector2(170, 0), Vector2(500, 90), 36));
  _promotionsPerFloorButton->onClick().Add([this] { HandlePromotionsPerFloorButtonClicked(); });
  _promotionsPerFloorText = Ref<Text>(EW::ButtonLabel(_promotionsPerFloorButton.get()));
  EW::Label(transform(), "Coolers Label", "WATER COOLERS", Vector2(-560, -50), Vector2(500, 70), 40, EW::kAccent);
  Button* coolers = EW::MakeButton(transform(), "Water Coolers", "", Vector2(170, -50), Vector2(500, 90), 36);
  coolers->onClick().Add([this] { HandleWaterCoolersButtonClicked(); });
  _waterCoolersButtonText = Ref<Text>(EW::ButtonLabel(coolers));
  EW::Label(transform(), "Message Label", "VICTORY MESSAGE", Vector2(-560, -170), Vector2(500, 70), 40, EW::kAccent);
  _victoryMessageInputField = Ref<InputField>(EW::Field(
      transform(), "Victory Message", "shown when the top floor is won", Vector2(170, -170), Vector2(900, 90), 120));
  _victoryMessageInputField->onValueChanged().Add([this](const std::string& m) { HandleVictoryMessageChanged(m); });
  _deleteCompanyButton =
      Ref<Button>(EW::MakeButton(transform(), "Delete", "DELETE COMPANY", Vector2(0, -320), Vector2(600, 90), 36));
  _deleteCompanyButton->onClick().Add([this] { ToggleDeleteCompanyConfirmation(true); });

  GameObject* dialog = EW::Fill(transform(), "Delete Confirmation");
  EW::Panel(dialog->transform(), "Back", Vector2(0, 0), Vector2(1000, 420), Color(0.3f, 0.08f, 0.08f, 0.97f));
  EW::Label(dialog->transform(), "Question", "DELETE THIS COMPANY FOR GOOD?", Vector2(0, 100), Vector2(900, 80), 44);
  Button* yes = EW::MakeButton(dialog->transform(), "Yes", "DELETE", Vector2(-200, -80), Vector2(320, 100));
  yes->onClick().Add([this] { DeleteCompany(); });
  Button* no = EW::MakeButton(dialog->transform(), "No", "KEEP", Vector2(200, -80), Vector2(320, 100));
  no->onClick().Add([this] { ToggleDeleteCompanyConfirmation(false); });
  _deleteCompanyConfirmationMenu = Ref<CustomGameScreen>(dialog->AddComponent<CustomGameScreen>());
  // A dialog over the tab: usable while the tab under it is not.
  dialog->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
  // Hidden until asked for; the active flag is also what ToggleDeleteCompanyConfirmation and
  // OnEscapePressed read as the dialog's open state.
  dialog->SetActive(false);
}

void SettingsScreen::Setup(CustomGameData* customGameData) {
  CustomGameScreen::Setup(customGameData);
  ShowValues();
}

// Copies the record to the widgets and changes nothing in the record. Call it after an edit made
// by a button, as those widgets don't update themselves.
void SettingsScreen::ShowValues() {
  const CustomGameData* data = GetCustomGameData();
  if (!data) return;
  for (const Ref<CustomGameSalaryCard>& card : _salaryCards)
    if (GameObject* chosen = card ? card->ChosenBorder() : nullptr)
      chosen->SetActive(card->DifficultyLevel() == data->difficultyLevel);
  _promotionTypeText->SetText(data->promotionType == CustomGamePromotionType::Floor ? "Floor" : "Experience");
  const bool floor = data->promotionType == CustomGamePromotionType::Floor;
  // The row is made transparent and unusable instead of inactive, so it can still be given its
  // text while promotions come from experience. IsPromotionsPerFloorShown reads these same two
  // values.
  _promotionsPerFloorOption->alpha = floor ? 1.0f : 0.0f;
  _promotionsPerFloorOption->interactable = floor;
  _promotionsPerFloorButton->SetInteractable(floor);
  _promotionsPerFloorText->SetText(FormatPromotionsPerFloor(data->promotionsPerFloor));
  _waterCoolersButtonText->SetText(data->addWaterCoolers ? "Yes" : "No");
  // The field is written just when it differs, so a redraw caused by another setting leaves the
  // typed text untouched.
  if (_victoryMessageInputField->text() != data->victoryMessage)
    _victoryMessageInputField->SetText(data->victoryMessage);
}

void SettingsScreen::HandleDifficultyLevelSelected(int difficultyLevel) {
  if (CustomGameData* data = GetCustomGameData()) {
    data->difficultyLevel = difficultyLevel;
    Save();
  }
  ShowValues();
}

void SettingsScreen::HandlePromotionTypeButtonClicked() {
  CustomGameData* data = GetCustomGameData();
  if (!data) return;
  PlaySubmitSound();
  data->promotionType = data->promotionType == CustomGamePromotionType::Experience
                            ? CustomGamePromotionType::Floor
                            : CustomGamePromotionType::Experience;
  Save();
  ShowValues();
}

// Small steps are matched with a tolerance of 0.01, so a stored 0.251 still moves on to 0.5.
float SettingsScreen::NextPromotionsPerFloor(float v) {
  if (v == 0.0f) return 0.25f;
  if (std::fabs(v - 0.25f) < 0.01f) return 0.5f;
  if (std::fabs(v - 0.5f) < 0.01f) return 1.0f;
  const float next = v + 1.0f;
  // The limit is tested on the rounded value: 3 would become 4 and wraps to 0, while 2.4 becomes
  // 3.4, which rounds to 3 and is kept until the following click.
  return std::nearbyint(next) > 3.0f ? 0.0f : next;
}

// Prints two decimals, then trims: "0.50" becomes "0.5" and "2.00" becomes "2." and then "2". The
// point stops the zero trimming, so "10.00" keeps the zero of its 10.
std::string SettingsScreen::FormatPromotionsPerFloor(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

void SettingsScreen::HandlePromotionsPerFloorButtonClicked() {
  CustomGameData* data = GetCustomGameData();
  if (!data) return;
  PlaySubmitSound();
  data->promotionsPerFloor = NextPromotionsPerFloor(data->promotionsPerFloor);
  Save();
  ShowValues();
}

void SettingsScreen::HandleWaterCoolersButtonClicked() {
  CustomGameData* data = GetCustomGameData();
  if (!data) return;
  PlaySubmitSound();
  data->addWaterCoolers = !data->addWaterCoolers;
  Save();
  ShowValues();
}

void SettingsScreen::PlaySubmitSound() const {
  // A sound bank that did not load leaves the buttons silent but working.
  if (EffectSoundBank* s = _buttonSubmitSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
}

void SettingsScreen::HandleVictoryMessageChanged(const std::string& message) {
  CustomGameData* data = GetCustomGameData();
  // An equal message is ignored, so copying the record's text into the field can't lead to another
  // save.
  if (!data || data->victoryMessage == message) return;
  data->victoryMessage = message;
  Save();
}

bool SettingsScreen::IsVictoryMessageInputSelected() const {
  const EventSystem* events = EventSystem::current();
  return events && _victoryMessageInputField &&
         events->currentSelectedGameObject() == _victoryMessageInputField->gameObject();
}

bool SettingsScreen::IsPromotionsPerFloorShown() const {
  return _promotionsPerFloorOption->alpha > 0.0f && _promotionsPerFloorOption->interactable;
}
const std::string& SettingsScreen::PromotionsPerFloorText() const { return _promotionsPerFloorText->text(); }
const std::string& SettingsScreen::WaterCoolersText() const { return _waterCoolersButtonText->text(); }
const std::string& SettingsScreen::PromotionTypeText() const { return _promotionTypeText->text(); }

// Lets the up and down arrows leave the message field, but just from its ends and when the caret
// has not moved since the last check. With 5 characters, a Down that carries the caret from 2 to 5
// stays in the field; the next Down finds it at 5 both times and goes to the delete button.
void SettingsScreen::Update() {
  CustomGameScreen::Update();
  if (!IsVictoryMessageInputSelected()) return;
  const int caret = _victoryMessageInputField->caretPosition();
  if (caret == _lastCaretPosition) {
    const int length = static_cast<int>(_victoryMessageInputField->text().size());
    if (Input::GetKeyDown(KeyCode::UpArrow) && caret == 0) Select(_promotionsPerFloorButton->gameObject());
    else if (Input::GetKeyDown(KeyCode::DownArrow) && caret >= length) Select(_deleteCompanyButton->gameObject());
  }
  // Recorded after the comparison; storing it earlier would make the caret look unmoved on every
  // check.
  _lastCaretPosition = caret;
}

// Escape undoes one layer at a time: it leaves the message field first, then closes the delete
// dialog, and reaches the base screen's handling when neither applies.
void SettingsScreen::OnEscapePressed() {
  if (IsVictoryMessageInputSelected()) {
    Select(_promotionsPerFloorButton->gameObject());
    return;
  }
  if (_deleteCompanyConfirmationMenu && _deleteCompanyConfirmationMenu->gameObject()->activeSelf()) {
    ToggleDeleteCompanyConfirmation(false);
    return;
  }
  CustomGameScreen::OnEscapePressed();
}

void SettingsScreen::ToggleDeleteCompanyConfirmation(bool isOn) {
  GameObject* dialog = _deleteCompanyConfirmationMenu->gameObject();
  // Repeated requests for the same state stop here, so the tab's interaction is not switched
  // twice.
  if (isOn == dialog->activeSelf()) return;
  if (isOn) {
    // The tab is disabled before the dialog is shown, and closing runs the steps in reverse, so
    // the two don't accept input together.
    DisableInteraction();
    dialog->SetActive(true);
    _deleteCompanyConfirmationMenu->EnableInteraction();
  } else {
    _deleteCompanyConfirmationMenu->DisableInteraction();
    dialog->SetActive(false);
    EnableInteraction();
  }
}

void SettingsScreen::DeleteCompany() {
  if (const CustomGameData* data = GetCustomGameData()) CustomGameManager::DeleteCustomGame(data->saveName);
  // Cleared before the reload so that the editor scene doesn't start with the name of the company
  // just deleted.
  CustomGameSetupUI::saveToLoad.clear();
  CustomGameSetupUI::ReloadEditorScene();
}
