/*
 * A Bullet world that removes bodies and joints without searching its lists and finds an island's
 * joints by binary search. Adding stores an object's list slot in the object (user index 3 for
 * bodies, the user constraint id for joints); removing moves the last entry into the gap and
 * updates that entry's slot. Other code must leave those two fields alone. For a solve,
 * solveConstraints sorts the joints by island, and the island manager then hands each island to
 * processIsland, which solves or batches it.
 */
#include "engine/physics/detail/IndexedDynamicsWorld.h"

#include <algorithm>

namespace physics_internal {
namespace {
// The island a joint is solved in: its first body's, or its second's when the first is static.
int IslandOf(const btTypedConstraint* c) {
  // Static bodies carry a negative tag: tags -1 and 7 put the joint in island 7.
  const int a = c->getRigidBodyA().getIslandTag();
  return a >= 0 ? a : c->getRigidBodyB().getIslandTag();
}
struct ByIsland {
  bool operator()(const btTypedConstraint* l, const btTypedConstraint* r) const { return IslandOf(l) < IslandOf(r); }
};
}  // namespace

void IndexedDynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  // Bullet's order: the joints copied and sorted by island with its own sort (so ties fall as
  // they always did), each island solved or batched as it comes, the last batch at the end.
  m_sortedConstraints.resize(m_constraints.size());
  for (int i = 0; i < m_constraints.size(); i++) m_sortedConstraints[i] = m_constraints[i];
  m_sortedConstraints.quickSort(ByIsland());
  _islands.solver = m_constraintSolver;
  _islands.info = &solverInfo;
  _islands.dispatcher = getDispatcher();
  _islands.debugDraw = getDebugDrawer();
  _islands.sorted = m_sortedConstraints.size() ? &m_sortedConstraints[0] : nullptr;
  _islands.sortedCount = m_sortedConstraints.size();
  // Emptied before the islands are walked, since processIsland appends to these lists.
  _islands.bodies.resize(0);
  _islands.manifolds.resize(0);
  _islands.constraints.resize(0);
  m_constraintSolver->prepareSolve(getNumCollisionObjects(), getDispatcher()->getNumManifolds());
  m_islandManager->buildAndProcessIslands(getDispatcher(), this, &_islands);
  // Solves what is left below the batch size. It may find nothing gathered, so SolveBatch passes
  // null for an empty list.
  _islands.SolveBatch();
  m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

void IndexedDynamicsWorld::Islands::processIsland(btCollisionObject** islandBodies, int bodyCount,
                                                  btPersistentManifold** islandManifolds, int manifoldCount,
                                                  int islandId) {
  if (islandId < 0) {
    // Islands not split: everything in one solve.
    solver->solveGroup(islandBodies, bodyCount, islandManifolds, manifoldCount, sorted, sortedCount, *info, debugDraw,
                       dispatcher);
    return;
  }
  btTypedConstraint** end = sorted + sortedCount;
  // Needs the array sorted by the same IslandOf key. For joints in islands 1, 3, 3, 5 and id 3,
  // first is at index 1 and last at 3, which gives a count of 2.
  btTypedConstraint** first =
      std::lower_bound(sorted, end, islandId, [](const btTypedConstraint* c, int id) { return IslandOf(c) < id; });
  btTypedConstraint** last =
      std::upper_bound(first, end, islandId, [](int id, const btTypedConstraint* c) { return id < IslandOf(c); });
  const int count = static_cast<int>(last - first);
  if (info->m_minimumSolverBatchSize <= 1) {
    solver->solveGroup(islandBodies, bodyCount, islandManifolds, manifoldCount, count ? first : nullptr, count, *info,
                       debugDraw, dispatcher);
    return;
  }
  for (int i = 0; i < bodyCount; i++) bodies.push_back(islandBodies[i]);
  for (int i = 0; i < manifoldCount; i++) manifolds.push_back(islandManifolds[i]);
  for (int i = 0; i < count; i++) constraints.push_back(first[i]);
  // Bodies do not count towards the size. With a minimum of 128, 100 manifolds and 28 joints keep
  // gathering, and one more of either triggers the solve.
  if (constraints.size() + manifolds.size() > info->m_minimumSolverBatchSize) SolveBatch();
}

void IndexedDynamicsWorld::Islands::SolveBatch() {
  solver->solveGroup(bodies.size() ? &bodies[0] : nullptr, bodies.size(), manifolds.size() ? &manifolds[0] : nullptr,
                     manifolds.size(), constraints.size() ? &constraints[0] : nullptr, constraints.size(), *info,
                     debugDraw, dispatcher);
  bodies.resize(0);
  manifolds.resize(0);
  constraints.resize(0);
}

// Bullet lists only non-static bodies, so a list that did not grow means a static body, which is
// marked -1.
void IndexedDynamicsWorld::Added(btRigidBody* body, int sizeBefore) {
  body->setUserIndex3(m_nonStaticRigidBodies.size() > sizeBefore ? m_nonStaticRigidBodies.size() - 1 : -1);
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
  const int i = body->getUserIndex3();
  // The slot is trusted only if it still holds this body, so a static body or one already removed
  // takes nothing out of the list.
  if (i >= 0 && i < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[i] == body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (i != last) {
      m_nonStaticRigidBodies.swap(i, last);
      // Removing slot 1 of 5 moves the body from slot 4 there, and without this its stored slot
      // would still say 4. The list's order changes.
      m_nonStaticRigidBodies[i]->setUserIndex3(i);
    }
    m_nonStaticRigidBodies.pop_back();
  }
  body->setUserIndex3(-1);
  // Called on the base by name, because the discrete world's own version passes a rigid body back
  // to removeRigidBody and would never end.
  btCollisionWorld::removeCollisionObject(body);
}

void IndexedDynamicsWorld::addConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenLinkedBodies) {
  btDiscreteDynamicsWorld::addConstraint(constraint, disableCollisionsBetweenLinkedBodies);
  // Bullet appends the joint, so its slot is the last one.
  constraint->setUserConstraintId(m_constraints.size() - 1);
}

void IndexedDynamicsWorld::removeConstraint(btTypedConstraint* constraint) {
  const int i = constraint->getUserConstraintId();
  // A joint that is not in the list, such as one removed twice, returns here before either body's
  // references are touched.
  if (i < 0 || i >= m_constraints.size() || m_constraints[i] != constraint) return;
  const int last = m_constraints.size() - 1;
  if (i != last) {
    m_constraints.swap(i, last);
    m_constraints[i]->setUserConstraintId(i);
  }
  m_constraints.pop_back();
  constraint->setUserConstraintId(-1);
  constraint->getRigidBodyA().removeConstraintRef(constraint);
  constraint->getRigidBodyB().removeConstraintRef(constraint);
}
}  // namespace physics_internal
