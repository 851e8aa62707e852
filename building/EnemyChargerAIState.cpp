/*
 * Update turns the target's offset into a direction or a change of state, and GetInput later turns
 * that stored direction into buttons. A height gap under 3 counts as the same level; beyond it the
 * AI's edge and turning helpers take over the steering.
 */
#include "building/EnemyChargerAIState.h"

#include <cmath>

#include "building/EnemyAI.h"
#include "building/EnemyAttackState.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"

void EnemyChargerAIState::Update(EnemyAI& ai) {
  const Unit* target = ai.TargetUnit();
  const Unit* own = ai.OwnUnit();
  const CharacterMovement* targetMovement = target ? target->Movement() : nullptr;
  if (!target || !own || !targetMovement || !targetMovement->Torso()) {
    ai.TransitionToIdleState();
    return;
  }
  const Vector3 d = target->Position() - own->Position();
  if (std::fabs(d.y) < 3.0f) {
    // Within 0.5 sideways the direction is 0, so an offset of 0.3 presses nothing while -2 gives
    // -1 and runs left.
    direction.x = d.x < -0.5f ? -1.0f : d.x > 0.5f ? 1.0f : 0.0f;
    if (Vector3(d.x, 0.0f, d.z).magnitude() < ai.AttackRange()) {
      hasReachedPlayer = true;
      ai.TransitionToState(std::make_unique<EnemyAttackState>());
    }
    return;
  }
  if (ai.ChaseOffEdge(direction, d.x, d.y)) return;
  ai.TurnTowardTarget(direction, d.x);
}

void EnemyChargerAIState::GetInput(EnemyAI& ai, bool&, bool&, bool& left, bool& right, bool&, bool&, bool& jump, bool&,
                                   bool&) {
  const Unit* own = ai.OwnUnit();
  CharacterMovement* m = ai.Movement();
  if (!ai.TargetUnit() || !own) return;
  if (m && m->IsClimbingLadder()) {
    // A charger does not climb: it lets go of a ladder it got onto.
    m->ExitState();
    return;
  }
  const float x = own->Position().x;
  // Each limit blocks only the outward button, so an enemy past the left limit can still walk back
  // right.
  if (direction.x < -0.1f && x > ai.MinXPosition()) left = true;
  else if (direction.x > 0.1f && x < ai.MaxXPosition()) right = true;
  jump = direction.y > 0.3f;
}
