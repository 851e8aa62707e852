/*
 * Turns selection events into the look and state of one card. _hasIncreased marks the card as
 * selected: OnSelect sets it, ShrinkBack clears it, and both test it first so that repeated events
 * do nothing. Awake finds the components a selection is passed on to, and SwitchOn holds back
 * input for a moment. Dropping the previous card goes through UpgradeManager, not through the
 * deselect event.
 */
#include "progression/Cards.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "flow/SelectionManager.h"
#include "progression/PassiveUI.h"
#include "progression/ReRollCard.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(Cards, Behaviour) {}

namespace {
constexpr float kScaleTime = 0.15f;
}

void Cards::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("cardState", cardState);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("cardBorder", cardBorder);
  v.Field("_scaledUpSize", _scaledUpSize);
  v.Field("_initialDisableTime", _initialDisableTime);
  v.Field("isPassive", isPassive);
}

void Cards::Awake() {
  // Found at once: a card may be selected as soon as it is made.
  if (cardState == CardState::UpgradeCard || cardState == CardState::PassiveCard) {
    _button = Ref<Button>(GetComponent<Button>());
    if (cardState == CardState::UpgradeCard) _upgradeCard = Ref<UpgradeCard>(GetComponent<UpgradeCard>());
    else _passiveCard = Ref<PassiveUI>(GetComponent<PassiveUI>());
  } else {
    _selectable = Ref<Selectable>(GetComponent<Selectable>());
  }
  _rerollCard = Ref<ReRollCard>(GetComponent<ReRollCard>());
  if (cardBorder) cardBorder->SetActive(false);
}

void Cards::Start() {
  // A card can be selected before its Start runs; resetting the scale then would undo its growth.
  if (!_hasIncreased) transform()->SetLocalScale(Vector3(1, 1, 1));
  if (_initialDisableTime > 0) Routines::Start(SwitchOn(), this);
}

void Cards::OnSubmit(BaseEventData&) {
  const Selectable* s = _button ? _button.get() : _selectable.get();
  // Confirming is ignored on a card that isn't selected or is still in its disabled moment; a card
  // with neither component counts as interactable.
  if (!_hasIncreased || (s && !s->IsInteractable())) return;
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SelectCard();
}

Routine Cards::SwitchOn() {
  if (Selectable* s = _selectable.get()) s->SetInteractable(false);
  if (Button* b = _button.get()) b->SetInteractable(false);
  // Real time, so the wait also ends while game time is stopped.
  co_yield WaitForSecondsRealtime{_initialDisableTime};
  if (Selectable* s = _selectable.get()) s->SetInteractable(true);
  if (Button* b = _button.get()) b->SetInteractable(true);
}

void Cards::SetActiveAndSwitchOn() {
  gameObject()->SetActive(true);
  Routines::Start(SwitchOn(), this);
}

void Cards::ScaleTo(float size) {
  // A shrink may begin while the 0.15 s growth is still running; without the kill both tweens
  // would write the scale.
  if (_scaleTween) _scaleTween->Kill();
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) {
    transform()->SetLocalScale(Vector3(size, size, 1));
    return;
  }
  _scaleTween = UiTweens::ScaleOverRealTime(rt, size, kScaleTime);
}

void Cards::OnSelect(BaseEventData&) {
  if (_hasIncreased) return;
  // The isPassive field decides here, not cardState, so a plain move card neither grows nor drops
  // the current selection.
  if (!_upgradeCard && !_rerollCard && !isPassive) return;
  // Called before this card's flag is set: a DeselectCard that reaches this card then returns at
  // once.
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->DeSelectCard();
  ScaleTo(_scaledUpSize);
  EffectSoundBankExtenstions::Play(_hoverOverSound.get(), transform()->position());
  _hasIncreased = true;
  if (cardBorder) cardBorder->SetActive(true);
  if (_upgradeCard) _upgradeCard->IsSelected();
  if (_rerollCard) _rerollCard->IsSelected();
  if (_passiveCard) _passiveCard->OnSelect(0, true);
  if (auto* selection = SelectionManager::Instance()) selection->lastSelectedObject = Ref<GameObject>(gameObject());
}

void Cards::DeselectCard() {
  if (!_hasIncreased) return;
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SwitchOffCardDescription(0);
  ShrinkBack();
}

void Cards::ShrinkBack() {
  if (!_hasIncreased) return;
  _hasIncreased = false;
  ScaleTo(1.0f);
  if (cardBorder) cardBorder->SetActive(false);
}
