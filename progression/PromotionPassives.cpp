#include "progression/PromotionPassives.h"

#include "progression/PassiveManager.h"

namespace PromotionPassives {
void CalculateHeroMaxHealth() {
  [](auto* m) {
    if constexpr (requires { m->CalculateHeroMaxHealth(); })
      if (m) m->CalculateHeroMaxHealth();
  }(PassiveManager::Instance());
}

void PerformReroll(int playerNumber) {
  [playerNumber](auto* m) {
    if constexpr (requires { m->PerformReroll(playerNumber); })
      if (m) m->PerformReroll(playerNumber);
  }(PassiveManager::Instance());
}

bool Choose3PassCardUpgrades() {
  return [](auto* m) {
    if constexpr (requires { m->Choose3PassCardUpgrades(); }) {
      if (!m) return false;
      m->Choose3PassCardUpgrades();
      return true;
    } else {
      return false;
    }
  }(PassiveManager::Instance());
}

void RemovePassiveCards() {
  [](auto* m) {
    if constexpr (requires { m->RemovePassiveCards(); })
      if (m) m->RemovePassiveCards();
  }(PassiveManager::Instance());
}
}  // namespace PromotionPassives
