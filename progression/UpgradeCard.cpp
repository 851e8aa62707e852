/*
 * Shows a promotion card and carries out its effect when it is taken. Setup puts the card on
 * UpgradeManager's list of cards on offer and derives picture, title and description; both OnClick
 * forms then meet in Choose, which hands over to ChooseMove or ChooseSpecial. The cards share the
 * menu's numberOfClicks, which shows whether all players have picked. Some choices leave the menu
 * open, because a placement, purge or swap still has to follow.
 */
#include "progression/UpgradeCard.h"

#include <algorithm>
#include <cctype>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/Cards.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUIManager.h"
#include "progression/MoveUIPlacement.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"
#include "states/MoveSettings.h"

CO_REGISTER(UpgradeCard, Behaviour) {}

namespace {
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
// Never below 1, so an empty player list still needs one pick before the choice counts as
// complete.
int PlayersChoosing() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? std::max<int>(1, static_cast<int>(players->players.size())) : 1;
}
std::string Upper(std::string s) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
CharacterMovement* HeroMovement(int playerNumber) {
  const UnitManager* units = UnitManager::Instance();
  // A negative number asks for the hero without naming a player, which is how the one-player path
  // calls this.
  Unit* hero = units ? (playerNumber < 0 ? units->GetHero() : units->GetHero(playerNumber)) : nullptr;
  return hero ? hero->Movement() : nullptr;
}
constexpr float kLockTime = 0.5f;
// Fast track lasts a second past the two minutes.
constexpr float kFastTrackSeconds = 121.0f;
// Has to agree with the 3 written out in the card's description in Setup.
constexpr int kExtraRerolls = 3;
constexpr float kActionRowHeight = 460.0f;
}  // namespace

void UpgradeCard::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("moveSet", moveSet);
  v.Field("iconPlaceHolder", iconPlaceHolder);
  v.Field("_clickSound", _clickSound);
  v.Field("cardName", cardName);
  v.Field("passiveIcon", passiveIcon);
  v.Field("_moveUIPlacementScript", _moveUIPlacementScript);
  v.Field("upgradeCardTypes", upgradeCardTypes);
}

void UpgradeCard::Start() { Routines::Start(Unlock(), this); }

Routine UpgradeCard::Unlock() {
  // Waits in real time, because the menu can hold the time scale near zero. Until the wait is over
  // Choose turns clicks away.
  co_yield WaitForSecondsRealtime{kLockTime};
  _canInteract = true;
}

void UpgradeCard::SetMoveSet(CharacterMovementState* move) { moveSet = Ref<CharacterMovementState>(move); }

std::string UpgradeCard::Title() const { return cardName ? cardName->text() : std::string(); }

// The move must be set beforehand, since it decides which branch supplies the text;
// UpgradeManager::CreateCard keeps that order. A card with a move shows the move even if its type
// names a perk.
void UpgradeCard::Setup() {
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->AddCurrentUpgrade(this);
  std::string title;
  if (moveSet) {
    if (Image* icon = iconPlaceHolder.get()) icon->SetSprite(moveSet->iconNew());
    title = Upper(moveSet->moveName);
    _description = moveSet->moveDescription;
  } else {
    switch (upgradeCardTypes) {
      case UpgradeCardTypes::FullHealth: title = "FULL HEALTH", _description = "100% HEALTH"; break;
      case UpgradeCardTypes::Purge: title = "REMOVE MOVE", _description = "CHOOSE A MOVE AND REMOVE IT"; break;
      case UpgradeCardTypes::Swap: title = "SWAP MOVE", _description = "SWAP THE POSITION OF TWO OF YOUR MOVES"; break;
      case UpgradeCardTypes::ExtraXP: title = "FAST TRACK", _description = "DOUBLE XP GAINED FOR 2 MINUTES"; break;
      case UpgradeCardTypes::ExtraRerolls: title = "EXTRA REROLLS", _description = "GAIN 3 MORE REROLLS"; break;
      // A move card without a move keeps its authored title and picture, though it has already
      // joined the list.
      case UpgradeCardTypes::Move: return;
    }
    if (Image* icon = iconPlaceHolder.get(); icon && passiveIcon) icon->SetSprite(passiveIcon);
  }
  if (Text* t = cardName.get()) t->SetText(title);
}

void UpgradeCard::IsSelected() {
  // With several players the description goes through OnSelect to the player whose cursor is on
  // the card, and no confirm button is shown from here.
  if (TotalPlayers() > 1) return;
  if (auto* upgrades = UpgradeManager::Instance()) {
    upgrades->SetCardDesciption(_description, 0);
    upgrades->ShowButtonSelectCard(true, this);
  }
}

void UpgradeCard::OnSelect(int playerNumber) {
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SetCardDesciption(_description, playerNumber);
}

void UpgradeCard::OnDeselect(int) {
  if (Cards* card = GetComponent<Cards>()) card->ShrinkBack();
}

void UpgradeCard::OnClick() {
  if (TotalPlayers() > 1) return;
  Choose(0, true);
}

void UpgradeCard::OnClick(int playerNumber) { Choose(playerNumber, false); }

