#include "engine/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(ConfigurableJoint, Component) {}

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
constexpr float kPi = 3.14159265358979f;
// Drive targets stay this far inside limits: a target on a stop fights the stop.
constexpr float kInside = 1e-3f;


Quaternion JointRotation(Vector3 axis, Vector3 secondary) {
  Vector3 x = axis.sqrMagnitude() > 1e-12f ? axis.normalized() : Vector3::right;
  Vector3 z = Vector3::Cross(x, secondary);
  if (z.sqrMagnitude() < 1e-12f) z = Vector3::Cross(x, std::abs(x.y) < 0.9f ? Vector3::up : Vector3::forward);
  z = z.normalized();
  const Vector3 y = Vector3::Cross(z, x);
  btMatrix3x3 m(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
  btQuaternion q;
  m.getRotation(q);
  return FromBt(q);
}

float Wrap(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}

// Velocity the spring-damper reaches at the end of the step, integrated implicitly so any gain is
// stable: m (v' - v) = dt (k (target - x - dt v') - c v' + load). The load (gravity and forces on
// this body) lets a drive sag under it as a spring does; the motor then holds v' with at most the
// drive's maximum force.
float ImplicitVelocity(float mass, float v, float error, const JointDrive& d, float load, float dt) {
  const float k = d.positionSpring, c = d.positionDamper;
  return (mass * v + dt * (k * error + load)) / (mass + dt * c + dt * dt * k);
}

bool Active(const JointDrive& d) { return (d.positionSpring > 0 || d.positionDamper > 0) && d.maximumForce > 0; }
}  // namespace

ConfigurableJoint::ConfigurableJoint() = default;

ConfigurableJoint::~ConfigurableJoint() {
  if (_registered)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void ConfigurableJoint::OnEnable() { PhysicsWorld::Get().Add(this); }
void ConfigurableJoint::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}
void ConfigurableJoint::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

Rigidbody* ConfigurableJoint::OwnBody() const { return gameObject()->GetComponent<Rigidbody>(); }

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
  if (_connectedBody.get() == body) return;
  _connectedBody = body;
  _connectedAnchorKnown = false;
  _restKnown = false;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void ConfigurableJoint::SetAnchor(Vector3 a) {
  _anchor = a;
  if (_autoConnectedAnchor) _connectedAnchorKnown = false;
  UpdateFrames();
}

Vector3 ConfigurableJoint::connectedAnchor() const {
  if (_registered) PhysicsWorld::Get().Flush();
  return _connectedAnchor;
}

void ConfigurableJoint::SetConnectedAnchor(Vector3 a) {
  _connectedAnchor = a;
  _connectedAnchorKnown = true;
  _autoConnectedAnchor = false;
  UpdateFrames();
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool on) { _autoConnectedAnchor = on; }

