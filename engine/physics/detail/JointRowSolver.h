#pragma once
#include <emmintrin.h>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace physics_internal {
// One Gauss-Seidel row update with SSE2: the same operations as Bullet's scalar generic row, in the
// same order (each dot product summed x, y, then z), so the results are bit for bit the same. The
// installed Bullet is built without its own SIMD rows; the joints' rows are most of its solve.
// Inline, so the solver's loop runs the rows without a call between them.
namespace row_detail {
inline __m128 Load(const btVector3& v) { return _mm_loadu_ps(v.m_floats); }

// x + y of the low two lanes.
inline float SumLow(__m128 v) { return _mm_cvtss_f32(_mm_add_ss(v, _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1)))); }

// delta += (n * invMass) * impulse * linearFactor; angular += angularComponent * (impulse * angularFactor),
// as the solver body applies an impulse. The fourth lane (padding) gets nothing added.
inline void Apply(btSolverBody& body, __m128 lin, __m128 ang, const btVector3& normal, const btVector3& angular,
                  __m128 dI) {
  const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
  const __m128 dLin =
      _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.internalGetInvMass())), dI), Load(body.m_linearFactor));
  const __m128 dAng = _mm_mul_ps(Load(angular), _mm_mul_ps(dI, Load(body.m_angularFactor)));
  _mm_storeu_ps(body.internalGetDeltaLinearVelocity().m_floats, _mm_add_ps(lin, _mm_and_ps(xyz, dLin)));
  _mm_storeu_ps(body.internalGetDeltaAngularVelocity().m_floats, _mm_add_ps(ang, _mm_and_ps(xyz, dAng)));
}
}  // namespace row_detail

inline btScalar SolveRowSse2(btSolverBody& bodyA, btSolverBody& bodyB, const btSolverConstraint& c) {
  btScalar deltaImpulse = c.m_rhs - btScalar(c.m_appliedImpulse) * c.m_cfm;
  const __m128 linA = row_detail::Load(bodyA.internalGetDeltaLinearVelocity()),
               angA = row_detail::Load(bodyA.internalGetDeltaAngularVelocity());
  const __m128 linB = row_detail::Load(bodyB.internalGetDeltaLinearVelocity()),
               angB = row_detail::Load(bodyB.internalGetDeltaAngularVelocity());
  // The four dot products at once: products per lane, transposed, then (x + y) + z.
  __m128 p0 = _mm_mul_ps(row_detail::Load(c.m_contactNormal1), linA);
  __m128 p1 = _mm_mul_ps(row_detail::Load(c.m_relpos1CrossNormal), angA);
  __m128 p2 = _mm_mul_ps(row_detail::Load(c.m_contactNormal2), linB);
  __m128 p3 = _mm_mul_ps(row_detail::Load(c.m_relpos2CrossNormal), angB);
  _MM_TRANSPOSE4_PS(p0, p1, p2, p3);  // p0 holds the four x products, p1 the y, p2 the z
  const __m128 dots = _mm_add_ps(_mm_add_ps(p0, p1), p2);
  const btScalar deltaVel1Dotn = row_detail::SumLow(dots);
  const btScalar deltaVel2Dotn = row_detail::SumLow(_mm_movehl_ps(dots, dots));
  deltaImpulse -= deltaVel1Dotn * c.m_jacDiagABInv;
  deltaImpulse -= deltaVel2Dotn * c.m_jacDiagABInv;

  const btScalar sum = btScalar(c.m_appliedImpulse) + deltaImpulse;
  if (sum < c.m_lowerLimit) {
    deltaImpulse = c.m_lowerLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_lowerLimit;
  } else if (sum > c.m_upperLimit) {
    deltaImpulse = c.m_upperLimit - c.m_appliedImpulse;
    c.m_appliedImpulse = c.m_upperLimit;
  } else {
    c.m_appliedImpulse = sum;
  }
  const __m128 dI = _mm_set1_ps(deltaImpulse);
  if (bodyA.m_originalBody) row_detail::Apply(bodyA, linA, angA, c.m_contactNormal1, c.m_angularComponentA, dI);
  if (bodyB.m_originalBody) {
    // One body on both sides sees the first half of the impulse first.
    const bool same = &bodyA == &bodyB;
    row_detail::Apply(bodyB, same ? row_detail::Load(bodyB.internalGetDeltaLinearVelocity()) : linB,
                      same ? row_detail::Load(bodyB.internalGetDeltaAngularVelocity()) : angB, c.m_contactNormal2,
                      c.m_angularComponentB, dI);
  }
  return deltaImpulse * (1. / c.m_jacDiagABInv);
}
}  // namespace physics_internal
