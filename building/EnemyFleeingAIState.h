#pragma once
#include <limits>

#include "building/EnemyAIState.h"
#include "engine/math/Vector3.h"

// Runs away from the target along its floor, for `time` seconds or without limit; afterwards the
// enemy stands with the hero as its target and turns aggressive a moment later.
class EnemyFleeingAIState : public EnemyAIState {
 public:
  void Start(EnemyAI&) override {}
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI&) override {}
  void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                bool& facingUp, bool& facingDown) override;
  Vector3 Direction() const { return direction; }

  float time = std::numeric_limits<float>::infinity();

 private:
  bool hasReachedPlayer = false;
  Vector3 direction;
};
