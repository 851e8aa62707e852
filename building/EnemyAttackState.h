#pragma once
#include "building/EnemyAIState.h"

// Turns to the target and presses attack once, then after the AI's attack delay goes back on the
// approach.
class EnemyAttackState : public EnemyAIState {
 public:
  void Start(EnemyAI& ai) override;
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI&) override {}
  void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                bool& facingUp, bool& facingDown) override;
  bool HasPunched() const { return hasPunched; }

 private:
  bool hasPunched = false;
  float timer = 0.0f;
};