void ConfigurableJoint::SetAxis(Vector3 a) {
  _axis = a;
  _restKnown = false;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void ConfigurableJoint::SetSecondaryAxis(Vector3 a) {
  _secondaryAxis = a;
  _restKnown = false;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void ConfigurableJoint::SetEnableCollision(bool on) {
  if (_enableCollision == on) return;
  _enableCollision = on;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void ConfigurableJoint::Release() {
  if (_constraint) {
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->World()->removeConstraint(_constraint.get());
    _constraint.reset();
  }
  _builtA = _builtB = nullptr;
}

void ConfigurableJoint::Build() {
  _dirty = false;
  Release();
  if (_broken) return;
  Rigidbody* a = OwnBody();
  if (!a || !a->Body() || !a->IsInWorld()) {
    Debug::LogError("physics: configurable joint needs a rigidbody on its object", this);
    return;
  }
  Rigidbody* b = _connectedBody.get();
  if (b && (!b->Body() || !b->IsInWorld())) b = nullptr;
  if (b == a) {
    Debug::LogError("physics: a joint can't connect a body to itself", this);
    return;
  }
  // A connected body that went away leaves the joint on the world: its stored frame meant that body.
  if (b != _anchorsFor) {
    _restKnown = false;
    if (_autoConnectedAnchor || _anchorsFor) _connectedAnchorKnown = false;
    _anchorsFor = b;
  }
  Transform* ta = a->transform();
  const Quaternion rj = JointRotation(_axis, _secondaryAxis);
  const Vector3 anchorWorld = ta->TransformPoint(_anchor);
  const Quaternion frameWorld = ta->rotation() * rj;
  const btTransform objA = ToBt(ta->position(), ta->rotation());
  const btTransform frameA = PhysicsWorld::BodyFrameOffset(a).inverse() * objA.inverse() * ToBt(anchorWorld, frameWorld);

  btTransform frameB;
  btRigidBody* rbB = &btTypedConstraint::getFixedBody();
  if (b) {
    Transform* tb = b->transform();
    if (_autoConnectedAnchor || !_connectedAnchorKnown) {
      _connectedAnchor = tb->InverseTransformPoint(anchorWorld);
      _connectedAnchorKnown = true;
    }
    if (!_restKnown) {
      _restB = Quaternion::Inverse(tb->rotation()) * frameWorld;
      _restKnown = true;
    }
    const btTransform objB = ToBt(tb->position(), tb->rotation());
    frameB = PhysicsWorld::BodyFrameOffset(b).inverse() * objB.inverse() *
             ToBt(tb->TransformPoint(_connectedAnchor), tb->rotation() * _restB);
    rbB = b->Body();
  } else {
    if (_autoConnectedAnchor || !_connectedAnchorKnown) {
      _connectedAnchor = anchorWorld;
      _connectedAnchorKnown = true;
    }
    if (!_restKnown) {
      _restB = frameWorld;
      _restKnown = true;
    }
    frameB = ToBt(_connectedAnchor, _restB);
  }
  _constraint = std::make_unique<physics_internal::BreakableJoint>(*a->Body(), *rbB, frameA, frameB);
  if (!_feedback) _feedback = std::make_unique<btJointFeedback>();
  _constraint->setJointFeedback(_feedback.get());
  _constraint->enableFeedback(true);
  for (int i = 0; i < 3; i++) _constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, i);
  ApplyMotions();
  _builtA = a;
  _builtB = b;
  PhysicsWorld::Get().World()->addConstraint(_constraint.get(), !_enableCollision);
}

void ConfigurableJoint::UpdateFrames() {
  if (!_constraint || !_builtA) return;
  Transform* ta = _builtA->transform();
  const btTransform objA = ToBt(ta->position(), ta->rotation());
  const Quaternion rj = JointRotation(_axis, _secondaryAxis);
  btTransform frameA = PhysicsWorld::BodyFrameOffset(_builtA).inverse() * ToBt(Vector3::Scale(ta->lossyScale(), _anchor), rj);
  btTransform frameB = _constraint->getFrameOffsetB();
  if (_builtB) {
    Transform* tb = _builtB->transform();
    if (!_connectedAnchorKnown) _connectedAnchor = tb->InverseTransformPoint(ta->TransformPoint(_anchor));
    frameB.setOrigin((PhysicsWorld::BodyFrameOffset(_builtB).inverse() *
                      btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(tb->lossyScale(), _connectedAnchor))))
                         .getOrigin());
  } else {
    if (!_connectedAnchorKnown) _connectedAnchor = ta->TransformPoint(_anchor);
    frameB.setOrigin(ToBt(_connectedAnchor));
  }
  _connectedAnchorKnown = true;
  (void)objA;
  _constraint->setFrames(frameA, frameB);
}

ConfigurableJoint::Limits ConfigurableJoint::CurrentLimits() const {
  return {{xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion},
          {linearLimit.limit, lowAngularXLimit.limit, highAngularXLimit.limit, angularYLimit.limit, angularZLimit.limit}};
}

