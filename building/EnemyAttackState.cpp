/*
 * GetInput holds a direction button until the character faces the target, then sends the one
 * attack press. Update counts the delay on its own, so the state ends on time even when no press
 * was made.
 */
#include "building/EnemyAttackState.h"

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/time/Time.h"

void EnemyAttackState::Start(EnemyAI& ai) {
  timer = 0.0f;
  hasPunched = false;
  ai.CancelPathUpdates();
}

void EnemyAttackState::Update(EnemyAI& ai) {
  timer += Time::deltaTime();
  if (timer > ai.AttackDelay()) ai.TransitionToAgressiveState();
}

void EnemyAttackState::GetInput(EnemyAI& ai, bool&, bool&, bool& left, bool& right, bool& primary, bool&, bool&, bool&,
                                bool&) {
  const Unit* target = ai.TargetUnit();
  const Unit* own = ai.OwnUnit();
  const CharacterMovement* m = ai.Movement();
  // After the press, hasPunched makes later calls leave the buttons untouched, which limits each
  // stay to one attack.
  if (!target || !own || !m || hasPunched) return;
  const float dx = target->Position().x - own->Position().x;
  const int towards = dx >= 0.0f ? 1 : -1;
  if (towards != m->FacingDirection()) {
    // Pressing toward the target turns the character first.
    right = dx > 0.0f;
    left = !right;
    return;
  }
  primary = true;
  hasPunched = true;
}
