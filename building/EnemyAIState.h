#pragma once

class EnemyAI;

// One state of an enemy's brain: a plain object made new at each transition and dropped when the
// next one takes over. It decides the buttons; the AI copies them into the character's input.
class EnemyAIState {
 public:
  virtual ~EnemyAIState() = default;
  virtual void Start(EnemyAI& ai) = 0;
  virtual void Update(EnemyAI& ai) = 0;
  virtual void Exit(EnemyAI& ai) = 0;
  virtual void GetInput(EnemyAI& ai, bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee,
                        bool& jump, bool& facingUp, bool& facingDown) = 0;
};