void ConfigurableJoint::ApplyMotions() {
  if (!_constraint) return;
  _applied = CurrentLimits();
  const ConfigurableJointMotion lin[3] = {xMotion, yMotion, zMotion};
  for (int i = 0; i < 3; i++) {
    if (lin[i] == ConfigurableJointMotion::Locked) _constraint->setLimit(i, 0, 0);
    else if (lin[i] == ConfigurableJointMotion::Limited) _constraint->setLimit(i, -linearLimit.limit, linearLimit.limit);
    else _constraint->setLimit(i, 1, -1);
  }
  // Bullet's joint angles are this body's rotation against the connected frame, as ours are.
  const ConfigurableJointMotion ang[3] = {angularXMotion, angularYMotion, angularZMotion};
  float lo[3], hi[3];
  lo[0] = std::min(lowAngularXLimit.limit, highAngularXLimit.limit) * kDeg;
  hi[0] = std::max(lowAngularXLimit.limit, highAngularXLimit.limit) * kDeg;
  lo[1] = -std::abs(angularYLimit.limit) * kDeg;
  hi[1] = -lo[1];
  lo[2] = -std::abs(angularZLimit.limit) * kDeg;
  hi[2] = -lo[2];
  for (int i = 0; i < 3; i++) {
    if (ang[i] == ConfigurableJointMotion::Locked) _constraint->setLimit(3 + i, 0, 0);
    else if (ang[i] == ConfigurableJointMotion::Limited) _constraint->setLimit(3 + i, lo[i], hi[i]);
    else _constraint->setLimit(3 + i, 1, -1);
  }
}

void ConfigurableJoint::PreStep(float dt) {
  if (!_constraint) return;
  btGeneric6DofSpring2Constraint& c = *_constraint;
  // Motions and limits are fields like the drives: whatever they hold now is what this step uses.
  if (!(CurrentLimits() == _applied)) ApplyMotions();
  auto& breakable = static_cast<physics_internal::BreakableJoint&>(c);
  breakable.maxForce = std::isnan(breakForce) ? SIMD_INFINITY : std::max(0.0f, breakForce);
  breakable.maxTorque = std::isnan(breakTorque) ? SIMD_INFINITY : std::max(0.0f, breakTorque);
  breakable.forceReached = breakable.torqueReached = false;
  c.calculateTransforms();
  const btRigidBody& ra = c.getRigidBodyA();
  const btRigidBody& rb = c.getRigidBodyB();

  // Angular drives.
  const JointDrive* drives[3];
  if (rotationDriveMode == RotationDriveMode::Slerp) drives[0] = drives[1] = drives[2] = &slerpDrive;
  else {
    drives[0] = &angularXDrive;
    drives[1] = drives[2] = &angularYZDrive;
  }
  const ConfigurableJointMotion ang[3] = {angularXMotion, angularYMotion, angularZMotion};
  // The target is the inverse of the wanted relative rotation, and Bullet's Euler decomposition
  // has the opposite sign to the rotation: together they give the wanted joint angles.
  btVector3 target(0, 0, 0);
  btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBt(targetRotation)), target);
  const btVector3 relW = ra.getAngularVelocity() - rb.getAngularVelocity();
  // What pulls this body about the joint: its weight and the forces applied to it this step.
  const btVector3 pivot = c.getCalculatedTransformA().getOrigin();
  const btVector3 loadForce = ra.isStaticOrKinematicObject() ? btVector3(0, 0, 0) : ra.getGravity() / ra.getInvMass() + ra.getTotalForce();
  const btVector3 loadTorque = (ra.getCenterOfMassPosition() - pivot).cross(loadForce) + ra.getTotalTorque();
  for (int i = 0; i < 3; i++) {
    btRotationalLimitMotor2* m = c.getRotationalLimitMotor(i);
    const JointDrive& d = *drives[i];
    if (ang[i] == ConfigurableJointMotion::Locked || !Active(d)) {
      m->m_enableMotor = false;
      continue;
    }
    const btVector3 axis = c.getAxis(i);
    const float invI = axis.dot(ra.getInvInertiaTensorWorld() * axis) + axis.dot(rb.getInvInertiaTensorWorld() * axis);
    if (!(invI > 0)) {
      m->m_enableMotor = false;
      continue;
    }
    float goal = target[i];
    if (ang[i] == ConfigurableJointMotion::Limited && m->m_loLimit <= m->m_hiLimit)
      goal = std::clamp(goal, m->m_loLimit + kInside, std::max(m->m_loLimit + kInside, m->m_hiLimit - kInside));
    const float error = Wrap(goal - c.getAngle(i));
    const float v = relW.dot(axis);
    m->m_enableMotor = true;
    m->m_servoMotor = false;
    m->m_targetVelocity = ImplicitVelocity(1.0f / invI, v, error, d, loadTorque.dot(axis), dt);
    m->m_maxMotorForce = d.maximumForce;
  }

  // Linear drives: this body's anchor toward targetPosition from the connected anchor.
  const JointDrive* lin[3] = {&xDrive, &yDrive, &zDrive};
  const ConfigurableJointMotion lm[3] = {xMotion, yMotion, zMotion};
  btTranslationalLimitMotor2* t = c.getTranslationalLimitMotor();
  const float invM = ra.getInvMass() + rb.getInvMass();
  const btMatrix3x3& basisA = c.getCalculatedTransformA().getBasis();
  const btVector3 relV = rb.getLinearVelocity() - ra.getLinearVelocity();
  for (int i = 0; i < 3; i++) {
    const JointDrive& d = *lin[i];
    if (lm[i] == ConfigurableJointMotion::Locked || !Active(d) || !(invM > 0)) {
      t->m_enableMotor[i] = false;
      continue;
    }
    const btVector3 axis = basisA.getColumn(i);
    float goal = -targetPosition[i];
    if (lm[i] == ConfigurableJointMotion::Limited)
      goal = std::clamp(goal, -linearLimit.limit + kInside, std::max(-linearLimit.limit + kInside, linearLimit.limit - kInside));
    const float error = goal - c.getRelativePivotPosition(i);
    // The pivot difference is the connected anchor minus ours, so our load counts against it;
    // Bullet's linear motor runs the other way round to its pivot difference.
    t->m_enableMotor[i] = true;
    t->m_servoMotor[i] = false;
    t->m_targetVelocity[i] = -ImplicitVelocity(1.0f / invM, relV.dot(axis), error, d, -loadForce.dot(axis), dt);
    t->m_maxMotorForce[i] = d.maximumForce;
  }
}

