#include "progression/PromotionPassives.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/PlayerManager.h"
#include "progression/MoveUIManager.h"
#include "progression/PassiveManager.h"
#include "progression/PassiveUI.h"
#include "progression/UpgradeManager.h"

namespace PromotionPassives {
void CalculateHeroMaxHealth() {
  if (auto* m = PassiveManager::Instance()) m->CalculateHeroMaxHealth();
}

void PerformReroll(int playerNumber) {
  if (auto* m = PassiveManager::Instance()) m->PerformReroll(playerNumber);
}

// The manager draws the passives and makes a card for each; the card screen puts every new card with
// the upgrade cards and gives it its passive. No card made (an empty pool, no card template): the
// caller offers upgrade cards instead, so the menu never opens empty.
bool Choose3PassCardUpgrades() {
  PassiveManager* m = PassiveManager::Instance();
  if (!m) return false;
  Transform* parent = nullptr;
  if (auto* upgrades = UpgradeManager::Instance()) parent = upgrades->UpgradeCardsParent();
  int made = 0;
  auto token = m->passiveCardCreated.Connect([&](GameObject* card, PassiveCards* passive) {
    if (!card) return;
    if (parent) card->transform()->SetParent(parent, false);
    if (auto* ui = card->GetComponent<PassiveUI>()) ui->SetPassive(passive);
    ++made;
  });
  GameObject* first = nullptr;
  auto firstToken = m->passiveCardCreated.Connect([&](GameObject* card, PassiveCards*) {
    if (!first) first = card;
  });
  m->Choose3PassCardUpgrades();
  // Two players: each living player's cursor starts on the first card.
  const PlayerManager* players = PlayerManager::Instance();
  if (first && players && players->totalPlayers > 1)
    if (auto* bar = MoveUIManager::Instance()) bar->FocusLivingPlayers(first, bar->UpgradePlayerCursor(), parent);
  return made > 0;
}

void RemovePassiveCards() {
  if (auto* m = PassiveManager::Instance()) m->RemovePassiveCards();
}
}  // namespace PromotionPassives
