/*
 * Start and Exit bracket the path updates, so paths are requested only while this state is active.
 * Update picks the current waypoint, stores the direction to it and moves the index on once it is
 * reached; GetInput presses buttons from that direction. The index lives in the AI, not in this
 * state.
 */
#include "building/EnemySearcherAIState.h"

#include <cmath>

#include "building/EnemyAI.h"
#include "building/EnemyAttackState.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"

void EnemySearcherAIState::Start(EnemyAI& ai) { ai.StartPathUpdates(); }

void EnemySearcherAIState::Exit(EnemyAI& ai) { ai.CancelPathUpdates(); }

void EnemySearcherAIState::Update(EnemyAI& ai) {
  const std::vector<Vector3>& path = ai.Path();
  const Unit* own = ai.OwnUnit();
  // Without a usable path the last direction is kept, and GetInput goes on pressing for it.
  if (path.empty() || ai.currentWayPoint < 0 || !own) return;
  if (ai.IsTargetInAttackRange()) {
    hasReachedPlayer = true;
    ai.TransitionToState(std::make_unique<EnemyAttackState>());
    ai.currentWayPoint = 0;
  } else if (ai.currentWayPoint < static_cast<int>(path.size())) {
    hasReachedPlayer = false;
  } else {
    // Off the end: the same path again from its start until a new one comes.
    ai.currentWayPoint = 0;
  }
  Vector3 w = path[static_cast<size_t>(ai.currentWayPoint)];
  // Depth is dropped on both points, or a difference in z would count towards the distance.
  w.z = 0.0f;
  Vector3 p = own->Position();
  p.z = 0.0f;
  // The waypoint seen from a little below the torso.
  const Vector3 d = w - (p - Vector3(0.0f, 0.3f, 0.0f));
  direction = d.normalized();
  const CharacterMovement* m = ai.Movement();
  bool reached = false;
  if (m && m->IsClimbingLadder()) {
    // On a ladder the direction is purely vertical, so a waypoint slightly to the side cannot pull
    // the enemy off.
    direction = direction.y < 0.0f ? Vector3(0.0f, -1.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    reached = d.magnitude() < ai.nextWayPointDistance;
  } else {
    // Off a ladder a height gap under 2.5 is accepted once x is close enough; on a ladder the full
    // distance must be short, so the climb is not cut off early.
    reached =
        (std::fabs(d.x) < ai.nextWayPointDistance && std::fabs(d.y) < 2.5f) || d.magnitude() < ai.nextWayPointDistance;
  }
  // The index may now equal the path's size; the next Update wraps it to 0 before reading the
  // path.
  if (reached) ai.currentWayPoint += 1;
}

void EnemySearcherAIState::GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool&, bool&, bool&,
                                    bool&, bool&) {
  const Unit* own = ai.OwnUnit();
  if (!ai.TargetUnit() || !own) return;
  const CharacterMovement* m = ai.Movement();
  if (m && m->IsClimbingLadder()) {
    if (direction.y < -0.2f) down = true;
    if (direction.y > 0.4f) up = true;
    else if (direction.x < -0.4f) left = true;
    else if (direction.x > 0.4f) right = true;
    return;
  }
  const float x = own->Position().x;
  if (direction.x < -0.1f && x > ai.MinXPosition()) left = true;
  else if (direction.x > 0.1f && x < ai.MaxXPosition()) right = true;
  if (direction.y < -0.5f) down = true;
  if (direction.y > 0.5f) up = true;
}
