#pragma once
#include "building/IUsable.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class GameObject;

// A pickup used once through a movement trigger: plays a move on the user and adds moves to the
// user's list.
class BonusUsable : public Behaviour, public IUsable {
  CO_OBJECT(BonusUsable, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

  void Use(CharacterMovement* character) override;
  bool CanUse() override;

 private:
  Ref<CharacterMovementState> _playMovementState;
  Ref<CharacterMovementState> _addMovementState;
  Ref<CharacterMovementState> _addTemporaryMovementState;
  float _delay = 0.25f;
  Ref<GameObject> _activateAfterDelay;
  Ref<GameObject> _deactivateObject;
};
