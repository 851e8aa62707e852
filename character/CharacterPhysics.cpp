/*
 * Awake builds flat lists of bodies, joints, colliders and balance components from the object's
 * children, and the other methods work on those lists, so they have nothing to act on until it has
 * run. Strength setters only store multipliers; FixedUpdate combines them through StrengthFor and
 * writes the result to the joints. Height, facing and leg correction calls are passed to their
 * components, while freezing, drag, velocity and friction act on bodies and colliders at once.
 * References are tested before use in those calls, so a component or body that is gone is passed
 * over.
 */
#include "character/CharacterPhysics.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "character/FaceTarget.h"
#include "character/FollowAnimation.h"
#include "character/FollowAnimationFacing.h"
#include "character/HoldUpright.h"
#include "character/LegCorrection.h"
#include "character/MaintainHeight.h"
#include "character/ShiftJointPivot.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"

CO_REGISTER(CharacterPhysics, Behaviour) {}

namespace {
// Where the hidden skeleton plays: below and far behind the play plane.
constexpr float kParkedY = -10.0f;
constexpr float kParkedZ = -100.0f;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
// A case-sensitive substring test, so names must go through Lower first. "LeftForearm" becomes
// "leftforearm", which contains both "left" and "arm".
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

template <class T>
void Append(std::vector<Ref<T>>& to, const std::vector<T*>& from) {
  for (T* t : from) to.emplace_back(t);
}
}  // namespace

// Runtime state such as extraStrengthM and the step multipliers is not listed here. The range of
// zero and up belongs to these fields; the setters store whatever they are given.
void CharacterPhysics::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("animator", animator);
  v.Field("strengthM", strengthM, NumberRange::AtLeast(0));
  v.Field("armsStrengthM", armsStrengthM, NumberRange::AtLeast(0));
  v.Field("legsStrengthM", legsStrengthM, NumberRange::AtLeast(0));
  v.Field("spineStrengthM", spineStrengthM, NumberRange::AtLeast(0));
  v.Field("headStrengthM", headStrengthM, NumberRange::AtLeast(0));
  v.Field("drunkStrengthM", drunkStrengthM, NumberRange::AtLeast(0));
  v.Field("_lowFrictionMaterial", _lowFrictionMaterial);
}

// The lists are appended to and never cleared, so this must run once per character. The order
// matters: regions are read from the joint catalogue, and the friction material from the finished
// leg list.
void CharacterPhysics::Awake() {
  GameObject* root = gameObject();
  // 1, 2: the bodies, and those that may be frozen (not kinematic now).
  Append(_rigidbodies, root->GetComponentsInChildren<Rigidbody>(true));
  Append(_colliderFull, root->GetComponentsInChildren<CapsuleCollider>(true));
  for (const Ref<Rigidbody>& rb : _rigidbodies)
    if (!rb->isKinematic()) _canFreezeRigidbodies.push_back(rb);

  // 3: the joint catalogue; a joint tagged "Ignore" keeps its authored drive for ever.
  for (ConfigurableJoint* j : root->GetComponentsInChildren<ConfigurableJoint>(true)) {
    if (j->gameObject()->CompareTag("Ignore")) continue;
    CharacterJoint r;
    r.joint = j;
    r.rigidbody = j->GetComponent<Rigidbody>();
    // The X drive alone is kept as the authored one; FixedUpdate writes it to the YZ axes as well,
    // replacing whatever was set there.
    r.drive = j->angularXDrive;
    // previousJoint stays empty for a joint with no connected body, or whose connected body
    // carries no joint, so it marks the start of a chain.
    if (Rigidbody* connected = j->connectedBody()) r.previousJoint = connected->GetComponent<ConfigurableJoint>();
    const std::string name = Lower(j->gameObject()->name());
    // The region flags come from the object's name alone and may overlap. Renaming an object can
    // therefore change its strength, its collider lists and its share of drunkenness.
    r.isArm = Has(name, "arm") || Has(name, "shoulder");
    r.isLeg = Has(name, "leg") || Has(name, "foot") || Has(name, "thigh");
    r.isLeft = Has(name, "left");
    r.isRight = Has(name, "right");
    r.isSpine = Has(name, "spine");
    r.isHead = Has(name, "head");
    _characterJoints.push_back(std::move(r));
  }
  // 4: a parent's next joint is the last of its children in list order.
  for (const CharacterJoint& r : _characterJoints) {
    if (!r.previousJoint) continue;
    for (CharacterJoint& q : _characterJoints)
      if (q.joint == r.previousJoint) q.nextJoint = r.joint;
  }
  // 5: colliders by region; a collider is listed once for every catalogued joint above it.
  for (const CharacterJoint& r : _characterJoints) {
    const std::vector<Collider*> c = r.joint->gameObject()->GetComponentsInChildren<Collider>(true);
    if (r.isArm) {
      Append(_armColliders, c);
      if (r.isLeft) Append(_leftArmColliders, c);
      if (r.isRight) Append(_rightArmColliders, c);
    }
    // Outside the region tests, so this list also holds head, spine and unclassified joints'
    // colliders.
    Append(_allJointColliders, c);
    if (r.isLeg) Append(_legColliders, c);
  }
  // 6: the balance components.
  _holdUpright = root->GetComponentInChildren<HoldUpright>(true);
  _faceTarget = root->GetComponentInChildren<FaceTarget>(true);
  _maintainHeight = root->GetComponentInChildren<MaintainHeight>(true);
  Append(_shiftPivots, root->GetComponentsInChildren<ShiftJointPivot>(true));
  _legCorrection = root->GetComponentInChildren<LegCorrection>(true);
  _facingAnimation = root->GetComponentInChildren<FollowAnimationFacing>(true);
  if (FaceTarget* f = _faceTarget.get()) _faceTargetForce = f->Force();
  if (FollowAnimationFacing* f = _facingAnimation.get()) _faceAnimationForce = f->Force();
  // The template must carry these; without them the character cannot stand.
  if (!_holdUpright || !_maintainHeight) {
    Debug::LogError("character body without HoldUpright or MaintainHeight: " + root->name(), this);
  } else {
    // Read once as the base values. If either component is absent, both keep their defaults from
    // the class.
    _holdUprightForce = _holdUpright->Force();
    _maintainHeightHeight = _maintainHeight->Height();
  }
  // 7: the skeleton plays out of sight; the joints read only its bones' local rotations.
  if (Animator* a = animator.get()) {
    const Vector3 here = transform()->position();
    a->transform()->SetPosition(Vector3(here.x, kParkedY, kParkedZ));
  }
  // 8, 9.
  if (_legColliders.empty()) Debug::LogError("character body without leg colliders: " + root->name(), this);
  else _regularFrictionMaterial = _legColliders.front()->sharedMaterial();
  // Copied only after _rigidbodies is filled; teleporting to a depth copies this list back over
  // _rigidbodies.
  rigidbodies = _rigidbodies;
}

