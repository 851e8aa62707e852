/*
 * A card reacts to two inputs: the selection events drive its scale, border and the shared texts,
 * and its Button's click signal leads to SelectCard, which resets the run and then tells the lobby
 * and the panel. hasIncreased links the two selection events, so the growth and hover sound come
 * once per selection.
 */
#include "flow/PlayerCard.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "flow/GameModeSceneManager.h"
#include "flow/NoPlayersScreen.h"
#include "progression/GameProgressManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(PlayerCard, Behaviour) {}

namespace {
constexpr float kScaledUp = 1.25f;
constexpr float kScaleTime = 0.25f;
}  // namespace

void PlayerCard::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("noPlayerScreen", noPlayerScreen);
  v.Field("_yesClickSound", _yesClickSound);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_descriptionText", _descriptionText);
  v.Field("_description", _description);
  v.Field("_border", _border);
  v.Field("_nameText", _nameText);
  v.Field("_name", _name);
  v.Field("_noOfPlayers", _noOfPlayers);
}

void PlayerCard::Awake() {
  if (GameObject* border = _border.get()) border->SetActive(false);
}

void PlayerCard::Start() {
  // The token is held in a field, so the connection's handle lives as long as the card.
  if (Button* button = GetComponent<Button>()) _clickToken = button->onClick().Connect([this] { SelectCard(); });
}

void PlayerCard::ScaleTo(float size) {
  // Ends the tween still running, so that a quick select and deselect do not leave two tweens
  // writing the same scale.
  if (_scaleTween) _scaleTween->Kill();
  RectTransform* rt = GetComponent<RectTransform>();
  // Without a RectTransform the size is set at once, with no easing.
  if (!rt) {
    transform()->SetLocalScale(Vector3(size, size, 1));
    return;
  }
  _scaleTween = UiTweens::ScaleOverRealTime(rt, size, kScaleTime);
}

void PlayerCard::OnSelect(BaseEventData&) {
  if (!hasIncreased) {
    hasIncreased = true;
    ScaleTo(kScaledUp);
    EffectSoundBankExtenstions::Play(_hoverOverSound.get(), transform()->position());
  }
  if (GameObject* border = _border.get()) border->SetActive(true);
  // The texts are shared between cards, so OnDeselect leaves them alone and the next selected card
  // overwrites them.
  if (Text* text = _descriptionText.get()) text->SetText(_description);
  if (Text* text = _nameText.get()) text->SetText(_name);
}

void PlayerCard::OnDeselect(BaseEventData&) {
  hasIncreased = false;
  ScaleTo(1.0f);
  if (GameObject* border = _border.get()) border->SetActive(false);
}

void PlayerCard::SelectCard() {
  EffectSoundBankExtenstions::Play(_yesClickSound.get(), transform()->position());
  // The order matters: the second player is added to the cleared run, and the lobby follows the
  // run only once its player count is settled.
  GameProgressManager::ClearProgress();
  if (_noOfPlayers == 2) GameProgressManager::AddSecondPlayer(nullptr);
  // On the lobby the heroes follow at once: two players bring the second hero in.
  if (auto* hub = GameModeSceneManager::Instance()) hub->FollowRunPlayers();
  if (NoPlayersScreen* screen = noPlayerScreen.get()) screen->Exit();
}
