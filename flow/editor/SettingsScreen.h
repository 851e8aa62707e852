#pragma once
#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class Button;
class CustomGameSalaryCard;
class EffectSoundBank;
class CanvasGroup;
class InputField;
class Text;

// The settings tab: difficulty, promotion type and promotions per floor, water coolers, the
// victory message, and deleting the company.
class SettingsScreen : public CustomGameScreen {
  CO_OBJECT(SettingsScreen, CustomGameScreen)
 public:
  // The difficulty levels offered.
  static constexpr int kDifficultyLevels = 3;

  void Awake() override;
  void Update() override;
  void Setup(CustomGameData* customGameData) override;
  void OnEscapePressed() override;

  void HandleDifficultyLevelSelected(int difficultyLevel);
  void HandlePromotionTypeButtonClicked();
  void HandlePromotionsPerFloorButtonClicked();
  void HandleWaterCoolersButtonClicked();
  void HandleVictoryMessageChanged(const std::string& message);
  void ToggleDeleteCompanyConfirmation(bool isOn);
  void DeleteCompany();

  // 0, 0.25, 0.5, 1, 2, 3 and round again; a value from a file steps up by one until past 3.
  static float NextPromotionsPerFloor(float v);
  // "#0.##": at most two decimals, a point as separator, no trailing zeros.
  static std::string FormatPromotionsPerFloor(float v);

  bool IsVictoryMessageInputSelected() const;
  const std::vector<Ref<CustomGameSalaryCard>>& SalaryCards() const { return _salaryCards; }
  bool IsPromotionsPerFloorShown() const;
  const std::string& PromotionsPerFloorText() const;
  const std::string& WaterCoolersText() const;
  const std::string& PromotionTypeText() const;

 private:
  void ShowValues();

  void PlaySubmitSound() const;

  std::vector<Ref<CustomGameSalaryCard>> _salaryCards;
  Ref<Text> _promotionTypeText;
  Ref<CanvasGroup> _promotionsPerFloorOption;
  Ref<Button> _promotionsPerFloorButton;
  Ref<Text> _promotionsPerFloorText;
  Ref<Text> _waterCoolersButtonText;
  Ref<InputField> _victoryMessageInputField;
  Ref<Button> _deleteCompanyButton;
  Ref<CustomGameScreen> _deleteCompanyConfirmationMenu;
  Ref<EffectSoundBank> _buttonSubmitSound;
  int _lastCaretPosition = 0;
};
