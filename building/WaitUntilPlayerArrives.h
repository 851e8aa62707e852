#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class EnemyAI;
class Unit;

// Keeps an enemy's AI and driver off until the hero reaches the enemy's floor plus `offsetFloor`,
// then switches them on and itself off.
class WaitUntilPlayerArrives : public Behaviour {
  CO_OBJECT(WaitUntilPlayerArrives, Behaviour)
 public:
  int offsetFloor = 0;

  void Fields(FieldVisitor& v) override;
  // True once the wait is over (the component is off), or while the AI runs anyway.
  bool WaitIsOver() const;

  void Start() override;
  void Update() override;

 private:
  Ref<EnemyAI> _ai;
  Ref<Unit> _unit;
  bool _hasDisbled = false;
  Ref<CharacterMovement> _movement;
};
