#pragma once
#include "building/EnemyAIState.h"

// Stands still and looks for a target now and then; with one it turns aggressive.
class EnemyIdleState : public EnemyAIState {
 public:
  void Start(EnemyAI& ai) override;
  void Update(EnemyAI& ai) override;
  void Exit(EnemyAI&) override {}
  void GetInput(EnemyAI&, bool&, bool&, bool&, bool&, bool&, bool&, bool&, bool&, bool&) override {}

 private:
  float timer = 0.0f;
};
