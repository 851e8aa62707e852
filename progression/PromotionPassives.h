#pragma once

// The promotion screens' calls into the passive manager. Each is skipped where the manager (or
// the operation) is not there, so the cards work in scenes and tests without passives.
namespace PromotionPassives {
// The heroes' maximum health, after a choice that may have changed it.
void CalculateHeroMaxHealth();
// A re-roll by `playerNumber`.
void PerformReroll(int playerNumber);
// Three passive cards on the upgrade screen; false when no passive offer can be made.
bool Choose3PassCardUpgrades();
void RemovePassiveCards();
}  // namespace PromotionPassives
