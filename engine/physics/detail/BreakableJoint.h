#pragma once
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

// Bullet caps every row of a joint at one breaking impulse and drops the joint when a row reaches
// it: newton seconds on the linear rows, but the same number on the angular rows, where it means
// something else. Our joints cap their linear rows by the break force and their angular rows by the
// break torque, each times the step the solver runs (so a change of step needs nothing re-derived),
// and the world's solver reports which kind reached its cap.
namespace physics_internal {

class BreakableJoint final : public btGeneric6DofSpring2Constraint {
 public:
  BreakableJoint(btRigidBody& a, btRigidBody& b, const btTransform& frameA, const btTransform& frameB);

  // Newtons and newton metres; infinite: no cap.
  float maxForce = SIMD_INFINITY;
  float maxTorque = SIMD_INFINITY;
  // Set by the solver when a row reached its cap in the last solve; cleared by the joint.
  bool forceReached = false;
  bool torqueReached = false;

  bool Breakable() const;
  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;

 private:
  int _rows = 0;
};

class JointSolver final : public btSequentialImpulseConstraintSolver {
 protected:
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int numBodies, const btContactSolverInfo& info) override;
};

}  // namespace physics_internal
