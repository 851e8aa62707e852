#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "progression/UpgradeScreenStates.h"

class Button;
class CharacterMovementState;
class EventSystem;
class GameObject;
class MoveUI;
class OfficeArchitype;
class PassiveUI;
class ReRollCard;
class Text;
class Transform;
class UpgradeCard;

// The upgrade offer of the promotion menu: the pool of moves, the draw of three cards (with the
// perk cards for a single player), re-rolls, the remove and swap actions on the move bar, and
// the one-player confirm and skip buttons.
class UpgradeManager : public SingletonBehaviour<UpgradeManager> {
  CO_OBJECT(UpgradeManager, SingletonBehaviour<UpgradeManager>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  // Rebuilds the pool when needed and puts three cards and the re-roll card on offer.
  void Choose3UpgradeCards(bool reRolled);
  void ReRoll();
  // The cards on offer (but `keep`) and the re-roll card go; every player's description empties.
  void RemoveUpgradeCards(UpgradeCard* keep = nullptr);
  // The last occurrence of `move` leaves the pool.
  void RemoveUpgradeCardFromList(CharacterMovementState* move);
  // The player (one, unless a card of another row was picked) loses the move at `moveIndex` and
  // the menu ends. Refused (false) for a player's last move: a list must keep one entry.
  bool PurgeMove(int moveIndex, int playerNumber = 0);
  // Swaps the two picked moves of the first card's player once both are held, and ends the menu.
  void SwapMoves();

  void ShowButtonSelectCard(bool b, UpgradeCard* card = nullptr, PassiveUI* passiveUI = nullptr,
                            ReRollCard* reRollCard = nullptr, MoveUI* moveUI = nullptr);
  void ActiveBtDenyCard();
  void SelectCard();
  void SelectCardLogic(bool b);
  void DenyCard();
  void DeSelectCard();
  void SetCardDesciption(const std::string& description, int playerInt);
  void SwitchOffCardDescription(int playerInt);

  UpgradeScreenStates upgradeScreenStates() const { return _upgradeScreenStates; }
  void SetUpgradeScreenStates(UpgradeScreenStates s) { _upgradeScreenStates = s; }
  int NumberOfReRolls() const { return numberOfReRolls; }
  void AddReRolls(int n) { numberOfReRolls += n; }
  bool IsOK() const { return isOK; }
  // Every change of the time scale clears the confirmation.
  void ClearIsOK() { isOK = false; }
  const std::vector<Ref<UpgradeCard>>& CurrentUpgrades() const { return currentUpgradesList; }
  void AddCurrentUpgrade(UpgradeCard* card);
  void RemoveCurrentUpgrade(UpgradeCard* card);
  ReRollCard* CurrentReRollCard() const { return currentReRollCard.get(); }
  const std::vector<Ref<CharacterMovementState>>& Pool() const { return _upgradeCardOptions; }
  MoveUI* SwapMoves1() const { return swapMoves1.get(); }
  MoveUI* SwapMoves2() const { return swapMoves2.get(); }
  void SetSwapMove(int slot, MoveUI* card);
  // The screen the cards sit on (the parent of the cards' container).
  GameObject* UpgradeScreen() const;
  Transform* UpgradeCardsParent() const { return upgradeCardsParent.get(); }
  EventSystem* EventSystemUsed() const;
  const std::string& CardDescriptionText(int player) const;
  bool IsSkipShown() const;
  bool IsConfirmShown() const;
  int PassiveUpgradeCardChoiceRandomIndex() const { return passiveUpgradeCardChoiceRandomIndex; }
  int PassiveUpgradeCardCount() const { return passiveUpgradeCardCount; }

 private:
  friend class UpgradeTestAccess;

  // `card` is one of the cards on offer.
  bool Contains(const GameObject* card) const;
  void RebuildPool();
  void FilterPool();
  // A card from `original`, in the cards' container, set up with `move` (none on a perk card).
  UpgradeCard* CreateCard(GameObject* original, CharacterMovementState* move);
  // The pool entry drawn for a move card, with its combined move when `combined`; leaves the pool.
  CharacterMovementState* DrawMove(bool combined);
  // A special template the hero can use now: remove and swap need two moves to work on.
  bool CanOfferSpecial(int index) const;
  void DrawOnePlayer(int level);

  std::vector<Ref<CharacterMovementState>> _upgradeCardOptions;
  Ref<GameObject> upgradeCardPrefab;
  Ref<Transform> upgradeCardsParent;
  std::vector<Ref<UpgradeCard>> currentUpgradesList;
  std::vector<Ref<GameObject>> _passiveCards;
  int passiveUpgradeCardChoiceRandomIndex = 0;
  int passiveUpgradeCardCount = 0;
  Ref<MoveUI> swapMoves1, swapMoves2;
  UpgradeScreenStates _upgradeScreenStates = UpgradeScreenStates::Normal;
  Ref<GameObject> purgeText, swapText;
  std::vector<Ref<Text>> cardDescription;
  Ref<EventSystem> eventSystem;
  Ref<CharacterMovementState> _dummyUpgrade;
  // Moves every career offers, and the archetypes whose starting moves join them.
  std::vector<Ref<CharacterMovementState>> _alwaysUnlockedMoves;
  std::vector<Ref<OfficeArchitype>> _archetypes;
  int numberOfReRolls = 3;
  Ref<GameObject> reRollPrefab;
  Ref<ReRollCard> currentReRollCard;
  bool _wasLevel2 = false;
  Ref<Transform> _overlay;
  Ref<UpgradeCard> cardSelected;
  Ref<PassiveUI> cardSelectedPassive;
  Ref<ReRollCard> cardSelectedReroll;
  Ref<MoveUI> moveUI;
  Ref<Button> buttonSelectCard, buttonDenyCard;
  bool isOK = false;
  // Bumped to cancel the skip timers that are running.
  int _skipTimerGeneration = 0;
  Signal<>::Token _confirmToken, _skipToken;
};
