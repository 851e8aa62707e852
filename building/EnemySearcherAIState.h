#pragma once
#include "building/EnemyAIState.h"
#include "engine/math/Vector3.h"

// Follows the path to the target waypoint by waypoint, ladders included, and attacks once in range.
class EnemySearcherAIState : public EnemyAIState {
 public:
  void Start(EnemyAI& ai) override;
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI& ai) override;
  void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                bool& facingUp, bool& facingDown) override;
  Vector3 Direction() const { return direction; }

 private:
  bool hasReachedPlayer = false;
  Vector3 direction;
};
