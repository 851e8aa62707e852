#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

class CharacterMovement;
class CharacterMovementState;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
class Transform;

// Brings a boss knocked off screen back: flies in under the top edge with the boss hanging from its
// railing, lets it drop into the fight and flies away.
class BossHelicopter : public SingletonBehaviour<BossHelicopter> {
  CO_OBJECT(BossHelicopter, SingletonBehaviour<BossHelicopter>)
 public:
  void Fields(FieldVisitor& v) override;

  void TeleportToHelicopter(CharacterMovement* _transportingCharacter);
  Routine HelpCharacterDropOffHelicopter(Ref<CharacterMovement> _transportingCharacter);
  ConfigurableJoint* CreateJoint(Rigidbody* armBody, Rigidbody* railingBody);

  bool IsDescending() const { return _descending; }
  bool IsAscending() const { return _asscending; }
  float TargetHeight() const { return _targetHeight; }
  bool IsCarrying() const { return static_cast<bool>(_rightArmJoint); }

  void Awake() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  Ref<Transform> _railing;
  Ref<CharacterMovementState> _clingToState;
  Ref<Rigidbody> _railingGripLeft;
  Ref<Rigidbody> _railingGripRight;
  Ref<ConfigurableJoint> _leftArmJoint;
  Ref<ConfigurableJoint> _rightArmJoint;
  Ref<GameObject> _helicopterHolder;
  float _targetHeight = 0.0f;
  bool _descending = false;
  bool _asscending = false;
  RoutineHandle _dropOffRoutine;
};
