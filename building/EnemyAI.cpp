#include "building/EnemyAI.h"

#include "engine/math/Random.h"

CO_REGISTER(EnemyAI, Behaviour) {}

void EnemyAI::GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                       bool& facingUp, bool& facingDown) {
  up = down = left = right = primary = melee = jump = facingUp = facingDown = false;
}

void EnemyAI::Panic() { _panicDelay = 0.1f + Random::value() * 0.5f; }
