/*
 * Turns the promotion level into one offer and leaves the upgrade, passive, mutation and move-bar
 * singletons to show it. ToggleMenu opens and closes the menu; OpenForMoveAction is a second way
 * in that skips the schedule and leaves _lastOffer as it was. EndMenu closes nothing itself: it
 * starts a routine on Experience, and isMenuOpen falls when ToggleMenu(false) runs.
 */
#include "flow/PauseMenuContoller.h"

#include <string>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Abilities.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Selectable.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/MutateManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/PromotionPassives.h"
#include "progression/UpgradeManager.h"

CO_REGISTER(PauseMenuContoller, SingletonBehaviour<PauseMenuContoller>) {}

namespace {
// At 0.02 one second of game time takes 50 real seconds, so the game creeps on rather than
// stopping.
constexpr float kMenuTimeScale = 0.02f;
constexpr float kMutationRowHeight = 360.0f;
constexpr float kActionRowHeight = 460.0f;
// Reads totalPlayers, not the size of the players list: a co-op player whose hero was removed
// still counts, so the loops below reach that player's row too. Without a manager the game counts
// as one player.
int TotalPlayers() {
  const PlayerManager* players = PlayerManager::Instance();
  return players ? players->totalPlayers : 1;
}
void ShowUpgradeScreen(bool on) {
  if (const UpgradeManager* upgrades = UpgradeManager::Instance())
    if (GameObject* screen = upgrades->UpgradeScreen()) screen->SetActive(on);
}
}  // namespace

// The passive test must come first, because 3, 7, 11 and 15 are odd and would otherwise fall to
// upgrades. Level 9 is a multiple of 3 but not above 13, so it gives upgrades; 12 gives a
// mutation, 18 a passive.
PauseMenuContoller::Offer PauseMenuContoller::ScheduledOffer(int level) {
  if (level == 3 || level == 7 || level == 11 || (level > 13 && level % 3 == 0)) return Offer::Passive;
  if (level % 2 != 0 || level <= 0) return Offer::Upgrade;
  return Offer::Mutation;
}

void PauseMenuContoller::ToggleMenu(bool menuIsOpen) {
  if (menuIsOpen) {
    numberOfClicks = 0;
    _ending = false;
    // The slow motion would ease time back up under the menu.
    if (auto* abilities = SpecialAbilities::Instance()) abilities->CancelAbilities();
    if (auto* timeManager = TimeManager::Instance()) timeManager->LerpTimeScaleTo(kMenuTimeScale);
    isMenuOpen = true;
    const PlayerPromotion* promotion = PlayerPromotion::Instance();
    // Without a PlayerPromotion the level is 0, which the schedule answers with upgrades.
    const int level = promotion ? promotion->PromotionLevel() : 0;
    _lastOffer = ScheduledOffer(level);
    if (_lastOffer == Offer::Passive) {
      ShowUpgradeScreen(true);
      // Without a passive offer to make, the players get upgrade cards.
      if (!PromotionPassives::Choose3PassCardUpgrades()) {
        // Rewritten so that LastOffer and the log below name what was really shown.
        _lastOffer = Offer::Upgrade;
        OfferUpgrades();
      }
    } else if (_lastOffer == Offer::Mutation && !OfferMutation()) {
      // OfferMutation has already run as part of the condition. If it returned true the mutation
      // rows are up and nothing more is due; false, say at level 4 with nobody able to mutate,
      // leads here.
      _lastOffer = Offer::Upgrade;
      OfferUpgrades();
    } else if (_lastOffer == Offer::Upgrade) {
      OfferUpgrades();
    }
    if (auto* bar = MoveUIManager::Instance()) bar->IsMoveSelectable();
    // Indexed by the Offer value, so the names must stay in the enum's order.
    static const char* const kOffers[] = {"upgrade", "mutation", "passive"};
    Debug::LogDebug(std::string("promotion menu: ") + kOffers[static_cast<int>(_lastOffer)] + " offer at level " +
                    std::to_string(level) + ", game time " + std::to_string(Time::time()));
    return;
  }
  // Closing undoes each kind of offer without asking _lastOffer, since a remove or swap opening
  // does not write it. The Normal state below also drops a pending remove or swap.
  if (auto* timeManager = TimeManager::Instance()) timeManager->LerpTimeScaleTo(1.0f);
  if (auto* upgrades = UpgradeManager::Instance()) {
    upgrades->SetUpgradeScreenStates(UpgradeScreenStates::Normal);
    upgrades->RemoveUpgradeCards();
    upgrades->ShowButtonSelectCard(false);
  }
  PromotionPassives::RemovePassiveCards();
  MutateManager* mutate = MutateManager::Instance();
  if (mutate) {
    mutate->isMutation = false;
    mutate->ResetNumMutatingPlayers();
  }
  ShowUpgradeScreen(false);
  for (int p = 0; p < TotalPlayers(); p++) {
    if (mutate) mutate->SetMutateScreen(p);
    if (auto* bar = MoveUIManager::Instance()) bar->MoveDown(p);
  }
  if (auto* bar = MoveUIManager::Instance()) bar->IsMoveSelectable();
  isMenuOpen = false;
  _ending = false;
}

