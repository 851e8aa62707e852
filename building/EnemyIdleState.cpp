#include "building/EnemyIdleState.h"

#include "building/EnemyAI.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

void EnemyIdleState::Start(EnemyAI&) { timer = 0.0f; }

void EnemyIdleState::Update(EnemyAI& ai) {
  timer += Time::deltaTime();
  if (timer < 0.6f) return;
  if (ai.TargetUnit()) {
    ai.TransitionToAgressiveState();
    return;
  }
  // Looks again 0.1 to 1.1 s later, so idle enemies do not all look in the same frame.
  timer -= Random::value() + 0.1f;
}
