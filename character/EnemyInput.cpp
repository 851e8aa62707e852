#include "character/EnemyInput.h"

#include "building/EnemyAI.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(EnemyInput, CharacterInput) { t.SetExecutionOrder(-100); }

void EnemyInput::Awake() { _ai = Ref<EnemyAI>(GetComponent<EnemyAI>()); }

// A template may list the AI after the input; by the first frame every component is there.
void EnemyInput::Start() {
  if (!_ai) _ai = Ref<EnemyAI>(GetComponent<EnemyAI>());
}

void EnemyInput::Update() {
  CharacterInput::Update();
  if (EnemyAI* ai = _ai.get()) ai->GetInput(up, down, left, right, primary, melee, jump, facingUp, facingDown);
}