bool UpgradeCard::Choose(int playerNumber, bool onePlayer) {
  // Clicks before the lock opens, and any after the first accepted one, are dropped, so a card
  // adds at most one to numberOfClicks.
  if (!_canInteract || _chosen) return false;
  UpgradeManager* upgrades = UpgradeManager::Instance();
  // Clears the manager's stored selection as well as hiding the confirm button.
  if (onePlayer && upgrades) upgrades->ShowButtonSelectCard(false);
  _chosen = true;
  Debug::LogDebug("promotion card taken: " + (moveSet ? moveSet->name() : Title()));
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  // Counted before ChooseMove, which compares the number with the players choosing: on the second
  // pick of two it must already read 2.
  if (menu) menu->numberOfClicks += 1;
  // Perk cards leave here and skip the cleanup below; ChooseSpecial plays the sound and decides
  // itself whether the menu ends.
  if (upgradeCardTypes != UpgradeCardTypes::Move) {
    ChooseSpecial();
    return true;
  }
  ChooseMove(onePlayer ? -1 : playerNumber, onePlayer);
  EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
  PromotionPassives::CalculateHeroMaxHealth();
  // Taken off the list first, so that neither the search for the next card nor RemoveUpgradeCards
  // meets this one. It is destroyed separately at the end.
  if (upgrades) upgrades->RemoveCurrentUpgrade(this);
  if (!onePlayer) {
    // The chooser's cursor goes with the card; the other player's moves to the first card left.
    GameObject* next = nullptr;
    if (upgrades)
      for (const Ref<UpgradeCard>& c : upgrades->CurrentUpgrades())
        if (c && c.get() != this) {
          next = c->gameObject();
          break;
        }
    IndividualPlayerUIController::CardTaken(gameObject(), playerNumber, next);
  }
  const bool allChosen = !menu || menu->numberOfClicks >= PlayersChoosing();
  // One player's pick clears the offer at once. With two players the first pick (1 of 2) leaves
  // the remaining cards for the other, and the second removes them.
  if ((onePlayer || allChosen) && upgrades) upgrades->RemoveUpgradeCards();
  Object::Destroy(gameObject());
  return true;
}

void UpgradeCard::ChooseMove(int playerNumber, bool onePlayer) {
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  UpgradeManager* upgrades = UpgradeManager::Instance();
  const bool allChosen = !menu || menu->numberOfClicks >= PlayersChoosing();
  const bool filler = !moveSet || moveSet->isDummyUpgrade;
  const int row = onePlayer ? 0 : playerNumber;
  MoveManager* moves = MoveManager::Instance();
  if (!MoveSettings::PlacesMovesByHand() || filler) {
    if (!filler && moves) {
      CharacterMovement* hero = HeroMovement(playerNumber);
      // The hero's index in the move list is read before the list changes and put back afterwards,
      // so the hero carries on from the same index.
      const int position = hero ? hero->GetCurrentMoveListIndex() : 0;
      if (onePlayer) moves->AddMoveToBothLists(moveSet.get());
      else moves->AddMoveToList(moveSet.get(), playerNumber);
      if (hero) hero->SetMoveListIndexTo(position);
      if (auto* bar = MoveUIManager::Instance()) bar->ResetMoveListUI();
    }
    // A filler adds no move, but a placement may still be open in the scene; the menu then stays
    // open for it.
    const bool placementWaiting = filler && MoveUIPlacement::AnyInScene();
    if (allChosen && !placementWaiting) {
      if (menu) menu->EndMenu();
      if (upgrades) upgrades->SetUpgradeScreenStates(UpgradeScreenStates::Normal);
    }
    return;
  }
  MoveUIManager* bar = MoveUIManager::Instance();
  Transform* rowParent = bar ? bar->RowParent(row) : nullptr;
  const MoveListObject* list = moves ? moves->GetMoveList(row) : nullptr;
  // Placing by hand: a copy under the row's parent receives the move and the number of moves the
  // row holds now. This path does not end the menu.
  GameObject* copy =
      _moveUIPlacementScript && rowParent ? Instantiate(_moveUIPlacementScript.get(), rowParent) : nullptr;
  if (MoveUIPlacement* placement = copy ? copy->GetComponent<MoveUIPlacement>() : nullptr)
    placement->SetUpUI(list ? list->MovesCount() : 0, moveSet.get(), row, onePlayer);
}

void UpgradeCard::ChooseSpecial() {
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  UpgradeManager* upgrades = UpgradeManager::Instance();
  switch (upgradeCardTypes) {
    case UpgradeCardTypes::FullHealth: {
      const UnitManager* units = UnitManager::Instance();
      if (Unit* hero = units ? units->GetHero() : nullptr)
        if (Health* health = hero->GetHealth()) health->Reset();
      if (menu) menu->EndMenu();
      break;
    }
    case UpgradeCardTypes::Purge:
    case UpgradeCardTypes::Swap: {
      if (upgrades) {
        // The cards on offer go; this one stays until the action ends.
        upgrades->RemoveUpgradeCards(this);
        if (GameObject* screen = upgrades->UpgradeScreen()) screen->SetActive(false);
        upgrades->SetUpgradeScreenStates(upgradeCardTypes == UpgradeCardTypes::Purge ? UpgradeScreenStates::Purge
                                                                                     : UpgradeScreenStates::Swap);
      }
      // There is no EndMenu here: the menu goes on in the purge or swap state until PurgeMove or
      // SwapMoves ends it.
      if (auto* bar = MoveUIManager::Instance()) bar->MoveUp(kActionRowHeight);
      break;
    }
    case UpgradeCardTypes::ExtraXP:
      // The limit is a point in game time: a card taken at 300 seconds doubles experience until
      // 421.
      if (auto* xp = Experience::Instance()) xp->DoubleXPUntil(Time::time() + kFastTrackSeconds);
      if (menu) menu->EndMenu();
      break;
    case UpgradeCardTypes::ExtraRerolls:
      if (upgrades) upgrades->AddReRolls(kExtraRerolls);
      if (menu) menu->EndMenu();
      break;
    case UpgradeCardTypes::Move: break;
  }
  EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
}
