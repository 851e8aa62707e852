#pragma once
#include "building/EnemyAIState.h"

// Seated at a desk, typing (left and right presses the seated state reads as keystrokes) until it
// notices the hero and gets up.
class EnemyWorkingState : public EnemyAIState {
 public:
  void Start(EnemyAI& ai) override;
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI&) override {}
  void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                bool& facingUp, bool& facingDown) override;

 private:
  bool Notices(EnemyAI& ai) const;

  bool _primaryOneFrame = false;
  float _transitionDelay = 0.0f;
  float _leftPressTime = 0.0f;
  float _rightPressTime = 0.0f;
  float _workingCounter = 0.0f;
  int _workCount = 0;
  float timer = 0.0f;
};
