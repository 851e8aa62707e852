#pragma once
#include <vector>
#include "engine/time/Routine.h"

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class EffectSoundBank;
class Image;
class PassiveCards;
class Text;

// One passive card of the promotion menu: shows the passive, its description when selected, and
// gives it to the player who takes it. The menu ends once every player has taken one, or when
// no card is left for the players still choosing.
class PassiveUI : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(PassiveUI, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

  // The interface's selection (`fromEventSystem`, one player) or a player's cursor.
  void OnSelect(int playerNumber, bool fromEventSystem);
  void OnSelect(int playerNumber) override { OnSelect(playerNumber, false); }
  // The last cursor left: the card shrinks back.
  void OnDeselect(int) override;
  void SetDescriptionText(int playerNumber);
  // The one player takes the card.
  void OnClick();
  // A player's cursor takes the card.
  void OnClick(int playerNumber) override;

  PassiveCards* Passive() const { return passiveCardstats.get(); }
  void SetPassive(PassiveCards* passive);
  bool CanInteract() const { return _canInteract; }
  bool IsTaken() const { return _taken; }
  // The passive cards on offer, oldest first.
  static const std::vector<PassiveUI*>& OnOffer() { return _onOffer; }
  static void ResetStatics();

 private:
  friend class UpgradeTestAccess;
  Routine ActivateCard();
  // Gives the passive to player `playerNumber` (every player when negative).
  void Give(int playerNumber);
  // The other passive cards still on offer.
  static int OthersLeft(const PassiveUI* except);

  Ref<PassiveCards> passiveCardstats;
  Ref<Text> cardName;
  Ref<Image> cardImage;
  Ref<EffectSoundBank> _clickSound;
  bool _canInteract = false;
  bool _taken = false;
  static inline std::vector<PassiveUI*> _onOffer;
};
