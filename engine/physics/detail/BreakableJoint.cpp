/*
 * Gives joints separate force and torque caps and runs the solver that enforces them. During setup
 * Bullet asks getInfo1 how many rows a joint needs and getInfo2 to fill them; getInfo1 leaves the
 * count in _rows, and getInfo2 narrows that many rows to the caps. Setup may then weave the row
 * orders. Iterations run joints, contacts, friction and rolling friction in that order, and the
 * finish compares the joint impulses with the same caps to set forceReached and torqueReached.
 */
#include "engine/physics/detail/BreakableJoint.h"

#include "engine/physics/detail/JointRowSolver.h"

#include <algorithm>
#include <cmath>

namespace physics_internal {
namespace {
// Marks a constraint as a BreakableJoint. The solver checks this tag before it casts down, so no
// other kind of constraint may carry it.
constexpr int kBreakableType = 0x42524b4a;

bool IsLinear(const btVector3& linearAxis) { return !linearAxis.fuzzyZero(); }
}  // namespace

BreakableJoint::BreakableJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB)
    : btGeneric6DofSpring2Constraint(a, b, frameA, frameB, RO_XYZ) {
  setUserConstraintType(kBreakableType);
}

// One finite cap is enough. The other, still infinite, stays infinite when multiplied by the step
// and so leaves its rows' limits alone.
bool BreakableJoint::Breakable() const { return !std::isinf(maxForce) || !std::isinf(maxTorque); }

// A limit state of 4 means both stops are in play and takes two rows, any other non-zero state
// one; motor and spring add one each. An axis in state 4 with a motor therefore counts 3. The
// total must match what getInfo2 writes, since Bullet reserves rows by it.
void BreakableJoint::CountRows(btConstraintInfo1* info) {
  info->m_numConstraintRows = 0;
  info->nub = 0;
  for (int i = 0; i < 3; i++) {
    const int limit = m_linearLimits.m_currentLimit[i];
    info->m_numConstraintRows += limit == 4 ? 2 : limit != 0 ? 1 : 0;
    if (m_linearLimits.m_enableMotor[i]) info->m_numConstraintRows += 1;
    if (m_linearLimits.m_enableSpring[i]) info->m_numConstraintRows += 1;
  }
  for (int i = 0; i < 3; i++) {
    // Refreshes the axis's position and limit state from the calculated angles, so it has to run
    // before the state is read below.
    testAngularLimitMotor(i);
    const btRotationalLimitMotor2& m = m_angularLimits[i];
    info->m_numConstraintRows += m.m_currentLimit == 4 ? 2 : m.m_currentLimit != 0 ? 1 : 0;
    if (m.m_enableMotor) info->m_numConstraintRows += 1;
    if (m.m_enableSpring) info->m_numConstraintRows += 1;
  }
}

void BreakableJoint::getInfo1(btConstraintInfo1* info) {
  if (framesFresh) CountRows(info);
  else btGeneric6DofSpring2Constraint::getInfo1(info);
  // Good for one solve only: unless the flag is set again, the next count goes through Bullet and
  // recalculates the frames.
  framesFresh = false;
  // Bullet has just measured the angles (and chosen two limit rows for each limited axis).
  const btVector3 relW = getRigidBodyA().getAngularVelocity() - getRigidBodyB().getAngularVelocity();
  for (int i = 0; i < 3; i++) {
    btRotationalLimitMotor2& m = *getRotationalLimitMotor(i);
    if (m.m_currentLimit != 4) continue;
    // With a relative spin of 3 rad/s about the axis and a step of 0.02 s, the margin is 0.05 + 2
    // * 3 * 0.02 = 0.17 radians.
    const float margin = kStopMargin + 2 * std::abs(relW.dot(getAxis(i))) * stepTime;
    if (m.m_currentPosition - m.m_loLimit > margin && m.m_hiLimit - m.m_currentPosition > margin) {
      // Bullet's getInfo2 decides from this state whether to write the stop rows, so the state and
      // the row count have to change together.
      m.m_currentLimit = 0;
      info->m_numConstraintRows -= 2;
    }
  }
  _rows = info->m_numConstraintRows;
}

