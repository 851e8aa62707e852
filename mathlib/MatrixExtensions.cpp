/*
 * Reads position, rotation and scale straight from the columns of a 4x4 transform; the three
 * getters work independently and share no decomposition.
 */
#include "mathlib/MatrixExtensions.h"

namespace MatrixExtensions {
Vector3 GetTranslation(const Matrix4x4& m) { return {m.m03, m.m13, m.m23}; }
Quaternion GetRotation(const Matrix4x4& m) {
  return Quaternion::LookRotation(Vector3(m.m02, m.m12, m.m22), Vector3(m.m01, m.m11, m.m21));
}
Vector3 GetScale(const Matrix4x4& m) {
  return {m.GetColumn(0).magnitude(), m.GetColumn(1).magnitude(), m.GetColumn(2).magnitude()};
}
}  // namespace MatrixExtensions