// Each region contributes one factor and a joint outside it gets 1. For a left leg with strengthM
// 0.8, extraStrengthM 0.2, legsStrengthM 0.5 and _leftStepM 0.4, the result is (0.8 + 0.2) * 0.5 *
// 0.4 = 0.2.
float CharacterPhysics::StrengthFor(const CharacterJoint& j) const {
  const float a = j.isArm ? armsStrengthM : 1.0f;
  // Only leg joints use the step factor; a name with both sides counts as left.
  const float step = j.isLeft ? _leftStepM : j.isRight ? _rightStepM : 1.0f;
  const float l = j.isLeg ? legsStrengthM * step : 1.0f;
  const float s = j.isSpine ? spineStrengthM : 1.0f;
  // The legs never feel drunk; a joint both arm and spine feels it once.
  const float h = j.isHead ? headStrengthM * drunkStrengthM : (j.isArm || j.isSpine) ? drunkStrengthM : 1.0f;
  return (strengthM + extraStrengthM) * a * l * s * h;
}

void CharacterPhysics::FixedUpdate() {
  for (const CharacterJoint& r : _characterJoints) {
    ConfigurableJoint* j = r.joint.get();
    if (!j) continue;
    const float m = StrengthFor(r);
    // Scaling starts from a copy of the stored drive, so multipliers do not compound. A spring of
    // 1000 at 0.5 is 500 at every step, not 500 and then 250.
    JointDrive d = r.drive;
    d.positionSpring *= m;
    d.positionDamper *= m;
    d.maximumForce *= m;
    j->angularYZDrive = d;
    j->angularXDrive = d;
  }
}

// Damper and maximum force stay as they were. Calls compound, so 0.5 twice leaves a quarter of the
// spring, and no unscaled value is kept to return to.
void CharacterPhysics::ReduceHeadJointForcesPermanently(float m) {
  for (CharacterJoint& r : _characterJoints)
    if (r.isHead) r.drive.positionSpring *= m;
}

// Unlike the strengths, drag goes straight to the bodies and is not rewritten each step, so it
// holds until set again.
void CharacterPhysics::SetSpineDrag(float drag) {
  for (const CharacterJoint& r : _characterJoints)
    if (r.isSpine)
      if (Rigidbody* rb = r.rigidbody.get()) rb->SetDrag(drag);
}

void CharacterPhysics::SetLegCorrection(bool on) {
  if (LegCorrection* l = _legCorrection.get()) l->SetEnabled(on);
}

void CharacterPhysics::SetLegCorrection(bool on, float xPos) {
  LegCorrection* l = _legCorrection.get();
  if (!l) return;
  // Enabling first: it re-anchors every target, and then the torso's x is replaced.
  l->SetEnabled(on);
  l->SetTargetPos(xPos);
}

void CharacterPhysics::SetLegCorrectionUpward(bool on) {
  if (LegCorrection* l = _legCorrection.get()) l->SetStraightenUpward(on);
}

void CharacterPhysics::SetLegCorrectionShift(float shift) {
  if (LegCorrection* l = _legCorrection.get()) l->Shift(shift);
}

