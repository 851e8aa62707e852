#pragma once
#include "character/CharacterInput.h"
#include "engine/base/Ref.h"

class EnemyAI;

// An enemy's or worker's input: once per frame the character's AI writes its decisions straight
// into the flags. `secondary` and `submit` are never set. Without an AI the flags stay as they are.
class EnemyInput : public CharacterInput {
  CO_OBJECT(EnemyInput, CharacterInput)
 public:
  void Update() override;
  EnemyAI* AI() const { return _ai.get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Ref<EnemyAI> _ai;
};
