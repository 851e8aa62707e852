// Joints: their Bullet constraints, frames, motions and drives, from the joints' settings.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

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

JointRecord::Limits CurrentLimits(const JointSettings& s) {
  return {{s.xMotion, s.yMotion, s.zMotion, s.angularXMotion, s.angularYMotion, s.angularZMotion},
          {s.linearLimit.limit, s.lowAngularXLimit.limit, s.highAngularXLimit.limit, s.angularYLimit.limit,
           s.angularZLimit.limit}};
}
}  // namespace

void PhysicsWorld::ConnectedBodyChanged(JointRecord& j) {
  j.connectedAnchorKnown = false;
  j.restKnown = false;
  if (j.registered) MarkDirty(&j);
}

void PhysicsWorld::AnchorsChanged(JointRecord& j) {
  if (j.frame->autoConnectedAnchor) {
    j.connectedAnchorKnown = false;
  } else {
    j.connectedAnchor = j.frame->connectedAnchor;
    j.connectedAnchorKnown = true;
  }
  UpdateJointFrames(j);
}

void PhysicsWorld::AxesChanged(JointRecord& j) {
  j.restKnown = false;
  if (j.registered) MarkDirty(&j);
}

void PhysicsWorld::ReleaseJoint(JointRecord& j) {
  ReadJointForce(j);  // the last step's figures stay readable
  if (j.constraint) {
    _world->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  if (j.builtA) std::erase(j.builtA->joints, &j);
  if (j.builtB) std::erase(j.builtB->joints, &j);
  j.builtA = j.builtB = nullptr;
}

void PhysicsWorld::BuildJoint(JointRecord& j) {
  j.dirty = false;
  ReleaseJoint(j);
  if (j.broken) return;
  const JointFrameSettings& f = *j.frame;
  BodyRecord* a = RegisteredBodyOn(j.component->gameObject());
  if (!a || !a->rb || !a->inWorld) {
    Debug::LogError("physics: configurable joint needs a rigidbody on its object", j.component);
    return;
  }
  BodyRecord* b = f.connectedBodyId ? RegisteredBody(f.connectedBodyId) : nullptr;
  if (b && (!b->rb || !b->inWorld)) b = nullptr;
  if (b == a) {
    Debug::LogError("physics: a joint can't connect a body to itself", j.component);
    return;
  }
  // A connected body that went away leaves the joint on the world: its stored frame meant that body.
  const int bId = b ? b->component->GetInstanceID() : 0;
  if (bId != j.anchorsFor) {
    j.restKnown = false;
    if (f.autoConnectedAnchor || j.anchorsFor) j.connectedAnchorKnown = false;
    j.anchorsFor = bId;
  }
  Transform* ta = a->component->transform();
  const Quaternion rj = JointRotation(f.axis, f.secondaryAxis);
  const Vector3 anchorWorld = ta->TransformPoint(f.anchor);
  const Quaternion frameWorld = ta->rotation() * rj;
  const btTransform objA = ToBt(ta->position(), ta->rotation());
  const btTransform frameA = BodyFrameOffset(*a).inverse() * objA.inverse() * ToBt(anchorWorld, frameWorld);

  btTransform frameB;
  btRigidBody* rbB = &btTypedConstraint::getFixedBody();
  if (b) {
    Transform* tb = b->component->transform();
    if (f.autoConnectedAnchor || !j.connectedAnchorKnown) {
      j.connectedAnchor = tb->InverseTransformPoint(anchorWorld);
      j.connectedAnchorKnown = true;
    }
    if (!j.restKnown) {
      j.restB = Quaternion::Inverse(tb->rotation()) * frameWorld;
      j.restKnown = true;
    }
    const btTransform objB = ToBt(tb->position(), tb->rotation());
    frameB = BodyFrameOffset(*b).inverse() * objB.inverse() *
             ToBt(tb->TransformPoint(j.connectedAnchor), tb->rotation() * j.restB);
    rbB = b->rb.get();
  } else {
    if (f.autoConnectedAnchor || !j.connectedAnchorKnown) {
      j.connectedAnchor = anchorWorld;
      j.connectedAnchorKnown = true;
    }
    if (!j.restKnown) {
      j.restB = frameWorld;
      j.restKnown = true;
    }
    frameB = ToBt(j.connectedAnchor, j.restB);
  }
  j.constraint = std::make_unique<physics_internal::BreakableJoint>(*a->rb, *rbB, frameA, frameB);
  if (!j.feedback) j.feedback = std::make_unique<btJointFeedback>();
  j.constraint->setJointFeedback(j.feedback.get());
  j.constraint->enableFeedback(true);
  for (int i = 0; i < 3; i++) j.constraint->setParam(BT_CONSTRAINT_STOP_ERP, 0.9f, i);
  ApplyJointMotions(j);
  j.builtA = a;
  j.builtB = b;
  a->joints.push_back(&j);
  if (b) b->joints.push_back(&j);
  _world->addConstraint(j.constraint.get(), !f.enableCollision);
}

void PhysicsWorld::UpdateJointFrames(JointRecord& j) {
  if (!j.constraint || !j.builtA) return;
  const JointFrameSettings& f = *j.frame;
  Transform* ta = j.builtA->component->transform();
  const Quaternion rj = JointRotation(f.axis, f.secondaryAxis);
  btTransform frameA = BodyFrameOffset(*j.builtA).inverse() * ToBt(Vector3::Scale(ta->lossyScale(), f.anchor), rj);
  btTransform frameB = j.constraint->getFrameOffsetB();
  if (j.builtB) {
    Transform* tb = j.builtB->component->transform();
    if (!j.connectedAnchorKnown) j.connectedAnchor = tb->InverseTransformPoint(ta->TransformPoint(f.anchor));
    frameB.setOrigin(
        (BodyFrameOffset(*j.builtB).inverse() *
         btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(tb->lossyScale(), j.connectedAnchor))))
            .getOrigin());
  } else {
    if (!j.connectedAnchorKnown) j.connectedAnchor = ta->TransformPoint(f.anchor);
    frameB.setOrigin(ToBt(j.connectedAnchor));
  }
  j.connectedAnchorKnown = true;
  j.constraint->setFrames(frameA, frameB);
}