bool ConfigurableJoint::PostStep(float) {
  if (!_constraint || !_builtA) return false;
  const btVector3 f = _feedback->m_appliedForceBodyA;
  const btVector3 com = _builtA->Body()->getCenterOfMassPosition();
  const btVector3 anchorWorld = _constraint->getCalculatedTransformA().getOrigin();
  const btVector3 torque = _feedback->m_appliedTorqueBodyA - (anchorWorld - com).cross(f);
  _currentForce = FromBt(f);
  _currentTorque = FromBt(torque);
  const auto& breakable = static_cast<const physics_internal::BreakableJoint&>(*_constraint);
  const bool byForce = breakable.forceReached || _currentForce.magnitude() > breakForce;
  const bool byTorque = !byForce && (breakable.torqueReached || _currentTorque.magnitude() > breakTorque);
  if (!byForce && !byTorque) return false;
  _brokenBy = byForce ? breakForce : breakTorque;
  _broken = true;
  Release();
  return true;
}

void ConfigurableJoint::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("connectedBody", _connectedBody);
  v.Field("anchor", _anchor);
  v.Field("autoConfigureConnectedAnchor", _autoConnectedAnchor);
  v.Field("connectedAnchor", _connectedAnchor);
  if (!_autoConnectedAnchor) _connectedAnchorKnown = true;
  v.Field("axis", _axis);
  v.Field("secondaryAxis", _secondaryAxis);
  v.Field("xMotion", xMotion);
  v.Field("yMotion", yMotion);
  v.Field("zMotion", zMotion);
  v.Field("angularXMotion", angularXMotion);
  v.Field("angularYMotion", angularYMotion);
  v.Field("angularZMotion", angularZMotion);
  v.Field("linearLimit", linearLimit);
  v.Field("lowAngularXLimit", lowAngularXLimit);
  v.Field("highAngularXLimit", highAngularXLimit);
  v.Field("angularYLimit", angularYLimit);
  v.Field("angularZLimit", angularZLimit);
  v.Field("xDrive", xDrive);
  v.Field("yDrive", yDrive);
  v.Field("zDrive", zDrive);
  v.Field("angularXDrive", angularXDrive);
  v.Field("angularYZDrive", angularYZDrive);
  v.Field("slerpDrive", slerpDrive);
  v.Field("rotationDriveMode", rotationDriveMode);
  v.Field("targetRotation", targetRotation);
  v.Field("targetPosition", targetPosition);
  v.Field("breakForce", breakForce);
  v.Field("breakTorque", breakTorque);
  v.Field("enableCollision", _enableCollision);
}
