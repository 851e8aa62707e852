#pragma once
#include "building/EnemyAIState.h"
#include "engine/math/Vector3.h"

// Runs straight at the target without paths or ladders: drops off edges toward a target below and
// attacks once within reach on the same level.
class EnemyChargerAIState : public EnemyAIState {
 public:
  void Start(EnemyAI&) override {}
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI&) override {}
  void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                bool& facingUp, bool& facingDown) override;
  Vector3 Direction() const { return direction; }

 private:
  bool hasReachedPlayer = false;
  Vector3 direction;
};
