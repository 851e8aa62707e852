/*
 * On start, scales the maximum health of the Health component on the same object by a multiplier
 * for difficulty 1 or 2, then fills current health to match.
 */
#include "building/AdjustHealthBasedOnDifficulty.h"

#include <cmath>

#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(AdjustHealthBasedOnDifficulty, Behaviour) {}

void AdjustHealthBasedOnDifficulty::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("healthMultiplerAtDifficultyOne", healthMultiplerAtDifficultyOne);
  v.Field("healthMultiplerAtDifficultyTwo", healthMultiplerAtDifficultyTwo);
}

void AdjustHealthBasedOnDifficulty::Start() {
  const int d = PlayerPromotion::difficultyLevel;
  // Any other level, 3 and above included, keeps the health as authored.
  if (d != 1 && d != 2) return;
  Health* health = GetComponent<Health>();
  if (!health) return;
  const float m = d == 1 ? healthMultiplerAtDifficultyOne : healthMultiplerAtDifficultyTwo;
  // Halves go to the even neighbour under the default rounding mode.
  const float raised = std::nearbyint(health->maxHealth * m);
  // At level 2, a maximum of 100 becomes 160.
  health->maxHealth = raised;
  health->SetCurrentHealth(raised);
}
