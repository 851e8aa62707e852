#pragma once
#include <memory>
#include <string>
#include "engine/base/FieldVisitor.h"
#include "engine/time/Routine.h"

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class CharacterMovementState;
class EffectSoundBank;
class GameObject;
class Image;
class Text;
class Texture2D;

// One upgrade card of the promotion menu: a new move, or one of the perk cards (full health,
// remove a move, swap two moves, double experience for a while, more re-rolls).
class UpgradeCard : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(UpgradeCard, Behaviour)
 public:
  enum class UpgradeCardTypes { Move = 0, FullHealth = 1, Purge = 2, Swap = 3, ExtraXP = 4, ExtraRerolls = 5 };

  void Fields(FieldVisitor& v) override;
  void Start() override;

  // Joins the cards on offer and shows its move or its special kind.
  void Setup();
  // One player: the description and the confirm button for this card.
  void IsSelected();
  void OnSelect(int playerNumber) override;
  // The last cursor left: the card shrinks back.
  void OnDeselect(int) override;
  // A player's cursor takes the card.
  void OnClick(int playerNumber) override;
  // The one player takes the card (the confirm button).
  void OnClick();

  CharacterMovementState* MoveSet() const { return moveSet.get(); }
  void SetMoveSet(CharacterMovementState* move);
  UpgradeCardTypes Type() const { return upgradeCardTypes; }
  bool CanInteract() const { return _canInteract; }
  const std::string& Description() const { return _description; }
  std::string Title() const;

 private:
  friend class UpgradeTestAccess;
  Routine Unlock();
  // Steps shared by both clicks; false when the click is ignored.
  bool Choose(int playerNumber, bool onePlayer);
  void ChooseMove(int playerNumber, bool onePlayer);
  void ChooseSpecial();

  Ref<CharacterMovementState> moveSet;
  Ref<Image> iconPlaceHolder;
  Ref<EffectSoundBank> _clickSound;
  Ref<Text> cardName;
  std::shared_ptr<Texture2D> passiveIcon;
  bool _canInteract = false;
  std::string _description;
  Ref<GameObject> _moveUIPlacementScript;
  UpgradeCardTypes upgradeCardTypes = UpgradeCardTypes::Move;
  bool _chosen = false;
};
CO_ENUM_NAMES(UpgradeCard::UpgradeCardTypes, {UpgradeCard::UpgradeCardTypes::Move, "Move"},
              {UpgradeCard::UpgradeCardTypes::FullHealth, "FullHealth"},
              {UpgradeCard::UpgradeCardTypes::Purge, "Purge"}, {UpgradeCard::UpgradeCardTypes::Swap, "Swap"},
              {UpgradeCard::UpgradeCardTypes::ExtraXP, "ExtraXP"},
              {UpgradeCard::UpgradeCardTypes::ExtraRerolls, "ExtraRerolls"});
