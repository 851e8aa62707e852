#pragma once
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

#include "engine/physics/detail/RowInterleave.h"

// Bullet caps every row of a joint at one breaking impulse and drops the joint when a row reaches
// it: newton seconds on the linear rows, but the same number on the angular rows, where it means
// something else. Our joints cap their linear rows by the break force and their angular rows by the
// break torque, each times the step the solver runs (so a change of step needs nothing re-derived),
// and the world's solver reports which kind reached its cap.
//
// A limited angular axis costs Bullet two rows every step, near its stops or not. Far from both
// stops (a margin of kStopMargin plus twice the distance the axis turns in a step) they cannot be
// reached within the step, so they are left out; the drive's motor row stays as it was. The solve
// runs in a different order then, so results move by rounding, not in quality.
namespace physics_internal {

inline constexpr float kStopMargin = 0.05f;  // radians

class BreakableJoint final : public btGeneric6DofSpring2Constraint {
 public:
  BreakableJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB);

  // Newtons and newton metres; infinite: no cap.
  float maxForce = SIMD_INFINITY;
  float maxTorque = SIMD_INFINITY;
  // Set by the solver when a row reached its cap in the last solve; cleared by the joint.
  bool forceReached = false;
  bool torqueReached = false;

  // The step the next solve runs, set before it (for the stop margin below).
  float stepTime = 0;
  // Set when the frames were just calculated for this step's drives (the bodies do not move before
  // the solve), so the solver's row count need not calculate them again.
  bool framesFresh = false;

  bool Breakable() const;
  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;

 private:
  int _rows = 0;
  // Bullet's row count for frames already calculated: per linear axis, per angular axis after
  // testing its limit.
  void CountRows(btConstraintInfo1* info);
};

class JointSolver final : public btSequentialImpulseConstraintSolver {
 public:
  // Off when no joint can break this step: the rows need no scan.
  bool anyBreakable = true;
  // Our SSE2 row update (bit for bit Bullet's scalar one, faster); off: Bullet's own.
  bool sse2Rows = true;
  // Rows of bodies that never meet woven together (the same results, solved faster); off: Bullet's
  // own order.
  bool interleaveRows = true;

 protected:
  btScalar solveGroupCacheFriendlySetup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;
  // Bullet picks its row functions again whenever the solver mode changes, so ours is set here.
  btScalar solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                btPersistentManifold** manifolds, int numManifolds, btTypedConstraint** constraints,
                                int numConstraints, const btContactSolverInfo& info,
                                btIDebugDraw* debugDrawer) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies,
                                         const btContactSolverInfo& info) override;

 private:
  void Interleave(const btConstraintArray& pool, btAlignedObjectArray<int>& order);
  RowInterleave _interleave;
  std::vector<int> _bodyA, _bodyB;
};

}  // namespace physics_internal
