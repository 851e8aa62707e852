#pragma once
#include <vector>

#include "character/CharacterJoint.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Behaviour.h"

class Animator;
class CapsuleCollider;
class Collider;
class FaceTarget;
class FollowAnimationFacing;
class HoldUpright;
class LegCorrection;
class MaintainHeight;
class Rigidbody;
class Routine;
class ShiftJointPivot;

// The fighter's body as a whole, on the character's root object. At creation it catalogues every
// joint with its authored drive and body region, sorts the colliders by region, finds the balance
// components and parks the animated skeleton out of sight. Every physics step it rewrites each joint
// drive as the authored drive times the strength multipliers; states and animation events change
// the multipliers, never the joints.
class CharacterPhysics : public Behaviour {
  CO_OBJECT(CharacterPhysics, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // The animator of the hidden skeleton; states play animations on it.
  Animator* GetAnimator() const { return animator.get(); }
  // Every body of the character.
  const std::vector<Ref<Rigidbody>>& Rigidbodies() const { return rigidbodies; }
  MaintainHeight* GetMaintainHeight() const { return _maintainHeight.get(); }
  float MaintainHeightHeight() const { return _maintainHeightHeight; }

  bool IsFrozen() const { return _isFrozen; }
  bool IsKnockedOut() const { return knockedOutTime > 0; }
  bool IsStaggered() const { return drunkDipTime > 0; }

  // Multipliers and strength; they take effect at the next physics step.
  float StrengthM() const { return strengthM; }
  float ArmsStrengthM() const { return armsStrengthM; }
  float LegsStrengthM() const { return legsStrengthM; }
  float SpineStrengthM() const { return spineStrengthM; }
  float HeadStrengthM() const { return headStrengthM; }
  float ExtraStrengthM() const { return extraStrengthM; }
  void SetStrength(float m) { strengthM = m; }
  void SetDrunkStrength(float m) { drunkStrengthM = m; }
  void SetLegJointForces(float m) { legsStrengthM = m; }
  // The leg that leg correction swings through a step goes slack meanwhile; 1 and 1 when none.
  void SetSteppingLegForces(float leftM, float rightM) {
    _leftStepM = leftM;
    _rightStepM = rightM;
  }
  void SetArmsJointForces(float m) { armsStrengthM = m; }
  void SetSpineJointForces(float m) { spineStrengthM = m; }
  void SetHeadJointForces(float m) { headStrengthM = m; }
  void SetExtraStrength(float extra) { extraStrengthM = extra; }
  // Scales the stored spring of every head joint, so it lasts through every later rescale.
  void ReduceHeadJointForcesPermanently(float m);
  void SetSpineDrag(float drag);
  // Callers exist; the body has no such setting, so these change nothing.
  void SetHoldUprightForce(float /*force*/) {}
  void SetFacingForceM(float /*m*/) {}
  void SetCollider(bool /*on*/) {}

  // Balance components; each does nothing when the character has no such component.
  void SetLegCorrection(bool on);
  void SetLegCorrection(bool on, float xPos);
  void SetLegCorrectionUpward(bool on);
  void SetLegCorrectionShift(float shift);
  void SetFacingSimpleFlip(bool on);
  bool SnapFacingDirection();
  void SetMaintainHeightOffset(float offset);
  void SetMaintainHeightOffset();
  void SetExtraMaintainHeightHeight(float extra);
  void SetMaintainHeightComponents(bool on);
  void ShiftJointPivots(bool shiftToAlternatePose);

  // Colliders, bodies and motion.
  void SetJointColliders(bool on);
  void SetArmColliders(bool on);
  void SetLeftArmColliders(bool on);
  void SetRightArmColliders(bool on);
  void FreezeBodies();
  void UnfreezeJoints();
  void SlowMovement(float m);
  void AddForce(Vector3 force, ForceMode forceMode);
  void ResetForce();
  void SetFeetToLowFriction(float time);
  // Moves the whole body by teleportDiff.
  void TeleportPosition(Vector3 teleportDiff, bool stopMotion);
  // Moves the whole body so the torso ends at this depth (z).
  void TeleportPosition(float depth, bool stopMotion);
  // Turns the whole body about the torso so the torso takes `rotation`, moves the torso's centre of
  // mass to `position` and snaps every joint to its bone.
  void TeleportToPosition(Quaternion rotation, Vector3 position, bool stopMotion);

  // The catalogue, for the driver, the tests and tools.
  const std::vector<CharacterJoint>& CharacterJoints() const { return _characterJoints; }
  Rigidbody* Torso() const;
  HoldUpright* GetHoldUpright() const { return _holdUpright.get(); }
  LegCorrection* GetLegCorrection() const { return _legCorrection.get(); }
  FollowAnimationFacing* GetFollowAnimationFacing() const { return _facingAnimation.get(); }
  const std::vector<Ref<Collider>>& LegColliders() const { return _legColliders; }
  const std::vector<Ref<Collider>>& ArmColliders() const { return _armColliders; }
  const std::vector<Ref<Collider>>& LeftArmColliders() const { return _leftArmColliders; }
  const std::vector<Ref<Collider>>& RightArmColliders() const { return _rightArmColliders; }
  const std::vector<Ref<Collider>>& AllJointColliders() const { return _allJointColliders; }
  PhysicMaterial* LowFrictionMaterial() { return &_lowFrictionMaterial; }
  PhysicMaterial* RegularFrictionMaterial() const { return _regularFrictionMaterial.get(); }

  // The drive multiplier a joint gets from the present multipliers.
  float StrengthFor(const CharacterJoint& j) const;

  // Engine hooks.
 public:
  void Awake() override;
  void FixedUpdate() override;

 private:
  // A teleported body's leg correction holds it at its new spot, not the one it left.
  void ReanchorLegCorrection();
  // The animator of the hidden skeleton; states play animations on it.
  Ref<Animator> animator;
  float strengthM = 1.0f;
  float armsStrengthM = 1.0f;
  float legsStrengthM = 1.0f;
  float spineStrengthM = 1.0f;
  float headStrengthM = 1.0f;
  float drunkStrengthM = 1.0f;
  // Added to strengthM; written by body resizing.
  float extraStrengthM = 0.0f;
  float _leftStepM = 1.0f, _rightStepM = 1.0f;
  // Seconds; nothing changes them yet, so the character is never knocked out or staggered.
  float knockedOutTime = 0.0f;
  float drunkDipTime = 0.0f;
  // Every body of the character.
  std::vector<Ref<Rigidbody>> rigidbodies;
  // The torso's height spring and the heights it is set from.
  Ref<MaintainHeight> _maintainHeight;
  float _maintainHeightHeight = 1.0f;
  float _extraMaintainHeightHeight = 0.0f;
  float _currentMaintainHeightOffset = 0.0f;
  bool _isFrozen = false;

  Routine SetFeetToLowFrictionRoutine(float time);
  // Moves every body by `move` about the torso, turned by `turn` (the holder procedure).
  void MoveBodies(Quaternion turn, Vector3 move, bool stopMotion);
  static void SetCollidersEnabled(const std::vector<Ref<Collider>>& colliders, bool on);

  std::vector<CharacterJoint> _characterJoints;
  std::vector<Ref<Collider>> _armColliders, _leftArmColliders, _rightArmColliders, _legColliders, _allJointColliders;
  std::vector<Ref<Rigidbody>> _rigidbodies;
  std::vector<Ref<Rigidbody>> _canFreezeRigidbodies;
  std::vector<Ref<CapsuleCollider>> _colliderFull;
  Ref<HoldUpright> _holdUpright;
  float _holdUprightForce = 10.0f;
  Ref<FaceTarget> _faceTarget;
  Ref<FollowAnimationFacing> _facingAnimation;
  float _faceTargetForce = 10.0f;
  float _faceAnimationForce = 10.0f;
  std::vector<Ref<ShiftJointPivot>> _shiftPivots;
  Ref<LegCorrection> _legCorrection;
  // Authored in the template: the feet's slippery surface.
  PhysicMaterial _lowFrictionMaterial{"LowFriction"};
  Ref<PhysicMaterial> _regularFrictionMaterial;
};