void CharacterPhysics::SetFacingSimpleFlip(bool on) {
  if (FollowAnimationFacing* f = _facingAnimation.get()) f->SetSimpleFlip(on);
}

// False also when the character has no facing component.
bool CharacterPhysics::SnapFacingDirection() {
  FollowAnimationFacing* f = _facingAnimation.get();
  return f && f->SnapFacing();
}

// The offset is remembered so that a later change of the extra height keeps it.
void CharacterPhysics::SetMaintainHeightOffset(float offset) {
  _currentMaintainHeightOffset = offset;
  SetMaintainHeightOffset();
}

void CharacterPhysics::SetMaintainHeightOffset() {
  if (MaintainHeight* m = _maintainHeight.get())
    m->SetHeight(_maintainHeightHeight + _extraMaintainHeightHeight + _currentMaintainHeightOffset);
}

// extra is a fraction of the base height, and each call replaces the last. With a base of 1.2, an
// extra of 0.5 adds 0.6; an offset of -0.2 then gives a height of 1.6.
void CharacterPhysics::SetExtraMaintainHeightHeight(float extra) {
  _extraMaintainHeightHeight = _maintainHeightHeight * extra;
  SetMaintainHeightOffset();
}

void CharacterPhysics::SetMaintainHeightComponents(bool on) {
  if (MaintainHeight* m = _maintainHeight.get()) m->SetEnabled(on);
}

void CharacterPhysics::ShiftJointPivots(bool shiftToAlternatePose) {
  for (const Ref<ShiftJointPivot>& p : _shiftPivots) {
    if (!p) continue;
    if (shiftToAlternatePose) p->ShiftToAlternatePivot();
    else p->ShiftToOriginalPivot();
  }
}

// A collider listed more than once just gets the same value again.
void CharacterPhysics::SetCollidersEnabled(const std::vector<Ref<Collider>>& colliders, bool on) {
  for (const Ref<Collider>& c : colliders)
    if (c) c->SetEnabled(on);
}
// This list includes the arm colliders, so the last call wins: enabling all joints after disabling
// the arms turns the arms back on.
void CharacterPhysics::SetJointColliders(bool on) { SetCollidersEnabled(_allJointColliders, on); }
void CharacterPhysics::SetArmColliders(bool on) { SetCollidersEnabled(_armColliders, on); }
void CharacterPhysics::SetLeftArmColliders(bool on) { SetCollidersEnabled(_leftArmColliders, on); }
void CharacterPhysics::SetRightArmColliders(bool on) { SetCollidersEnabled(_rightArmColliders, on); }

// Only bodies that were not kinematic in Awake are touched, so UnfreezeJoints cannot release one
// that was authored as kinematic.
void CharacterPhysics::FreezeBodies() {
  _isFrozen = true;
  for (const Ref<Rigidbody>& rb : _canFreezeRigidbodies)
    if (rb) rb->SetIsKinematic(true);
}

void CharacterPhysics::UnfreezeJoints() {
  _isFrozen = false;
  for (const Ref<Rigidbody>& rb : _canFreezeRigidbodies)
    if (rb) rb->SetIsKinematic(false);
}

// Scales linear velocity only, and repeated calls multiply: 0.5 twice leaves a quarter.
void CharacterPhysics::SlowMovement(float m) {
  for (const Ref<Rigidbody>& rb : _canFreezeRigidbodies)
    if (rb) rb->SetVelocity(rb->velocity() * m);
}

// Every body receives the full force rather than a share, so the total push grows with the number
// of bodies.
void CharacterPhysics::AddForce(Vector3 force, ForceMode forceMode) {
  for (const Ref<Rigidbody>& rb : _rigidbodies)
    if (rb) rb->AddForce(force, forceMode);
}

// Spin is left alone; a teleport with stopMotion clears both.
void CharacterPhysics::ResetForce() {
  for (const Ref<Rigidbody>& rb : _rigidbodies)
    if (rb) rb->SetVelocity(Vector3::zero);
}

void CharacterPhysics::SetFeetToLowFriction(float time) { StartCoroutine(SetFeetToLowFrictionRoutine(time)); }

Routine CharacterPhysics::SetFeetToLowFrictionRoutine(float time) {
  // The list covers every collider under a leg joint, thighs included, not just the feet.
  for (const Ref<Collider>& c : _legColliders)
    if (c) c->SetSharedMaterial(&_lowFrictionMaterial);
  // With a call for 2 seconds and another for 3 started one second later, grip returns at 2
  // seconds, not 4.
  co_yield WaitForSeconds{time};
  // Calls do not cancel each other: the first to finish restores the feet.
  for (const Ref<Collider>& c : _legColliders)
    if (c) c->SetSharedMaterial(_regularFrictionMaterial.get());
}

// The torso is whichever body shares an object with MaintainHeight. Without one this is null and
// the teleports return before moving anything.
Rigidbody* CharacterPhysics::Torso() const {
  MaintainHeight* m = _maintainHeight.get();
  return m ? m->GetComponent<Rigidbody>() : nullptr;
}
