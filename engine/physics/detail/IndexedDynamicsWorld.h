#pragma once
#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

namespace physics_internal {
// Bullet's dynamics world, which finds a body or a constraint to remove by walking its whole list:
// this one keeps where each sits (in the body's third user index and the constraint's user id), so
// taking a crowd out costs each body and joint its own step. The lists keep Bullet's order (a
// removal still moves the last entry into the gap).
// Its solve hands each island its joints by searching the island-sorted list instead of walking
// all of it per island (a crowd of N standing apart is N islands: N x joints each step).
class IndexedDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  void addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies = false) override;
  void removeConstraint(btTypedConstraint* constraint) override;
  void solveConstraints(btContactSolverInfo& solverInfo) override;

 private:
  // Bullet's own batching of islands (small ones are gathered until the batch is big enough),
  // with each island's joints found by binary search.
  struct Islands final : btSimulationIslandManager::IslandCallback {
    btConstraintSolver* solver = nullptr;
    btContactSolverInfo* info = nullptr;
    btDispatcher* dispatcher = nullptr;
    btIDebugDraw* debugDraw = nullptr;
    btTypedConstraint** sorted = nullptr;
    int sortedCount = 0;
    btAlignedObjectArray<btCollisionObject*> bodies;
    btAlignedObjectArray<btPersistentManifold*> manifolds;
    btAlignedObjectArray<btTypedConstraint*> constraints;
    void processIsland(btCollisionObject** islandBodies, int bodyCount, btPersistentManifold** islandManifolds,
                       int manifoldCount, int islandId) override;
    void SolveBatch();
  };
  void Added(btRigidBody* body, int sizeBefore);
  Islands _islands;
};
}  // namespace physics_internal
