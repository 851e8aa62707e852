/*
 * Deals the cards of the promotion menu and handles selecting, confirming, skipping and re-rolling
 * them. Choose3UpgradeCards builds and filters a pool of moves, draws from it and creates cards,
 * which enter currentUpgradesList through their own Setup. ShowButtonSelectCard remembers what is
 * selected, and SelectCard passes the confirm press on to it. Purge and swap cards put the screen
 * in a state of its own, which Update displays and PurgeMove or SwapMoves brings back to normal.
 * Counters kept between deals steer which perk card comes next.
 */
#include "progression/UpgradeManager.h"

#include <algorithm>

#include "building/CustomGameManager.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"
#include "progression/Cards.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveUI.h"
#include "progression/PlayerPromotion.h"
#include "progression/ReRollCard.h"
#include "progression/UpgradeCard.h"
#include "states/CharacterMovementState.h"
#include "states/ReloadMovementState.h"

CO_REGISTER(UpgradeManager, SingletonBehaviour<UpgradeManager>) {}

namespace {
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
int PromotionLevelNow() {
  const PlayerPromotion* promotion = PlayerPromotion::Instance();
  return promotion ? promotion->PromotionLevel() : 0;
}
bool Contains(const std::vector<Ref<CharacterMovementState>>& pool, const CharacterMovementState* move) {
  return std::any_of(pool.begin(), pool.end(),
                     [move](const Ref<CharacterMovementState>& m) { return m.get() == move; });
}
// Skips null and moves already present, so a move shared by several archetypes has the same chance
// of being drawn as the others.
void AddOnce(std::vector<Ref<CharacterMovementState>>& pool, CharacterMovementState* move) {
  if (move && !Contains(pool, move)) pool.push_back(Ref<CharacterMovementState>(move));
}
Unit* FirstHero() {
  const UnitManager* units = UnitManager::Instance();
  return units ? units->GetHero() : nullptr;
}
constexpr float kSkipAfter = 1.5f;
// Slightly above one half, so a hero at exactly 50% health still counts as low.
constexpr float kLowHealth = 0.51f;
}  // namespace

void UpgradeManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("upgradeCardPrefab", upgradeCardPrefab);
  v.Field("upgradeCardsParent", upgradeCardsParent);
  v.Field("_passiveCards", _passiveCards);
  v.Field("passiveUpgradeCardChoiceRandomIndex", passiveUpgradeCardChoiceRandomIndex);
  v.Field("purgeText", purgeText);
  v.Field("swapText", swapText);
  v.Field("cardDescription", cardDescription);
  v.Field("_dummyUpgrade", _dummyUpgrade);
  v.Field("_alwaysUnlockedMoves", _alwaysUnlockedMoves);
  v.Field("_archetypes", _archetypes);
  v.Field("reRollPrefab", reRollPrefab);
  v.Field("_overlay", _overlay);
  v.Field("buttonSelectCard", buttonSelectCard);
  v.Field("buttonDenyCard", buttonDenyCard);
}

void UpgradeManager::Start() {
  eventSystem = Ref<EventSystem>(EventSystem::current());
  // Each start of the manager grants three re-rolls; ReRoll uses them up and the extra re-rolls
  // card adds to them.
  numberOfReRolls = 3;
  _upgradeScreenStates = UpgradeScreenStates::Normal;
  if (Button* b = buttonSelectCard.get()) {
    b->gameObject()->SetActive(false);
    _confirmToken = b->onClick().Connect([this] { SelectCard(); });
  }
  if (Button* b = buttonDenyCard.get()) {
    b->gameObject()->SetActive(false);
    _skipToken = b->onClick().Connect([this] { DenyCard(); });
  }
  for (const Ref<Text>& t : cardDescription)
    if (t && t->transform()->parent()) t->transform()->parent()->gameObject()->SetActive(false);
}

// The two hint texts and the overlay are set from the current state each frame, so other code only
// has to change the state. Without a TimeManager the overlay stays hidden.
void UpgradeManager::Update() {
  const bool purge = _upgradeScreenStates == UpgradeScreenStates::Purge;
  const bool swap = _upgradeScreenStates == UpgradeScreenStates::Swap;
  if (GameObject* p = purgeText.get()) p->SetActive(purge);
  if (GameObject* s = swapText.get()) s->SetActive(swap);
  if (purge || swap)
    if (auto* m = MoveUIManager::Instance()) m->IsMoveSelectable();
  if (Transform* overlay = _overlay.get()) {
    const TimeManager* time = TimeManager::Instance();
    overlay->gameObject()->SetActive(time && time->IsPaused());
  }
}

