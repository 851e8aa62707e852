#pragma once
#include <unordered_map>

#include <btBulletDynamicsCommon.h>

namespace physics_internal {
// Bullet's dynamics world, which finds a body or a constraint to remove by walking its whole list:
// this one keeps where each sits, so taking a crowd out costs each body and joint its own step.
// The lists keep Bullet's order (a removal still moves the last entry into the gap).
class IndexedDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  void addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies = false) override;
  void removeConstraint(btTypedConstraint* constraint) override;

 private:
  void Added(btRigidBody* body, int sizeBefore);
  std::unordered_map<const btRigidBody*, int> _bodyAt;
  std::unordered_map<const btTypedConstraint*, int> _constraintAt;
};
}  // namespace physics_internal
