#include "engine/physics/detail/IndexedDynamicsWorld.h"

namespace physics_internal {

void IndexedDynamicsWorld::Added(btRigidBody* body, int sizeBefore) {
  if (m_nonStaticRigidBodies.size() > sizeBefore) _bodyAt[body] = m_nonStaticRigidBodies.size() - 1;
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body);
  Added(body, before);
}

void IndexedDynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  const int before = m_nonStaticRigidBodies.size();
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  Added(body, before);
}

void IndexedDynamicsWorld::removeRigidBody(btRigidBody* body) {
  if (auto it = _bodyAt.find(body); it != _bodyAt.end()) {
    const int i = it->second;
    _bodyAt.erase(it);
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (i != last) {
      m_nonStaticRigidBodies.swap(i, last);
      _bodyAt[m_nonStaticRigidBodies[i]] = i;
    }
    m_nonStaticRigidBodies.pop_back();
  }
  btCollisionWorld::removeCollisionObject(body);
}

void IndexedDynamicsWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies) {
  btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisionsBetweenLinkedBodies);
  _constraintAt[constraint] = m_constraints.size() - 1;
}

void IndexedDynamicsWorld::removeConstraint(btTypedConstraint* constraint) {
  auto it = _constraintAt.find(constraint);
  if (it == _constraintAt.end()) return;
  const int i = it->second;
  _constraintAt.erase(it);
  const int last = m_constraints.size() - 1;
  if (i != last) {
    m_constraints.swap(i, last);
    _constraintAt[m_constraints[i]] = i;
  }
  m_constraints.pop_back();
  constraint->getRigidBodyA().removeConstraintRef(constraint);
  constraint->getRigidBodyB().removeConstraintRef(constraint);
}
}  // namespace physics_internal
