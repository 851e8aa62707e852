#pragma once
#include "engine/math/Matrix4x4.h"

// Pose parts of a transform matrix.
namespace MatrixExtensions {
Vector3 GetTranslation(const Matrix4x4& m);
// The look rotation with column 2 forward and column 1 up.
Quaternion GetRotation(const Matrix4x4& m);
// Column lengths over all four rows, bottom row included.
Vector3 GetScale(const Matrix4x4& m);
}  // namespace MatrixExtensions
