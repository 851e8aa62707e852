/*
 * Builds a difficulty button with its overlays and sounds, and keeps the choice exclusive among
 * the cards under one parent. A click runs TrySelectCard, which passes to SelectCard: the level
 * goes to the settings tab, the cards under the parent are deselected, and then this one is
 * marked. Exclusivity rests on the shared parent, so the cards of one group must be its
 * descendants.
 */
#include "flow/editor/CustomGameSalaryCard.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"
#include "flow/editor/SettingsScreen.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(CustomGameSalaryCard, Behaviour) {}

namespace EW = EditorWidgets;

namespace {
GameObject* Overlay(Transform* parent, const char* name, Vector2 size, Color color) {
  Image* image = EW::Panel(parent, name, Vector2(0, 0), size, color);
  // Clicks must pass through to the button underneath, so the overlay takes no raycasts.
  image->raycastTarget = false;
  image->gameObject()->SetActive(false);
  return image->gameObject();
}
}  // namespace

CustomGameSalaryCard* CustomGameSalaryCard::Create(Transform* parent, int difficultyLevel, const std::string& label,
                                                   Vector2 position) {
  const Vector2 size(300, 90);
  Button* button = EW::MakeButton(parent, "Difficulty " + std::to_string(difficultyLevel), label, position, size, 36);
  auto* card = button->gameObject()->AddComponent<CustomGameSalaryCard>();
  card->_difficultyLevel = difficultyLevel;
  // The overlay is larger than the button so that it shows as a rim: 300 x 90 plus 16 gives 316 x
  // 106, 8 units on each side.
  card->_chosenBorder =
      Ref<GameObject>(Overlay(button->transform(), "Chosen", size + Vector2(16, 16), Color(0.3f, 0.9f, 0.4f, 0.45f)));
  card->_border = Ref<GameObject>(Overlay(button->transform(), "Border", size + Vector2(8, 8), EW::kAccent));
  card->_failSprite = Ref<GameObject>(Overlay(button->transform(), "Fail", size, Color(0.7f, 0.1f, 0.1f, 0.55f)));
  // The label was created before the overlays, so it is moved to the end to be drawn over them.
  if (Text* text = EW::ButtonLabel(button)) text->transform()->SetAsLastSibling();
  card->_yesClickSound = Ref<EffectSoundBank>(Resources::Load<EffectSoundBank>("SoundBanks/MenuClick"));
  card->_noClickSound = Ref<EffectSoundBank>(Resources::Load<EffectSoundBank>("SoundBanks/Fired"));
  card->_hoverOverSound = card->_yesClickSound;
  button->onClick().Add([card] { card->TrySelectCard(); });
  button->onSelect().Add([card] {
    if (EffectSoundBank* s = card->_hoverOverSound.get())
      EffectSoundBankExtenstions::Play(s, card->transform()->position());
  });
  return card;
}

void CustomGameSalaryCard::SelectCard() {
  if (auto* setup = CustomGameSetupUI::Instance())
    if (SettingsScreen* tab = setup->GetSettingsScreen()) tab->HandleDifficultyLevelSelected(_difficultyLevel);
  // The search covers inactive cards and this one too, so the flag and the border are set after
  // the loop; set earlier, they would be cleared again.
  if (Transform* parent = transform()->parent())
    for (CustomGameSalaryCard* card : parent->gameObject()->GetComponentsInChildren<CustomGameSalaryCard>(true))
      card->DeselectCard();
  if (EffectSoundBank* s = _yesClickSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  _isSelected = true;
  if (GameObject* chosen = _chosenBorder.get()) chosen->SetActive(true);
}

void CustomGameSalaryCard::DeselectCard() {
  _isSelected = false;
  if (GameObject* chosen = _chosenBorder.get()) chosen->SetActive(false);
}
