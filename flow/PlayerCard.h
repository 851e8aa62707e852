#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "engine/ui/EventHandlers.h"

class EffectSoundBank;
class GameObject;
class NoPlayersScreen;
class Text;

// One choice of the player-count panel: selected, it grows, shows its border and names itself in
// the panel's shared lines; pressed, it starts a fresh run for one or two players and leaves the
// panel.
class PlayerCard : public Behaviour, public ISelectHandler, public IDeselectHandler {
  CO_OBJECT(PlayerCard, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void SelectCard();
  int NumberOfPlayers() const { return _noOfPlayers; }

 private:
  void ScaleTo(float size);

  Ref<NoPlayersScreen> noPlayerScreen;
  bool hasIncreased = false;
  Ref<EffectSoundBank> _yesClickSound, _hoverOverSound;
  Ref<Text> _descriptionText;
  std::string _description;
  Ref<GameObject> _border;
  Ref<Text> _nameText;
  std::string _name;
  int _noOfPlayers = 1;
  TweenPtr _scaleTween;
  Signal<>::Token _clickToken;
};
