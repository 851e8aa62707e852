/*
 * Declares the 4x4 transform type with its products, comparisons and constants. Sixteen separate
 * floats double as one flat array, so the named fields and both kinds of indexer reach the same
 * storage. The static builders make transforms and projections, which operator* combines and the
 * Multiply functions apply to points or directions. The static Inverse and Transpose only forward
 * to the member versions, which leave their matrix unchanged.
 */
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// A 4x4 matrix, stored column by column (mRC is row R, column C). Points are column vectors.
struct Matrix4x4 {
  // The declaration order is the storage order. The indexers count from m00, so reordering these
  // fields would change which element an index reaches.
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  // A default matrix is all zeros, not the identity.
  constexpr Matrix4x4() = default;
  // Takes columns, not rows: c3 fills m03 to m33, the last column.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m00(c0.x),
        m10(c0.y),
        m20(c0.z),
        m30(c0.w),
        m01(c1.x),
        m11(c1.y),
        m21(c1.z),
        m31(c1.w),
        m02(c2.x),
        m12(c2.y),
        m22(c2.z),
        m32(c2.w),
        m03(c3.x),
        m13(c3.y),
        m23(c3.z),
        m33(c3.w) {}

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  // Column-major element index 0..15.
  float& operator[](int index) { return (&m00)[index]; }
  float operator[](int index) const { return (&m00)[index]; }
  // Row 1, column 2 gives 1 + 2 * 4 = 9, the position of m12. Neither argument is range-checked.
  float& operator()(int row, int column) { return (&m00)[row + column * 4]; }
  float operator()(int row, int column) const { return (&m00)[row + column * 4]; }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  // The zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  bool isIdentity() const;

  Vector3 MultiplyPoint(Vector3 point) const;     // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 point) const;  // affine part only
  Vector3 MultiplyVector(Vector3 vector) const;

  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 vector);
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
  // Clip-space projections in the OpenGL convention (view looks down -z, depth maps to [-1, 1]).
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Object-to-world transform at `from` with +z toward `to`.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
};

// Defined outside the struct because the type is still incomplete within its own body.
inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0),
                                               Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& m, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
