#pragma once
#include <string>
#include <vector>

#include "states/CharacterMovementState.h"

class Collider;
class ConfigurableJoint;

// Seated at a desk on a rolling chair: the torso is tied to the seat by a spring joint, the chair
// rolls in to the desk, the hands type, a sleeper shows Z's, and an attack press gets up.
class SitOnChairMovementState : public CharacterMovementState {
  CO_OBJECT(SitOnChairMovementState, CharacterMovementState)
 public:
  std::string exitStateName;
  bool teleportToSitting = false;
  bool isSleeping = false;

  std::vector<Ref<Collider>> characterColliders;
  std::vector<Ref<Collider>> tableColliders;
  bool isRight = false;
  bool isLeft = false;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void SetChair(CharacterMovement& character, OfficeChair* chair) override;
  void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                     AnimationMessageData* data) override;
  bool IsWorking() override { return true; }

  // How far the sit-down has got (3: seated), whether the get-up has begun, and how long the left
  // hand has been down on the keyboard.
  int SittingActionCount() const { return _sittingActionCount; }
  bool IsExiting() const { return _isExiting; }
  float LeftDownTime() const { return _leftDownTime; }

 private:
  int _sittingActionCount = 0;
  Ref<OfficeChair> _chair;
  Ref<ConfigurableJoint> _chairJoint;
  float _exitTime = 0.0f;
  bool _isExiting = false;
  bool _ignoredTable = false;
  float _leftDownTime = 0.0f;
  float _rightDownTime = 0.0f;
  bool _hasTeleported = false;
  float _sleepingCounter = 0.0f;
  void IgnoreTable(bool ignore);
  void FaceAlongChair(CharacterMovement& character) const;
  void Type(CharacterMovement& character, CharacterInput& input, float dt);
};
