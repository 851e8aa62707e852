/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Elements are addressed as (row,
 * column) and vectors are columns on the right, so translation sits in the last column and, in a
 * product, the right-hand matrix acts first. TRS composes an object transform, which rotation()
 * and lossyScale() read back from its first three columns. Perspective and Ortho produce
 * projections instead, and a perspective result needs MultiplyPoint for its divide by w.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

#include "engine/math/Mathf.h"

Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
void Matrix4x4::SetColumn(int i, Vector4 c) {
  (*this)(0, i) = c.x;
  (*this)(1, i) = c.y;
  (*this)(2, i) = c.z;
  (*this)(3, i) = c.w;
}
void Matrix4x4::SetRow(int i, Vector4 r) {
  (*this)(i, 0) = r.x;
  (*this)(i, 1) = r.y;
  (*this)(i, 2) = r.z;
  (*this)(i, 3) = r.w;
}

// The product is gathered in a separate matrix, so assigning it back to one of the operands works.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a(row, k) * b(k, col);
      r(row, col) = s;
    }
  return r;
}

// v.w decides whether translation counts: 1 moves the vector as a point, 0 leaves it a direction.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 4; ++i)
    if (a.GetColumn(i) != b.GetColumn(i)) return false;
  return true;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

namespace {
// Cofactor expansion in double, so near-singular transforms keep their precision.
struct Inverse4 {
  // The adjugate, not yet the inverse: each entry must still be divided by det.
  double inv[16];
  double det;
};
Inverse4 Adjugate(const Matrix4x4& mat) {
  double m[16];
  // Reads the elements by flat index, and inverse() writes them back by the same index. The
  // formulas hold for row or column storage alike, because transposing a matrix transposes its
  // inverse.
  for (int i = 0; i < 16; ++i) m[i] = mat[i];
  Inverse4 r;
  double* inv = r.inv;
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] -
           m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] +
           m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] -
           m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] +
            m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
            m[8] * m[2] * m[5];
  // Expands along four elements using cofactors already worked out above, so it has to come after
  // them.
  r.det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  return r;
}
}  // namespace

float Matrix4x4::determinant() const { return static_cast<float>(Adjugate(*this).det); }

Matrix4x4 Matrix4x4::inverse() const {
  Inverse4 a = Adjugate(*this);
  // A matrix that can't be inverted, or whose determinant isn't finite, gives the zero matrix
  // rather than an error. Callers that may pass a flattened transform, such as one with a zero
  // scale, have to check for that.
  if (a.det == 0.0 || !std::isfinite(a.det)) return zero;
  Matrix4x4 r;
  for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(a.inv[i] / a.det);
  return r;
}

Quaternion Matrix4x4::rotation() const {
  // Normalizing the columns removes the scale and leaves the directions of the rotated axes.
  Vector3 c0 = Vector3(m00, m10, m20).normalized();
  Vector3 c1 = Vector3(m01, m11, m21).normalized();
  Vector3 c2 = Vector3(m02, m12, m22).normalized();
  // The third column serves as forward and the second as up. If the y scale is zero, the second
  // column has no direction, so up is rebuilt from the other two as z cross x.
  return Quaternion::LookRotation(c2, c1 == Vector3::zero ? Vector3::Cross(c2, c0) : c1);
}

Vector3 Matrix4x4::lossyScale() const {
  // Lengths can't be negative, so mirroring is lost: a scale of (-2, 1, 1) reads back as (2, 1,
  // 1).
  return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

bool Matrix4x4::isIdentity() const {
  for (int i = 0; i < 16; ++i)
    if ((*this)[i] != identity[i]) return false;
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23);
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  // The divide gives perspective its foreshortening; for a matrix built by TRS, w is 1 and it
  // changes nothing.
  return r / w;
}
// Skips the bottom row and the divide. It matches MultiplyPoint only when that row is (0, 0, 0,
// 1), so it doesn't suit perspective matrices.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}
// Leaves out the last column, so directions are rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // Doubling up front supplies the factor 2 in every product below. The formula expects a unit
  // quaternion; other lengths would distort the axes.
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  // Each Vector4 is a column. For 90 degrees about z, z and w are about 0.7071, so zz and wz are 1
  // and the first column is (0, 1, 0): x turns into y.
  return Matrix4x4(Vector4(1.0f - (yy + zz), xy + wz, xz - wy, 0.0f), Vector4(xy - wz, 1.0f - (xx + zz), yz + wx, 0.0f),
                   Vector4(xz + wy, yz - wx, 1.0f - (xx + yy), 0.0f), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}
Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m = identity;
  m.m03 = v.x;
  m.m13 = v.y;
  m.m23 = v.z;
  return m;
}
Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m = identity;
  m.m00 = v.x;
  m.m11 = v.y;
  m.m22 = v.z;
  return m;
}
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling the columns equals multiplying by a scale matrix on the right. With the position
  // written in afterwards, the result is Translate * Rotate * Scale without two full products: a
  // point is scaled, then rotated, then moved.
  for (int row = 0; row < 3; ++row) {
    m(row, 0) *= scale.x;
    m(row, 1) *= scale.y;
    m(row, 2) *= scale.z;
  }
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // fov is the full vertical angle in degrees, hence the half. At 90 degrees f is about 1.
  float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  // Five elements are assigned below; the others have to start at zero, including m33, so that w
  // depends on depth alone.
  Matrix4x4 m;
  m.m00 = f / aspect;
  m.m11 = f;
  // Maps depth to -1..1 after the divide, looking down -z. With near 1 and far 3, m22 is -2 and
  // m23 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  m.m22 = (zFar + zNear) / (zNear - zFar);
  m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
  m.m32 = -1.0f;
  return m;
}
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // Starting from identity keeps w at 1, so the divide has no effect and size doesn't depend on
  // distance.
  Matrix4x4 m = identity;
  // Each axis is scaled to a width of 2, then centred by the offsets below: left 0 and right 4
  // give 0.5 and -1, so x = 0 maps to -1 and x = 4 to 1.
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  // Places an object at from and turns it towards to. This maps local space to world space; a view
  // matrix would be its inverse.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}
