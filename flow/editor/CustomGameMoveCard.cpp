/*
 * Builds a button for one move and passes its clicks to the ChooseMovesScreen, found through
 * CustomGameSetupUI at each event. The card decides nothing itself: the screen handles both
 * choosing and excluding, and a click does nothing while either object is missing.
 */
#include "flow/editor/CustomGameMoveCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/editor/ChooseMovesScreen.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(CustomGameMoveCard, Behaviour) {}

namespace EW = EditorWidgets;

CustomGameMoveCard* CustomGameMoveCard::Create(Transform* parent, Vector2 position) {
  Button* button = EW::MakeButton(parent, "Move Card", "", position, Vector2(190, 120), 24);
  auto* card = button->gameObject()->AddComponent<CustomGameMoveCard>();
  card->_button = Ref<Button>(button);
  card->_cardNameText = Ref<Text>(EW::ButtonLabel(button));
  if (auto* rt = card->_cardNameText->GetComponent<RectTransform>()) rt->SetAnchoredPosition(Vector2(0, -42));
  card->_icon = Ref<Image>(EW::Panel(button->transform(), "Icon", Vector2(0, 12), Vector2(76, 76), Color::white));
  card->_icon->raycastTarget = false;
  Image* overlay =
      EW::Panel(button->transform(), "Excluded", Vector2(0, 0), Vector2(190, 120), Color(0.7f, 0.1f, 0.1f, 0.55f));
  // The overlay covers the whole card, so it must let the pointer through or an excluded card
  // could not be clicked.
  overlay->raycastTarget = false;
  EW::Label(overlay->transform(), "X", "EXCLUDED", Vector2(0, 0), Vector2(190, 60), 26);
  card->_excludedOverlay = Ref<GameObject>(overlay->gameObject());
  button->onClick().Add([card] { card->HandleClick(); });
  button->onPointerClick().Add([card](PointerButton b) {
    // Right click toggles exclusion; other buttons are ignored here.
    if (b != PointerButton::Right) return;
    if (auto* setup = CustomGameSetupUI::Instance())
      if (ChooseMovesScreen* moves = setup->GetChooseMovesScreen()) moves->ToggleMoveCardExclusion(card);
  });
  return card;
}

// Can be called again to show another move. It hides the excluded overlay, so an exclusion mark
// has to be applied after this call.
void CustomGameMoveCard::Setup(CharacterMovementState* move) {
  _move = Ref<CharacterMovementState>(move);
  // A null move is stored, but the old picture, name and overlay remain.
  if (!move) return;
  _icon->SetSprite(move->iconNew());
  _cardNameText->SetText(move->moveName.empty() ? move->name() : move->moveName);
  _excludedOverlay->SetActive(false);
}

void CustomGameMoveCard::HandleClick() {
  if (auto* setup = CustomGameSetupUI::Instance())
    if (ChooseMovesScreen* moves = setup->GetChooseMovesScreen()) moves->HandleMoveCardClicked(this);
}
