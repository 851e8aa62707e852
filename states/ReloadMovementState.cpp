/*
 * When the animation acts, walks the move list in a circle from the player's next move, giving one
 * round to each move that is short, until the refills or the step budget run out. Then it sets the
 * upgrade count on the player's combo counter and throws sparks between the hands. Without a
 * player number, a filled list or a next index it stops before all of that.
 */
#include "states/ReloadMovementState.h"

#include <string>

#include "character/CharacterMovement.h"
#include "character/UnitManager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "mathlib/MathUtils.h"
#include "presentation/EffectsController.h"
#include "progression/MoveListObject.h"
#include "states/HeroMoves.h"

CO_REGISTER(ReloadMovementState, SlowMovementMovementState) {}

void ReloadMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("reloadForMovesCount", reloadForMovesCount);
  v.Field("upgradeForMovesCount", upgradeForMovesCount);
}

void ReloadMovementState::PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                                        AnimationMessageData* data) {
  SlowMovementMovementState::PerformAction(character, physics, actionCount, data);
  const std::optional<int> p = HeroMovePlayerNumber(character, *this);
  MoveListObject* list = character.MoveList();
  if (!p || !list || list->MovesCount() < 1) return;
  const UnitManager* units = UnitManager::Instance();
  const std::optional<int> next = units ? units->GetMoveIndex(*p) : std::nullopt;
  if (!next) return;
  const int n = list->MovesCount();
  // Bounds the walk when no move needs ammunition: visiting another move costs 2, the reload
  // itself 1. With 4 full moves and 1 refill, 8 runs 6, 4, 2, 1, -1 and the loop ends.
  int budget = n * (reloadForMovesCount + 1);
  int m = *next;
  const int current = m - 1;
  while (budget >= 1 && reloadForMovesCount >= 1) {
    // Both are wrapped because m grows past the list's end and current is -1 when the next index
    // is 0.
    if (MathUtils::WrapIndex(m, n) == MathUtils::WrapIndex(current, n)) {
      Debug::LogDebug("Try to reload itself " + std::to_string(m) + " currentMoveIndex " + std::to_string(current));
      budget -= 1;
    } else {
      MoveObject& e = list->moves[static_cast<size_t>(MathUtils::WrapIndex(m, n))];
      if (e.currentAmmo < e.maxAmmo) {
        e.ReloadOneAmmo();
        reloadForMovesCount -= 1;
        if (reloadForMovesCount == 0) break;
      }
      budget -= 2;
    }
    m += 1;
  }
  if (auto* combos = ComboManager::Instance(); combos && upgradeForMovesCount >= 1)
    if (ComboCounter* c = combos->Counter(*p)) c->SetUpgradedAmmoFor(upgradeForMovesCount);
  Transform* l = character.LeftHandEnd();
  Transform* r = character.RightHandEnd();
  if (l && r)
    if (auto* effects = EffectsController::Instance())
      effects->MakeYellowSparks((l->position() + r->position()) * 0.5f, Vector3::up * 2.0f, 3.0f, 8, 1.0f);
}
