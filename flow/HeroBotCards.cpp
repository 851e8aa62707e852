#include "flow/HeroBotCards.h"

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/MoveUIPlacement.h"
#include "progression/MutateManager.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveUI.h"
#include "progression/ReRollCard.h"
#include "progression/UpgradeCard.h"
#include "progression/UpgradeManager.h"
#include "states/CharacterMovementState.h"

namespace {
// Below this share of its maximum health the hero counts as hurt.
constexpr float kHurt = 0.7f;

bool OnePlayer() {
  const PlayerManager* players = PlayerManager::Instance();
  return !players || players->totalPlayers <= 1;
}

// A hurt hero takes the full health; otherwise a new move, then the extra experience, then the rest.
int Worth(const UpgradeCard& card, bool hurt) {
  using Type = UpgradeCard::UpgradeCardTypes;
  switch (card.Type()) {
    case Type::FullHealth: return hurt ? 4 : 0;
    case Type::Move: return 3;
    case Type::ExtraXP: return 2;
    default: return 1;
  }
}

bool TakeUpgrade(const Unit& hero, int player) {
  UpgradeManager* upgrades = UpgradeManager::Instance();
  if (!upgrades || upgrades->upgradeScreenStates() != UpgradeScreenStates::Normal) return false;
  const Health* health = hero.GetHealth();
  const bool hurt = health && health->CurrentHealth() < kHurt * health->maxHealth;
  UpgradeCard* best = nullptr;
  int bestWorth = -1;
  for (const Ref<UpgradeCard>& card : upgrades->CurrentUpgrades()) {
    if (!card || !card->CanInteract()) continue;
    if (const int worth = Worth(*card, hurt); worth > bestWorth) {
      bestWorth = worth;
      best = card.get();
    }
  }
  if (!best) return false;
  if (OnePlayer()) best->OnClick();
  else best->OnClick(player);
  return true;
}

// What keeps a lone fighter alive in a crowd comes first: health back from knock-outs, less damage,
// more health; a bonus wave per cleared floor comes last.
int Worth(const PassiveCards* p) {
  if (!p) return 0;
  if (p->moreEnemies) return -1;
  if (p->stealHealth > 0.0f) return 8;
  if (p->reduceDamage > 0) return 7;
  if (p->increaseMaxHealth > 0) return 6;
  if (p->pacifist) return 5;
  if (p->ignoreFirstDamageOnFloor || p->increaseHealthCombo || p->stealHealthGroin > 0.0f) return 4;
  if (p->increasePunchDamage > 0 || p->increaseKickDamage > 0 || p->clumsyEnemies) return 3;
  return 1;
}

bool TakePassive(int player) {
  PassiveUI* best = nullptr;
  int bestWorth = -2;
  for (PassiveUI* card : PassiveUI::OnOffer()) {
    if (!card->CanInteract() || card->IsTaken()) continue;
    if (const int worth = Worth(card->Passive()); worth > bestWorth) {
      bestWorth = worth;
      best = card;
    }
  }
  if (!best) return false;
  if (OnePlayer()) best->OnClick();
  else best->OnClick(player);
  return true;
}

// A remove takes the last move, a swap the first two; a mutation the first move that has a
// combined move.
bool PickMoves(int player) {
  const UpgradeManager* upgrades = UpgradeManager::Instance();
  const MutateManager* mutate = MutateManager::Instance();
  const MoveUIManager* bar = MoveUIManager::Instance();
  if (!bar || !upgrades) return false;
  const UpgradeScreenStates state = upgrades->upgradeScreenStates();
  const bool mutation = mutate && mutate->isMutation;
  if (state == UpgradeScreenStates::Normal && !mutation) return false;
  const int row = state == UpgradeScreenStates::Normal ? player : 0;
  const auto& cards = bar->Row(row);
  for (size_t i = 0; i < cards.size(); i++) {
    MoveUI* card = state == UpgradeScreenStates::Purge ? cards[cards.size() - 1 - i].get() : cards[i].get();
    if (!card || !card->CanInteract() || card == upgrades->SwapMoves1()) continue;
    if (mutation) {
      const MoveListObject* list = card->MoveList();
      const int index = card->MoveIndex();
      if (!list || index >= list->MovesCount()) continue;
      const CharacterMovementState* move = list->moves[static_cast<size_t>(index)].characterMovementState.get();
      if (!move || !move->combinedMove) continue;
    }
    if (OnePlayer()) card->OnClick();
    else card->OnClick(player);
    return true;
  }
  return false;
}
}  // namespace

namespace HeroBotCards {
bool Choose(Unit& hero) {
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  if (!menu || !menu->IsMenuOpen()) return false;
  if (menu->IsEnding()) return true;
  const PlayerInput* input = hero.GetPlayerInput();
  const int player = input ? input->PlayerNumber() : 0;
  // One player chooses for the screen; with two each takes a card of their own.
  if (OnePlayer() && player != 0) return true;
  for (MoveUIPlacement* placement : MoveUIPlacement::Waiting())
    if (placement->PlayerIndex() == player || OnePlayer()) {
      // Where it was offered: after the last move.
      placement->PlaceMove();
      return true;
    }
  if (!PickMoves(player) && !TakeUpgrade(hero, player)) TakePassive(player);
  return true;
}
}  // namespace HeroBotCards