void BreakableJoint::getInfo2(btConstraintInfo2* info) {
  btGeneric6DofSpring2Constraint::getInfo2(info);
  if (!Breakable()) return;
  // Bullet passes the inverse of the step as fps. A force cap of 100 N over a 0.02 s step becomes
  // an impulse cap of 2 N s.
  const float dt = 1.0f / info->fps;
  for (int r = 0; r < _rows; r++) {
    const int at = r * info->rowskip;
    // The solver zeroes the rows first: an angular row has no linear part.
    const float* lin = info->m_J1linearAxis + at;
    const float cap = (IsLinear(btVector3(lin[0], lin[1], lin[2])) ? maxForce : maxTorque) * dt;
    // Limits are only ever narrowed. A stop row that may push one way, from 0 to infinity, keeps
    // its 0 and gets the cap as its upper end.
    info->m_lowerLimit[at] = std::max(info->m_lowerLimit[at], -cap);
    info->m_upperLimit[at] = std::min(info->m_upperLimit[at], cap);
  }
}

btScalar JointSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                           btPersistentManifold** manifolds, int numManifolds,
                                           btTypedConstraint** constraints, int numConstraints,
                                           const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
  setConstraintRowSolverGeneric(sse2Rows ? &SolveRowSse2 : getScalarConstraintRowSolverGeneric());
  // Bullet's own loop for the orders we do not run ourselves.
  if (!sse2Rows || (info.m_solverMode & (SOLVER_RANDMIZE_ORDER | SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)))
    return btSequentialImpulseConstraintSolver::solveSingleIteration(
        iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
  // Bullet's iteration step for step, with our row update called directly rather than through
  // its pointer, so the compiler sees the rows of the woven order one after another.
  btScalar residual = 0;
  const int jointRows = m_tmpSolverNonContactConstraintPool.size();
  for (int j = 0; j < jointRows; j++) {
    btSolverConstraint& c = m_tmpSolverNonContactConstraintPool[m_orderNonContactConstraintPool[j]];
    // A joint can ask for its own number of iterations. With one above the world's, its rows go on
    // here while the return after this loop skips the contacts.
    if (iteration >= c.m_overrideNumSolverIterations) continue;
    const btScalar r = SolveRowSse2(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
    // The result is the square of the largest change any row made, which Bullet compares with its
    // threshold to stop iterating early.
    residual = btMax(residual, r * r);
  }
  if (iteration >= info.m_numIterations) return residual;
  // Our joints solve nothing outside their rows; any other kind is given its old-style solve.
  for (int j = 0; j < numConstraints; j++) {
    btTypedConstraint* c = constraints[j];
    if (c->getUserConstraintType() == kBreakableType || !c->isEnabled()) continue;
    btSolverBody& a = m_tmpSolverBodyPool[getOrInitSolverBody(c->getRigidBodyA(), info.m_timeStep)];
    btSolverBody& b = m_tmpSolverBodyPool[getOrInitSolverBody(c->getRigidBodyB(), info.m_timeStep)];
    c->solveConstraintObsolete(a, b, info.m_timeStep);
  }
  const int contactRows = m_tmpSolverContactConstraintPool.size();
  for (int j = 0; j < contactRows; j++) {
    const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
    const btScalar r = resolveSingleConstraintRowLowerLimit(m_tmpSolverBodyPool[c.m_solverBodyIdA],
                                                            m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
    residual = btMax(residual, r * r);
  }
  // Friction after all the contacts, each bounded by its contact's impulse.
  const int frictionRows = m_tmpSolverContactFrictionConstraintPool.size();
  for (int j = 0; j < frictionRows; j++) {
    btSolverConstraint& c = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
    const btScalar total = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
    // A contact that does not push gives no friction, so its friction row is passed over in this
    // iteration.
    if (!(total > btScalar(0))) continue;
    // The bounds follow the contact's impulse as it stands in this iteration: friction 0.5 under
    // an impulse of 4 allows -2 to 2.
    c.m_lowerLimit = -(c.m_friction * total);
    c.m_upperLimit = c.m_friction * total;
    const btScalar r = SolveRowSse2(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
    residual = btMax(residual, r * r);
  }
  const int rollingRows = m_tmpSolverContactRollingFrictionConstraintPool.size();
  for (int j = 0; j < rollingRows; j++) {
    btSolverConstraint& c = m_tmpSolverContactRollingFrictionConstraintPool[j];
    const btScalar total = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
    if (!(total > btScalar(0))) continue;
    // Grows with the contact impulse but never past the coefficient itself: with 0.1, an impulse
    // of 0.5 allows 0.05 and one of 20 allows 0.1, not 2.
    const btScalar magnitude = btMin(c.m_friction * total, c.m_friction);
    c.m_lowerLimit = -magnitude;
    c.m_upperLimit = magnitude;
    const btScalar r = SolveRowSse2(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB], c);
    residual = btMax(residual, r * r);
  }
  return residual;
}

btScalar JointSolver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies,
                                                   btPersistentManifold** manifolds, int numManifolds,
                                                   btTypedConstraint** constraints, int numConstraints,
                                                   const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
  const btScalar r = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
      bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
  // Has to follow Bullet's setup, which fills the pools and their order arrays. Rolling friction
  // is not woven, as its loop walks the pool directly.
  if (interleaveRows) {
    Interleave(m_tmpSolverNonContactConstraintPool, m_orderNonContactConstraintPool);
    Interleave(m_tmpSolverContactConstraintPool, m_orderTmpConstraintPool);
    Interleave(m_tmpSolverContactFrictionConstraintPool, m_orderFrictionConstraintPool);
  }
  return r;
}

// The pool itself stays as it is and only the order array is handed on for change, so a friction
// row's m_frictionIndex still finds its contact.
void JointSolver::Interleave(const btConstraintArray& pool, btAlignedObjectArray<int>& order) {
  const int rows = pool.size();
  // An empty order has no first element to point to, and one of another length does not describe
  // this pool; both are left as they are.
  if (rows == 0 || order.size() != rows) return;
  _bodyA.resize(rows);
  _bodyB.resize(rows);
  // The fixed body takes no impulse, so rows that meet only through it wait for nothing.
  const auto live = [this](int id) { return m_tmpSolverBodyPool[id].m_originalBody ? id : RowInterleave::kNoBody; };
  for (int i = 0; i < rows; i++) {
    _bodyA[i] = live(pool[i].m_solverBodyIdA);
    _bodyB[i] = live(pool[i].m_solverBodyIdB);
  }
  _interleave.Order(m_tmpSolverBodyPool.size(), &order[0], rows, _bodyA.data(), _bodyB.data());
}

// The scan comes before Bullet's finish, which empties the row pools.
btScalar JointSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                                    const btContactSolverInfo& info) {
  for (int i = 0; anyBreakable && i < m_tmpSolverNonContactConstraintPool.size(); i++) {
    const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
    // For a joint row Bullet stores the constraint itself in this pointer, despite the field's
    // name.
    auto* c = static_cast<btTypedConstraint*>(row.m_originalContactPoint);
    if (!c || c->getUserConstraintType() != kBreakableType) continue;
    auto* j = static_cast<BreakableJoint*>(c);
    if (!j->Breakable()) continue;
    const bool linear = IsLinear(row.m_contactNormal1);
    const float cap = (linear ? j->maxForce : j->maxTorque) * info.m_timeStep;
    // A row held at its cap, to rounding.
    if (std::abs(row.m_appliedImpulse) < cap * (1.0f - 1e-4f)) continue;
    if (linear) j->forceReached = true;
    else j->torqueReached = true;
  }
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, numBodies, info);
}

}  // namespace physics_internal