void PhysicsWorld::ApplyJointMotions(JointRecord& j) {
  if (!j.constraint) return;
  const JointSettings& s = *j.settings;
  btGeneric6DofSpring2Constraint& c = *j.constraint;
  j.applied = CurrentLimits(s);
  const ConfigurableJointMotion lin[3] = {s.xMotion, s.yMotion, s.zMotion};
  for (int i = 0; i < 3; i++) {
    if (lin[i] == ConfigurableJointMotion::Locked) c.setLimit(i, 0, 0);
    else if (lin[i] == ConfigurableJointMotion::Limited) c.setLimit(i, -s.linearLimit.limit, s.linearLimit.limit);
    else c.setLimit(i, 1, -1);
  }
  // Bullet's joint angles are this body's rotation against the connected frame, as ours are.
  const ConfigurableJointMotion ang[3] = {s.angularXMotion, s.angularYMotion, s.angularZMotion};
  float lo[3], hi[3];
  lo[0] = std::min(s.lowAngularXLimit.limit, s.highAngularXLimit.limit) * kDeg;
  hi[0] = std::max(s.lowAngularXLimit.limit, s.highAngularXLimit.limit) * kDeg;
  lo[1] = -std::abs(s.angularYLimit.limit) * kDeg;
  hi[1] = -lo[1];
  lo[2] = -std::abs(s.angularZLimit.limit) * kDeg;
  hi[2] = -lo[2];
  for (int i = 0; i < 3; i++) {
    if (ang[i] == ConfigurableJointMotion::Locked) c.setLimit(3 + i, 0, 0);
    else if (ang[i] == ConfigurableJointMotion::Limited) c.setLimit(3 + i, lo[i], hi[i]);
    else c.setLimit(3 + i, 1, -1);
  }
}

void PhysicsWorld::DriveJoint(JointRecord& j, float dt) {
  if (!j.constraint) return;
  const JointSettings& s = *j.settings;
  physics_internal::BreakableJoint& c = *j.constraint;
  // Motions and limits are fields like the drives: whatever they hold now is what this step uses.
  if (!(CurrentLimits(s) == j.applied)) ApplyJointMotions(j);
  c.maxForce = std::isnan(s.breakForce) ? SIMD_INFINITY : std::max(0.0f, s.breakForce);
  c.maxTorque = std::isnan(s.breakTorque) ? SIMD_INFINITY : std::max(0.0f, s.breakTorque);
  c.forceReached = c.torqueReached = false;
  c.stepTime = dt;
  c.calculateTransforms();
  c.framesFresh = true;
  const btRigidBody& ra = c.getRigidBodyA();
  const btRigidBody& rb = c.getRigidBodyB();

  // Angular drives.
  const JointDrive* drives[3];
  if (s.rotationDriveMode == RotationDriveMode::Slerp) drives[0] = drives[1] = drives[2] = &s.slerpDrive;
  else {
    drives[0] = &s.angularXDrive;
    drives[1] = drives[2] = &s.angularYZDrive;
  }
  const ConfigurableJointMotion ang[3] = {s.angularXMotion, s.angularYMotion, s.angularZMotion};
  // The target is the inverse of the wanted relative rotation, and Bullet's Euler decomposition
  // has the opposite sign to the rotation: together they give the wanted joint angles.
  const Quaternion& q = s.targetRotation;
  const Quaternion& was = j.targetFor;
  if (!j.targetKnown || q.x != was.x || q.y != was.y || q.z != was.z || q.w != was.w) {
    btVector3 angles(0, 0, 0);
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(ToBt(q)), angles);
    j.targetAngles = FromBt(angles);
    j.targetFor = q;
    j.targetKnown = true;
  }
  const btVector3 target = ToBt(j.targetAngles);
  const btVector3 relW = ra.getAngularVelocity() - rb.getAngularVelocity();
  // What pulls this body about the joint: its weight and the forces applied to it this step.
  const btVector3 pivot = c.getCalculatedTransformA().getOrigin();
  const btVector3 loadForce =
      ra.isStaticOrKinematicObject() ? btVector3(0, 0, 0) : ra.getGravity() / ra.getInvMass() + ra.getTotalForce();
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
  const JointDrive* lin[3] = {&s.xDrive, &s.yDrive, &s.zDrive};
  const ConfigurableJointMotion lm[3] = {s.xMotion, s.yMotion, s.zMotion};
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
    float goal = -s.targetPosition[i];
    if (lm[i] == ConfigurableJointMotion::Limited)
      goal = std::clamp(goal, -s.linearLimit.limit + kInside,
                        std::max(-s.linearLimit.limit + kInside, s.linearLimit.limit - kInside));
    const float error = goal - c.getRelativePivotPosition(i);
    // The pivot difference is the connected anchor minus ours, so our load counts against it;
    // Bullet's linear motor runs the other way round to its pivot difference.
    t->m_enableMotor[i] = true;
    t->m_servoMotor[i] = false;
    t->m_targetVelocity[i] = -ImplicitVelocity(1.0f / invM, relV.dot(axis), error, d, -loadForce.dot(axis), dt);
    t->m_maxMotorForce[i] = d.maximumForce;
  }
}
