#pragma once
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace physics_internal {
// One Gauss-Seidel row update with SSE2: the same operations as Bullet's scalar generic row, in the
// same order (each dot product summed x, y, then z), so the results are bit for bit the same. The
// installed Bullet is built without its own SIMD rows; the joints' rows are most of its solve.
btScalar SolveRowSse2(btSolverBody& bodyA, btSolverBody& bodyB, const btSolverConstraint& c);
}  // namespace physics_internal
