#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventHandlers.h"

class Button;
class EffectSoundBank;
class GameObject;
class PassiveUI;
class ReRollCard;
class Selectable;
class UpgradeCard;

enum class CardState { UpgradeCard = 0, MoveCard = 1, PassiveCard = 2 };
CO_ENUM_NAMES(CardState, {CardState::UpgradeCard, "UpgradeCard"}, {CardState::MoveCard, "MoveCard"},
              {CardState::PassiveCard, "PassiveCard"});

// What every card of the promotion menu shares: it cannot be used for a moment after it appears,
// grows and shows its border when selected, and passes the selection on to its own behaviour.
class Cards : public Behaviour, public ISelectHandler, public IDeselectHandler, public ISubmitHandler {
  CO_OBJECT(Cards, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData&) override {}
  // Keys and pads confirm the selected card at once; a pointer or a finger uses the confirm button.
  void OnSubmit(BaseEventData& e) override;
  // Back to its size, border hidden, description panel of player one cleared.
  void DeselectCard();
  // Back to its size with the border hidden, leaving the descriptions alone (the last player's
  // cursor left it).
  void ShrinkBack();
  void SetActiveAndSwitchOn();
  bool HasIncreased() const { return _hasIncreased; }

 private:
  Routine SwitchOn();
  void ScaleTo(float size);

  CardState cardState = CardState::UpgradeCard;
  bool _hasIncreased = false;
  Ref<EffectSoundBank> _hoverOverSound;
  Ref<GameObject> cardBorder;
  float _scaledUpSize = 1.25f;
  float _initialDisableTime = 0.5f;
  Ref<Selectable> _selectable;
  Ref<Button> _button;
  Ref<UpgradeCard> _upgradeCard;
  Ref<ReRollCard> _rerollCard;
  Ref<PassiveUI> _passiveCard;
  bool isPassive = false;
  TweenPtr _scaleTween;
};
