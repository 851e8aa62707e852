// Joint breaks: after each step a joint whose force or torque reached its break limit is dropped,
// its body's object hears of it (OnJointBreak with the limit reached), and the joint is destroyed.
// The solver side (row caps and which cap was reached) is BreakableJoint.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

void PhysicsWorld::ReadJointForce(JointRecord& j) {
  if (j.forceKnown || !j.constraint || !j.builtA) return;
  const btVector3 f = j.feedback->m_appliedForceBodyA;
  const btVector3 com = j.builtA->rb->getCenterOfMassPosition();
  const btVector3 anchorWorld = j.constraint->getCalculatedTransformA().getOrigin();
  const btVector3 torque = j.feedback->m_appliedTorqueBodyA - (anchorWorld - com).cross(f);
  j.currentForce = FromBt(f);
  j.currentTorque = FromBt(torque);
  j.forceKnown = true;
}

bool PhysicsWorld::ReadJointFeedback(JointRecord& j) {
  if (!j.constraint || !j.builtA) return false;
  j.forceKnown = false;
  // A joint that cannot break is read only when someone asks (the bodies stay put until then).
  if (!j.constraint->Breakable()) return false;
  ReadJointForce(j);
  const JointSettings& s = *j.settings;
  const bool byForce = j.constraint->forceReached || j.currentForce.magnitude() > s.breakForce;
  const bool byTorque = !byForce && (j.constraint->torqueReached || j.currentTorque.magnitude() > s.breakTorque);
  if (!byForce && !byTorque) return false;
  j.brokenBy = byForce ? s.breakForce : s.breakTorque;
  j.broken = true;
  ReleaseJoint(j);
  return true;
}

void PhysicsWorld::BreakJoints() {
  std::vector<std::pair<Ref<Component>, float>> broken;
  for (JointRecord* j : _joints)
    if (ReadJointFeedback(*j)) broken.emplace_back(Ref<Component>(j->component), j->brokenBy);
  // The body's object hears of it, then the joint goes.
  for (auto& [ref, force] : broken) {
    Component* j = ref.get();
    if (!j) continue;
    std::vector<Behaviour*> bs = j->gameObject()->GetComponents<Behaviour>();
    std::vector<Ref<Behaviour>> refs(bs.begin(), bs.end());
    for (auto& r : refs)
      if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) b->OnJointBreak(force);
    if (ref) Object::Destroy(ref.get());
  }
}
