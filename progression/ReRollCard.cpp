/*
 * Offers new cards in exchange for a re-roll, with one path for a single player's selection and
 * one for cursors. Start shows the number left and begins a short lock, during which clicks are
 * ignored. A click locks the card again, then has UpgradeManager and the passive manager re-roll.
 * The cursor path also moves the cursors to a new card, while the single-player path hides the
 * select button.
 */
#include "progression/ReRollCard.h"

#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PlayerManager.h"
#include "progression/Cards.h"
#include "progression/MoveUIManager.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ReRollCard, Behaviour) {}

namespace {
constexpr float kLockTime = 0.4f;
int TotalPlayers() {
  // With no player manager the game counts as one player, which enables the single-player path.
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
void PlayAtCamera(EffectSoundBank* sound) {
  Camera* camera = Camera::main();
  EffectSoundBankExtenstions::Play(sound, camera ? camera->transform()->position() : Vector3());
}
}  // namespace

void ReRollCard::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("reRollNumber", reRollNumber);
  v.Field("rerollSound", rerollSound);
}

void ReRollCard::Start() {
  if (const UpgradeManager* upgrades = UpgradeManager::Instance(); upgrades && reRollNumber)
    reRollNumber->SetText(std::to_string(upgrades->NumberOfReRolls()));
  Routines::Start(Unlock(), this);
}

Routine ReRollCard::Unlock() {
  // Counts real time, so a slowed or stopped time scale does not prolong the lock.
  co_yield WaitForSecondsRealtime{kLockTime};
  _canInteract = true;
}

void ReRollCard::IsSelected() {
  if (TotalPlayers() > 1) return;
  if (auto* upgrades = UpgradeManager::Instance()) {
    upgrades->SetCardDesciption(kDescription, 0);
    upgrades->ShowButtonSelectCard(true, nullptr, nullptr, this);
  }
}

void ReRollCard::OnSelect(int playerNumber) {
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->SetCardDesciption(kDescription, playerNumber);
}

void ReRollCard::OnClick(int playerNumber) {
  if (!_canInteract) return;
  // Cleared before the re-roll, so a second cursor clicking the same card does not spend another
  // one. Only Unlock sets it again, and Start runs that once.
  _canInteract = false;
  // Taken before ReRoll, so the rest of the method needs no field of this card even if the re-roll
  // removes it.
  EffectSoundBank* sound = rerollSound.get();
  UpgradeManager* upgrades = UpgradeManager::Instance();
  if (upgrades) upgrades->ReRoll();
  PromotionPassives::PerformReroll(playerNumber);
  // Every cursor still choosing moves onto the first new card.
  const MoveUIManager* bar = MoveUIManager::Instance();
  // Stays null when there are no upgrades, the first entry is empty or it has no Selectable; the
  // cursors then stay where they are.
  Selectable* first = nullptr;
  if (upgrades && !upgrades->CurrentUpgrades().empty() && upgrades->CurrentUpgrades().front())
    first = upgrades->CurrentUpgrades().front()->GetComponent<Selectable>();
  // A non-null first also means upgrades is non-null, so the loop uses it without a test.
  if (bar && first)
    for (const Ref<IndividualPlayerUIController>& c : bar->IndividualPlayerUIControllers())
      if (c && c->Cursor()) c->SetFocus(first, upgrades->UpgradeCardsParent());
  PlayAtCamera(sound);
}

void ReRollCard::OnDeselect(int) {
  if (Cards* card = GetComponent<Cards>()) card->ShrinkBack();
}

void ReRollCard::OnClick() {
  // With several players the click is left to the numbered OnClick.
  if (!_canInteract || TotalPlayers() > 1) return;
  _canInteract = false;
  EffectSoundBank* sound = rerollSound.get();
  UpgradeManager* upgrades = UpgradeManager::Instance();
  if (upgrades) upgrades->ReRoll();
  PromotionPassives::PerformReroll(0);
  PlayAtCamera(sound);
  if (upgrades) upgrades->ShowButtonSelectCard(false);
}