// Serves both the scheduled offer and the two fallbacks. After a failed passive offer the screen
// is already on; after a failed mutation this is what turns it on.
void PauseMenuContoller::OfferUpgrades() {
  MoveUIManager* bar = MoveUIManager::Instance();
  if (bar) bar->RemoveX();
  ShowUpgradeScreen(true);
  if (auto* upgrades = UpgradeManager::Instance()) upgrades->Choose3UpgradeCards(false);
  if (bar)
    for (int p = 0; p < TotalPlayers(); p++) bar->MoveDown(p);
}

// Without a mutate manager it returns before touching anything. Otherwise it first resets the
// count and switches each player's mutation interface off, then sets up the screen of those who
// can mutate.
bool PauseMenuContoller::OfferMutation() {
  MutateManager* mutate = MutateManager::Instance();
  if (!mutate) return false;
  MoveUIManager* bar = MoveUIManager::Instance();
  if (bar) bar->RemoveX();
  mutate->ResetNumMutatingPlayers();
  for (int p = 0; p < TotalPlayers(); p++) mutate->ToggleUI(false, p);
  bool any = false;
  if (const PlayerManager* players = PlayerManager::Instance()) {
    for (const Ref<Unit>& unit : players->players) {
      if (!unit || !unit->IsAlive() || !unit->GetPlayerInput()) continue;
      // The number comes from the input, not from the place in the list: once player 0's hero is
      // removed, player 1's hero stands at index 0.
      const int p = unit->GetPlayerInput()->PlayerNumber();
      if (!mutate->CanMutate(p)) continue;
      any = true;
      if (bar) bar->MoveUp(kMutationRowHeight);
      mutate->SetMutateScreen(p);
      if (bar) bar->RemoveX();
    }
  }
  return any;
}

// The checks all come before the first change, so a refused call leaves time, abilities and the
// bar as they were.
bool PauseMenuContoller::OpenForMoveAction(UpgradeScreenStates action) {
  if (isMenuOpen || action == UpgradeScreenStates::Normal) return false;
  MoveManager* moves = MoveManager::Instance();
  UpgradeManager* upgrades = UpgradeManager::Instance();
  MoveUIManager* bar = MoveUIManager::Instance();
  if (!moves || !upgrades || !bar) return false;
  // Removing a player's only move would leave an empty list; swapping needs two moves.
  bool anyRow = false;
  // One row with two moves is enough: with lists of 1 and 3 moves the menu opens, and the cursor
  // loop below passes over the first player.
  for (int p = 0; p < TotalPlayers(); p++)
    if (const MoveListObject* list = moves->GetMoveList(p); list && list->MovesCount() >= 2) anyRow = true;
  if (!anyRow) return false;
  numberOfClicks = 0;
  _ending = false;
  if (auto* abilities = SpecialAbilities::Instance()) abilities->CancelAbilities();
  if (auto* timeManager = TimeManager::Instance()) timeManager->LerpTimeScaleTo(kMenuTimeScale);
  isMenuOpen = true;
  upgrades->SetUpgradeScreenStates(action);
  bar->RemoveX();
  bar->MoveUp(kActionRowHeight);
  bar->IsMoveSelectable();
  // Two players: each cursor on its own row's first card, kept to that row.
  if (TotalPlayers() > 1) {
    bar->SetUpCursors();
    for (int p = 0; p < TotalPlayers(); p++) {
      const auto& row = bar->Row(p);
      IndividualPlayerUIController* c = bar->PlayerUIController(p);
      if (!c || row.empty() || !row.front()) continue;
      if (const MoveListObject* list = moves->GetMoveList(p); !list || list->MovesCount() < 2) continue;
      c->SetFocus(bar->UpgradePlayerCursor(), row.front()->GetComponent<Selectable>(), bar->RowParent(p));
    }
  }
  Debug::LogDebug(std::string("promotion menu: ") + (action == UpgradeScreenStates::Purge ? "remove" : "swap") +
                  " a move, game time " + std::to_string(Time::time()));
  return true;
}

// Further calls do nothing while _ending is set; the close and both openings clear it.
void PauseMenuContoller::EndMenu() {
  if (_ending || !isMenuOpen) return;
  _ending = true;
  if (Experience* xp = Experience::Instance()) Routines::Start(xp->UnPauseUpgrade(), xp);
}
