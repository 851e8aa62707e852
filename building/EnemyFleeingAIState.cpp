/*
 * Update counts down the time left and points the direction away from the target; GetInput presses
 * the matching buttons. When time runs out, the target and the fleeing sound are dropped and the
 * idle state takes over.
 */
#include "building/EnemyFleeingAIState.h"

#include <cmath>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/time/Time.h"

void EnemyFleeingAIState::Update(EnemyAI& ai) {
  // The default time is infinity, which stays infinite after any subtraction, so such a flight
  // does not expire by itself.
  time -= Time::deltaTime();
  if (time <= 0.0f) {
    ai.ClearEnemyTarget();
    ai.StopFleeingSound();
    ai.TransitionToIdleState();
  }
  if (!ai.TargetUnit()) {
    // No re-targeting for 20 s: the enemy that stopped fleeing keeps the hero.
    const UnitManager* units = UnitManager::Instance();
    if (Unit* hero = units ? units->GetHero() : nullptr) ai.SetTargetAndThinkCounter(hero, -19.6f);
    return;
  }
  const Unit* own = ai.OwnUnit();
  if (!own) return;
  const float dx = ai.TargetUnit()->Position().x - own->Position().x;
  const float dy = ai.TargetUnit()->Position().y - own->Position().y;
  if (std::fabs(dy) < 3.0f) {
    // The signs are the reverse of a chase: a target at dx = -2 gives 1, so the enemy runs right.
    // Within 0.2 it stands.
    direction.x = dx < -0.2f ? 1.0f : dx > 0.2f ? -1.0f : 0.0f;
    return;
  }
  if (ai.ChaseOffEdge(direction, dx, dy)) return;
  // Keeps walking away when already facing away.
  const CharacterMovement* m = ai.Movement();
  const int facing = m ? m->FacingDirection() : 1;
  if (dx < -0.5f && facing > 0) direction.x = 1.0f;
  else if (dx > 0.5f && facing < 0) direction.x = -1.0f;
}

void EnemyFleeingAIState::GetInput(EnemyAI& ai, bool&, bool&, bool& left, bool& right, bool&, bool&, bool& jump, bool&,
                                   bool&) {
  CharacterMovement* m = ai.Movement();
  if (!ai.TargetUnit()) return;
  if (m && m->IsClimbingLadder()) {
    m->ExitState();
    return;
  }
  left = direction.x < -0.1f;
  // Directions between -0.1 and 0.1 press neither side.
  right = !left && direction.x > 0.1f;
  jump = direction.y > 0.3f;
}
