/*
 * Runs one card of the passive offer, from showing it to handing its passive to a player and
 * closing the menu. SetPassive must come before Start, which fills in the icon and name. Cards
 * share the static list _onOffer, joined in Start and left in OnDestroy, through which a card
 * finds the others still free. A click marks the card as taken, hands over the passive through
 * Give and destroys the card; the plain click serves a single player, the numbered one a given
 * player.
 */
#include "progression/PassiveUI.h"

#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/Cards.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(PassiveUI, Behaviour) {}
// The list is static and outlives any one menu, so it has to be emptied by hand on a reset.
CO_RESET_STATICS(PassiveUI) { _onOffer.clear(); }

namespace {
constexpr float kLockTime = 0.5f;
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
// At least 1, even with an empty player list, so that the click count is never compared with zero.
int PlayersChoosing() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? std::max<int>(1, static_cast<int>(players->players.size())) : 1;
}
// Null when the card has no icon material; Start then leaves the image as it is.
std::shared_ptr<Texture2D> Icon(const PassiveCards* c) {
  return c->passiveIcon ? c->passiveIcon->GetTexture("_MainTex") : nullptr;
}
}  // namespace

void PassiveUI::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("cardName", cardName);
  v.Field("cardImage", cardImage);
  v.Field("_clickSound", _clickSound);
}

void PassiveUI::SetPassive(PassiveCards* passive) { passiveCardstats = Ref<PassiveCards>(passive); }

void PassiveUI::Start() {
  if (PassiveCards* p = passiveCardstats.get()) {
    if (Image* image = cardImage.get())
      if (auto icon = Icon(p)) image->SetSprite(icon);
    if (Text* name = cardName.get()) name->SetText(p->DisplayName());
  }
  _onOffer.push_back(this);
  Routines::Start(ActivateCard(), this);
}

void PassiveUI::OnDestroy() { std::erase(_onOffer, this); }

Routine PassiveUI::ActivateCard() {
  // Real time, so the lock also runs out while game time is stopped.
  co_yield WaitForSecondsRealtime{kLockTime};
  _canInteract = true;
}

void PassiveUI::OnSelect(int playerNumber, bool fromEventSystem) {
  // Selections from the event system count as player 0, whatever number came with them.
  SetDescriptionText(fromEventSystem ? 0 : playerNumber);
}

void PassiveUI::SetDescriptionText(int playerNumber) {
  UpgradeManager* upgrades = UpgradeManager::Instance();
  if (!upgrades || !passiveCardstats) return;
  upgrades->SetCardDesciption(passiveCardstats->description, playerNumber);
  // Two players take cards with their cursors, never with the confirm button.
  if (TotalPlayers() <= 1) upgrades->ShowButtonSelectCard(true, nullptr, this);
}

// Taken cards stay listed until OnDestroy, hence the test of _taken as well as of the list.
int PassiveUI::OthersLeft(const PassiveUI* except) {
  int n = 0;
  for (const PassiveUI* card : _onOffer)
    if (card != except && !card->_taken) n++;
  return n;
}

// One player's choice (-1: the only player's) goes through the manager, which also banks its health,
// big head, combo and ammunition and takes a one-off card out of the pool.
void PassiveUI::Give(int playerNumber) {
  PassiveCards* passive = passiveCardstats.get();
  if (!passive) return;
  // The single player's -1 becomes player 0 here; 0 and above pass unchanged.
  if (auto* m = PassiveManager::Instance()) m->AddPassive(std::max(0, playerNumber), passive);
  EffectSoundBankExtenstions::Play(_clickSound.get(), transform()->position());
}

void PassiveUI::OnDeselect(int) {
  if (Cards* card = GetComponent<Cards>()) card->ShrinkBack();
}

void PassiveUI::OnClick() {
  if (!_canInteract || _taken || TotalPlayers() > 1) return;
  // Set before the passive is given, so a repeated click can't grant it twice.
  _taken = true;
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->ShowButtonSelectCard(false);
  Give(-1);
  PromotionPassives::RemovePassiveCards();
  if (auto* menu = PauseMenuContoller::Instance()) {
    menu->numberOfClicks += 1;
    menu->EndMenu();
  }
  Object::Destroy(gameObject());
}

void PassiveUI::OnClick(int playerNumber) {
  if (!_canInteract || _taken) return;
  _taken = true;
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  if (menu) menu->numberOfClicks += 1;
  Give(playerNumber);
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SwitchOffCardDescription(playerNumber);
  // The first free card in the order of their Start calls, or null when none is left.
  GameObject* next = nullptr;
  for (PassiveUI* card : _onOffer)
    if (card != this && !card->_taken) {
      next = card->gameObject();
      break;
    }
  IndividualPlayerUIController::CardTaken(gameObject(), playerNumber, next);
  // With fewer cards than players the last card ends the menu too: nobody could choose again.
  const bool allChosen = !menu || menu->numberOfClicks >= PlayersChoosing();
  // With two players and a count starting at 0, the first click gives 1 and the menu stays open;
  // the second gives 2 and ends it. With three players and two cards, the second click ends it
  // through OthersLeft.
  if (allChosen || OthersLeft(this) == 0) {
    PromotionPassives::RemovePassiveCards();
    if (menu) menu->EndMenu();
  }
  Object::Destroy(gameObject());
}