GameObject* UpgradeManager::UpgradeScreen() const {
  Transform* parent = upgradeCardsParent ? upgradeCardsParent->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

EventSystem* UpgradeManager::EventSystemUsed() const {
  return eventSystem ? eventSystem.get() : EventSystem::current();
}

// Inside the class this name hides the file-local Contains, which looks through a pool of moves;
// this one compares cards by their game object.
bool UpgradeManager::Contains(const GameObject* card) const {
  return card && std::any_of(currentUpgradesList.begin(), currentUpgradesList.end(),
                             [card](const Ref<UpgradeCard>& c) { return c && c->gameObject() == card; });
}

void UpgradeManager::AddCurrentUpgrade(UpgradeCard* card) { currentUpgradesList.push_back(Ref<UpgradeCard>(card)); }

void UpgradeManager::RemoveCurrentUpgrade(UpgradeCard* card) {
  // Also drops references that have become empty, so the list is tidied with each removal.
  std::erase_if(currentUpgradesList, [card](const Ref<UpgradeCard>& c) { return !c || c.get() == card; });
}

// Slot 0 is the first card of the swap; any other number sets the second.
void UpgradeManager::SetSwapMove(int slot, MoveUI* card) { (slot == 0 ? swapMoves1 : swapMoves2) = Ref<MoveUI>(card); }

// Starts from nothing, so moves drawn in earlier deals come back. The moves that need no archetype
// go in first, then the starting moves of the listed archetypes.
void UpgradeManager::RebuildPool() {
  _upgradeCardOptions.clear();
  for (const Ref<CharacterMovementState>& m : _alwaysUnlockedMoves) AddOnce(_upgradeCardOptions, m.get());
  for (const Ref<OfficeArchitype>& a : _archetypes)
    if (a)
      for (const Ref<CharacterMovementState>& m : a->StartingMoves()) AddOnce(_upgradeCardOptions, m.get());
  // A testing archetype, not among the packaged ones, brings its own moves.
  if (const GameState* state = GameProgressManager::CurrentGameState(); state && !state->playerList.empty()) {
    // Only the first player's archetype is looked at. One already in the list adds nothing new
    // here.
    OfficeArchitype* own = state->playerList[0].architype.get();
    const bool listed = std::any_of(_archetypes.begin(), _archetypes.end(),
                                    [own](const Ref<OfficeArchitype>& a) { return a.get() == own; });
    if (own && !listed)
      for (const Ref<CharacterMovementState>& m : own->StartingMoves()) AddOnce(_upgradeCardOptions, m.get());
  }
}

// Reduces the pool to what may be offered now. The filler comes last and may be added more than
// once: a pool left with one move gets two fillers, so three draws still find something. Without a
// filler the pool can stay shorter than three.
void UpgradeManager::FilterPool() {
  const MoveManager* moves = MoveManager::Instance();
  const bool ammoForReload = moves && moves->HasMovesNeedingAmmo(3);
  const bool ammoForSecondReload = moves && moves->HasMovesNeedingAmmo(6);
  const bool hasReload = moves && moves->AlreadyHasReload();
  // Runs from the back, because erasing an entry shifts only those behind it, which have been
  // checked already.
  for (size_t i = _upgradeCardOptions.size(); i-- > 0;) {
    const CharacterMovementState* m = _upgradeCardOptions[i].get();
    if (!m) {
      _upgradeCardOptions.erase(_upgradeCardOptions.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!dynamic_cast<const ReloadMovementState*>(m)) continue;
    // A first reload needs the check with 3 to hold; a further one, when a reload is already
    // owned, needs the check with 6 as well. Without a MoveManager both fail and all reloads go.
    if (!ammoForReload || (hasReload && !ammoForSecondReload))
      _upgradeCardOptions.erase(_upgradeCardOptions.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A custom game excludes moves by name. Empty references were removed above, so each entry can
  // be asked for its name here.
  if (const CustomGameManager* custom = CustomGameManager::Instance()) {
    const std::vector<std::string>& excluded = custom->LoadedGame().excludedMoves;
    std::erase_if(_upgradeCardOptions, [&excluded](const Ref<CharacterMovementState>& m) {
      return std::find(excluded.begin(), excluded.end(), m->name()) != excluded.end();
    });
  }
  while (_dummyUpgrade && _upgradeCardOptions.size() < 3) _upgradeCardOptions.push_back(_dummyUpgrade);
}

// Removes a single entry even if the move is there several times, so drawing one filler leaves the
// others in the pool.
void UpgradeManager::RemoveUpgradeCardFromList(CharacterMovementState* move) {
  for (size_t i = _upgradeCardOptions.size(); i-- > 0;)
    if (_upgradeCardOptions[i].get() == move) {
      _upgradeCardOptions.erase(_upgradeCardOptions.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
}

// Returns null if the prefab, the parent or the card component is missing, so callers must check
// the result before using it.
UpgradeCard* UpgradeManager::CreateCard(GameObject* original, CharacterMovementState* move) {
  if (!original || !upgradeCardsParent) return nullptr;
  GameObject* copy = Instantiate(original, upgradeCardsParent.get());
  UpgradeCard* card = copy ? copy->GetComponent<UpgradeCard>() : nullptr;
  if (!card) return nullptr;
  copy->transform()->SetLocalScale(Vector3(1, 1, 1));
  copy->SetActive(true);
  // Set before Setup, which reads the move to fill in the card. Perk cards pass null and keep what
  // their prefab holds.
  if (move) card->SetMoveSet(move);
  card->Setup();
  return card;
}

CharacterMovementState* UpgradeManager::DrawMove(bool combined) {
  if (_upgradeCardOptions.empty()) return nullptr;
  // The result is used as an index straight away, so the draw relies on Range leaving out its
  // upper bound.
  const int b = Random::Range(0, static_cast<int>(_upgradeCardOptions.size()));
  CharacterMovementState* drawn = _upgradeCardOptions[static_cast<size_t>(b)].get();
  RemoveUpgradeCardFromList(drawn);
  // The base move has left the pool, yet its combined form is what gets offered. A move without a
  // combined form is offered as it is.
  if (combined && drawn && drawn->combinedMove) return drawn->combinedMove.get();
  return drawn;
}

bool UpgradeManager::CanOfferSpecial(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _passiveCards.size() || !_passiveCards[static_cast<size_t>(index)])
    return false;
  const UpgradeCard* card = _passiveCards[static_cast<size_t>(index)]->GetComponent<UpgradeCard>();
  if (!card) return false;
  if (card->Type() != UpgradeCard::UpgradeCardTypes::Purge && card->Type() != UpgradeCard::UpgradeCardTypes::Swap)
    return true;
  // Removing or swapping makes sense only with two moves or more, and PurgeMove refuses to take
  // the last one. The check looks at move list 0, the one the one-player path uses.
  const MoveManager* moves = MoveManager::Instance();
  const MoveListObject* list = moves ? moves->GetMoveList(0) : nullptr;
  return list && list->MovesCount() >= 2;
}

// Deals three slots with perk cards mixed in. On odd levels one slot tries a perk card, and at one
// point in a cycle of six the slots try perk cards 2, 3 and 4. A perk that can't be offered gives
// way to a move.
void UpgradeManager::DrawOnePlayer(int level) {
  // Combined forms are drawn from level 18 on. Below that, _wasLevel2 carries the setting over
  // from the previous deal, so a re-roll keeps it.
  bool combined = _wasLevel2 || level > 17;
  bool specialPlaced = false;
  for (int s = 0; s < 3; s++) {
    // A reference, so a change made in one slot counts for the next slot of the same deal.
    // Starting at 1 on an odd level with good health, slot 0 takes perk 2 and raises it to 2;
    // slots 1 and 2 then take perks 3 and 4, and it ends at 3.
    int& c = passiveUpgradeCardChoiceRandomIndex;
    if (c % 6 == 2) {
      UpgradeCard* card = CanOfferSpecial(s + 2) ? CreateCard(_passiveCards[static_cast<size_t>(s + 2)].get(), nullptr)
                                                 : CreateCard(upgradeCardPrefab.get(), DrawMove(combined));
      if (s == 0 && card)
        if (EventSystem* es = EventSystemUsed()) {
          es->firstSelectedGameObject = Ref<GameObject>(card->gameObject());
          es->SetSelectedGameObject(card->gameObject());
        }
      // Moves on only after the last slot; raising it sooner would end the perk row part of the
      // way through.
      if (s == 2) c += 1;
      continue;
    }
    if (level % 2 == 1 && !specialPlaced) {
      int k;
      const Unit* hero = FirstHero();
      const Health* health = hero ? hero->GetHealth() : nullptr;
      // Low health offers perk 0, but only on every other perk turn, and leaves the cycle where it
      // was.
      if (health && health->NormalizedHealth() < kLowHealth && passiveUpgradeCardCount % 2 == 0) {
        k = 0;
      } else {
        // Walks through perks 1, 2 and 3: a counter of 3 gives 1, 4 gives 2 and 5 gives 3. Each
        // time perk 1 comes up, the moves drawn after it in this deal are combined forms.
        k = (c % 3) + 1;
        if (c % 3 == 0) combined = true;
        c += 1;
      }
      passiveUpgradeCardCount += 1;
      specialPlaced = true;
      // If the perk can't be offered, the slot falls through to a move. The counters have advanced
      // all the same, so the next perk turn tries another one.
      if (CanOfferSpecial(k)) {
        CreateCard(_passiveCards[static_cast<size_t>(k)].get(), nullptr);
        continue;
      }
    }
    CreateCard(upgradeCardPrefab.get(), DrawMove(combined));
  }
  // Remembered for a re-roll of this deal; a fresh deal clears it first.
  _wasLevel2 = combined;
}

void UpgradeManager::Choose3UpgradeCards(bool reRolled) {
  if (!reRolled) _wasLevel2 = false;
  for (const Ref<UpgradeCard>& c : currentUpgradesList)
    if (c) Object::Destroy(c->gameObject());
  currentUpgradesList.clear();
  // A re-roll goes on with what is left, so cards just shown don't return at once. From a pool of
  // 7 the first deal leaves 4 and a re-roll leaves 1; the next re-roll then rebuilds the pool.
  if (!reRolled || _upgradeCardOptions.size() <= 2) RebuildPool();
  FilterPool();
  const int level = PromotionLevelNow();
  // With several players, or a negative level, the deal is three plain moves without perks or
  // combined forms.
  if (TotalPlayers() > 1 || level < 0) {
    for (int i = 0; i < 3; i++) CreateCard(upgradeCardPrefab.get(), DrawMove(false));
  } else {
    DrawOnePlayer(level);
  }
  // The re-roll card is created after the upgrade cards under the same parent, and only while a
  // re-roll is left.
  if (numberOfReRolls >= 1 && reRollPrefab && upgradeCardsParent) {
    if (GameObject* copy = Instantiate(reRollPrefab.get(), upgradeCardsParent.get())) {
      copy->transform()->SetLocalScale(Vector3(1, 1, 1));
      copy->SetActive(true);
      currentReRollCard = Ref<ReRollCard>(copy->GetComponent<ReRollCard>());
    }
  }
  // Two players: a fresh draw puts every living player's cursor on the first card (after a
  // re-roll the re-roll card moves them). The cursors keep to the cards: the screen's other
  // buttons are not theirs to press.
  if (TotalPlayers() > 1 && !reRolled && !currentUpgradesList.empty() && currentUpgradesList.front())
    if (auto* bar = MoveUIManager::Instance())
      bar->FocusLivingPlayers(currentUpgradesList.front()->gameObject(), bar->UpgradePlayerCursor(),
                              upgradeCardsParent.get());
  // One player with keys or a pad starts on the first card.
  if (TotalPlayers() <= 1 && !currentUpgradesList.empty())
    if (EventSystem* es = EventSystemUsed(); es && !Contains(es->currentSelectedGameObject()))
      es->SetSelectedGameObject(currentUpgradesList.front()->gameObject());
}

void UpgradeManager::ReRoll() {
  // Counted down before dealing, since Choose3UpgradeCards uses the number to decide on a new
  // re-roll card: with 1 left, the new deal comes without one.
  numberOfReRolls -= 1;
  RemoveUpgradeCards();
  Choose3UpgradeCards(true);
}

// The kept card stays both in the scene and on the list. The re-roll card goes in either case, and
// the players' descriptions are emptied, which hides their panels.
void UpgradeManager::RemoveUpgradeCards(UpgradeCard* keep) {
  for (const Ref<UpgradeCard>& c : currentUpgradesList)
    if (c && c.get() != keep) Object::Destroy(c->gameObject());
  currentUpgradesList.clear();
  if (keep) currentUpgradesList.push_back(Ref<UpgradeCard>(keep));
  if (currentReRollCard) Object::Destroy(currentReRollCard->gameObject());
  currentReRollCard = nullptr;
  for (int p = 0; p < TotalPlayers(); p++) SetCardDesciption("", p);
}

bool UpgradeManager::PurgeMove(int moveIndex, int playerNumber) {
  MoveManager* moves = MoveManager::Instance();
  MoveListObject* list = moves ? moves->GetMoveList(playerNumber) : nullptr;
  // The last remaining move can't be removed. A refused call returns false before anything
  // changes, so the purge state and the menu stay as they are.
  if (!list || moveIndex < 0 || moveIndex >= list->MovesCount() || list->MovesCount() <= 1) return false;
  const UnitManager* units = UnitManager::Instance();
  Unit* hero = units ? units->GetHero(playerNumber) : nullptr;
  CharacterMovement* movement = hero ? hero->Movement() : nullptr;
  // Read before the erase and set again after it, so that the hero's index is applied to the
  // shortened list.
  const int position = movement ? movement->GetCurrentMoveListIndex() : 0;
  list->moves.erase(list->moves.begin() + moveIndex);
  if (movement) movement->SetMoveListIndexTo(position);
  if (auto* m = MoveUIManager::Instance()) m->ResetMoveListUI();
  _upgradeScreenStates = UpgradeScreenStates::Normal;
  if (auto* menu = PauseMenuContoller::Instance()) menu->EndMenu();
  return true;
}

void UpgradeManager::SwapMoves() {
  MoveUI* first = swapMoves1.get();
  MoveUI* second = swapMoves2.get();
  // Waits for both picks; with only one card chosen nothing changes and the swap state goes on.
  if (!first || !second) return;
  MoveManager* moves = MoveManager::Instance();
  MoveListObject* list = moves ? moves->GetMoveList(first->PlayerNumber()) : nullptr;
  const int a = first->MoveIndex(), b = second->MoveIndex();
  // Both positions are checked against the same list, that of the first card's player. If either
  // lies outside it nothing is exchanged, but the picks are still cleared and the menu still ends.
  if (list && a >= 0 && b >= 0 && a < list->MovesCount() && b < list->MovesCount())
    std::swap(list->moves[static_cast<size_t>(a)], list->moves[static_cast<size_t>(b)]);
  swapMoves1 = nullptr;
  swapMoves2 = nullptr;
  if (auto* m = MoveUIManager::Instance()) m->ResetMoveListUI();
  _upgradeScreenStates = UpgradeScreenStates::Normal;
  if (auto* menu = PauseMenuContoller::Instance()) menu->EndMenu();
}

void UpgradeManager::ShowButtonSelectCard(bool b, UpgradeCard* card, PassiveUI* passiveUI, ReRollCard* reRollCard,
                                          MoveUI* moveCard) {
  // All four references are replaced together, so at most the newly passed item stays selected and
  // a call with false and no item clears the selection.
  cardSelected = Ref<UpgradeCard>(card);
  cardSelectedPassive = Ref<PassiveUI>(passiveUI);
  cardSelectedReroll = Ref<ReRollCard>(reRollCard);
  moveUI = Ref<MoveUI>(moveCard);
  if (Button* confirm = buttonSelectCard.get()) confirm->gameObject()->SetActive(b);
  if (!b) {
    SwitchOffCardDescription(0);
    return;
  }
  if (isOK) return;
  // The timer remembers this number. Confirming or skipping raises it, so a timer started at 4
  // that wakes to find 5 does nothing; selecting another card leaves earlier timers valid.
  const int generation = _skipTimerGeneration;
  // The manager and the number are parameters and not captures: a coroutine keeps copies of its
  // parameters, while captures would vanish with this temporary lambda at the first wait.
  Routines::Start(
      [](UpgradeManager* self, int gen) -> Routine {
        co_yield WaitForSecondsRealtime{kSkipAfter};
        if (self->_skipTimerGeneration == gen) self->ActiveBtDenyCard();
      }(this, generation),
      this);
}

void UpgradeManager::ActiveBtDenyCard() {
  // Checked again when the timer fires: the skip button appears only while time is nearly stopped
  // and isOK is not set.
  if (Time::timeScale() < 0.1f && !isOK)
    if (Button* skip = buttonDenyCard.get()) skip->gameObject()->SetActive(true);
}

// The flag is worked out before the click runs. Confirming a card sets isOK, confirming again
// while it is set clears it, and confirming a re-roll leaves it false, so the skip button can
// appear for the new cards.
void UpgradeManager::SelectCard() { SelectCardLogic(!(isOK || cardSelectedReroll)); }

void UpgradeManager::SelectCardLogic(bool b) {
  // Held first: a click may replace the selection.
  Ref<UpgradeCard> card = cardSelected;
  Ref<PassiveUI> passive = cardSelectedPassive;
  Ref<ReRollCard> reroll = cardSelectedReroll;
  Ref<MoveUI> move = moveUI;
  if (card) card->OnClick();
  else if (passive) passive->OnClick();
  else if (reroll) reroll->OnClick();
  else if (move) move->OnClick();
  // Raised after the click, so a skip timer started during the click is cancelled too.
  _skipTimerGeneration++;
  if (Button* skip = buttonDenyCard.get()) skip->gameObject()->SetActive(false);
  isOK = b;
}

// Leaves the menu without taking a card: game time returns to normal speed, pending skip timers
// lapse and both buttons disappear.
void UpgradeManager::DenyCard() {
  if (auto* time = TimeManager::Instance()) time->LerpTimeScaleTo(1.0f);
  if (auto* menu = PauseMenuContoller::Instance()) menu->EndMenu();
  _skipTimerGeneration++;
  if (Button* b = buttonSelectCard.get()) b->gameObject()->SetActive(false);
  if (Button* b = buttonDenyCard.get()) b->gameObject()->SetActive(false);
}

void UpgradeManager::DeSelectCard() {
  // Uses the same precedence as SelectCardLogic for the first three kinds; a selected move card is
  // told separately below.
  GameObject* held = cardSelected          ? cardSelected->gameObject()
                     : cardSelectedPassive ? cardSelectedPassive->gameObject()
                     : cardSelectedReroll  ? cardSelectedReroll->gameObject()
                                           : nullptr;
  if (held)
    if (Cards* c = held->GetComponent<Cards>()) c->DeselectCard();
  if (moveUI) moveUI->OnDeselect();
}

void UpgradeManager::SetCardDesciption(const std::string& description, int playerInt) {
  if (playerInt < 0 || static_cast<size_t>(playerInt) >= cardDescription.size()) return;
  Text* text = cardDescription[static_cast<size_t>(playerInt)].get();
  if (!text) return;
  text->SetText(description);
  // The text's parent is the visible panel, so an empty description hides the panel and any other
  // shows it.
  if (Transform* panel = text->transform()->parent()) panel->gameObject()->SetActive(!description.empty());
}

// Hides the panel but keeps the text, unlike setting an empty description.
void UpgradeManager::SwitchOffCardDescription(int playerInt) {
  if (playerInt < 0 || static_cast<size_t>(playerInt) >= cardDescription.size()) return;
  if (Text* text = cardDescription[static_cast<size_t>(playerInt)].get())
    if (Transform* panel = text->transform()->parent()) panel->gameObject()->SetActive(false);
}

const std::string& UpgradeManager::CardDescriptionText(int player) const {
  // Static because the function returns a reference, which must outlive the call when the player
  // has no text.
  static const std::string kNone;
  if (player < 0 || static_cast<size_t>(player) >= cardDescription.size() ||
      !cardDescription[static_cast<size_t>(player)])
    return kNone;
  return cardDescription[static_cast<size_t>(player)]->text();
}

bool UpgradeManager::IsSkipShown() const { return buttonDenyCard && buttonDenyCard->gameObject()->activeSelf(); }
bool UpgradeManager::IsConfirmShown() const { return buttonSelectCard && buttonSelectCard->gameObject()->activeSelf(); }
