/*
 * Builds a button for one passive and forwards click, selection and right click to the
 * ChoosePassivesScreen. The green border and the red overlay are only switched off here; other
 * code turns them on through the card to mark it as chosen or excluded. Create has to be followed
 * by Setup, which clears both marks.
 */
#include "flow/editor/CustomGamePassiveCard.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/editor/ChoosePassivesScreen.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"
#include "progression/PassiveCards.h"

CO_REGISTER(CustomGamePassiveCard, Behaviour) {}

namespace EW = EditorWidgets;

namespace {
// Null while there is no setup UI, in which case the handlers do nothing.
ChoosePassivesScreen* Tab() {
  auto* setup = CustomGameSetupUI::Instance();
  return setup ? setup->GetChoosePassivesScreen() : nullptr;
}
}  // namespace

CustomGamePassiveCard* CustomGamePassiveCard::Create(Transform* parent, Vector2 position) {
  Button* button = EW::MakeButton(parent, "Passive Card", "", position, Vector2(190, 115), 22);
  auto* card = button->gameObject()->AddComponent<CustomGamePassiveCard>();
  Image* border =
      EW::Panel(button->transform(), "Chosen", Vector2(0, 0), Vector2(200, 125), Color(0.3f, 0.9f, 0.4f, 0.45f));
  border->raycastTarget = false;
  card->_chosenBorder = Ref<GameObject>(border->gameObject());
  card->_cardNameText = Ref<Text>(EW::ButtonLabel(button));
  // The border was made after the button's label, so the label moves to the end to be drawn over
  // it.
  card->_cardNameText->transform()->SetAsLastSibling();
  if (auto* rt = card->_cardNameText->GetComponent<RectTransform>()) rt->SetAnchoredPosition(Vector2(0, -38));
  card->_icon = Ref<Image>(EW::Panel(button->transform(), "Icon", Vector2(0, 14), Vector2(64, 64), Color::white));
  card->_icon->raycastTarget = false;
  Image* overlay =
      EW::Panel(button->transform(), "Excluded", Vector2(0, 0), Vector2(190, 115), Color(0.7f, 0.1f, 0.1f, 0.55f));
  overlay->raycastTarget = false;
  card->_excludedOverlay = Ref<GameObject>(overlay->gameObject());
  button->onClick().Add([card] { card->HandleClick(); });
  button->onSelect().Add([card] {
    if (ChoosePassivesScreen* tab = Tab()) tab->HandlePassiveCardSelected(card);
  });
  button->onPointerClick().Add([card](PointerButton b) {
    if (ChoosePassivesScreen* tab = Tab(); tab && b == PointerButton::Right) tab->TogglePassiveCardExclusion(card);
  });
  return card;
}

void CustomGamePassiveCard::Setup(PassiveCards* passive) {
  _passive = Ref<PassiveCards>(passive);
  // Both marks are cleared before the null check, so even a card given no passive shows neither.
  // Chosen and excluded states must be applied after this call.
  _chosenBorder->SetActive(false);
  _excludedOverlay->SetActive(false);
  if (!passive) return;
  // The picture is the main texture of the passive's icon material. Without a material the
  // previous sprite stays, which matters when a card is set up again.
  if (passive->passiveIcon) _icon->SetSprite(passive->passiveIcon->GetTexture("_MainTex"));
  _cardNameText->SetText(passive->DisplayName());
}

void CustomGamePassiveCard::HandleClick() {
  if (ChoosePassivesScreen* tab = Tab()) tab->HandlePassiveCardClicked(this);
}
