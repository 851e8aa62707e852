#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

// Single-axis setters, uniform scale, reset to the local identity, whole-hierarchy moves,
// transform matrices and destroying children.
namespace TransformExtensions {
// Local position 0, rotation identity, scale 1: the transform sits exactly on its parent.
void Reset(Transform* t);
void SetScale(Transform* t, float value);
void SetX(Transform* t, float value);
void SetY(Transform* t, float value);
void SetZ(Transform* t, float value);
void SetLocalX(Transform* t, float value);
void SetLocalY(Transform* t, float value);
void SetLocalZ(Transform* t, float value);
void SetScaleX(Transform* t, float value);
void SetScaleY(Transform* t, float value);
void SetScaleZ(Transform* t, float value);
void AddX(Transform* t, float amount);
void AddY(Transform* t, float amount);
void AddZ(Transform* t, float amount);
// World position, world rotation, then local scale from the matrix.
void SetTRS(Transform* t, const Matrix4x4& matrix);
Matrix4x4 GetTRSMatrix(const Transform* t);
Matrix4x4 GetLocalTRSMatrix(const Transform* t);
// With `dontChangeChildren` the direct children keep their world rotation (and their world
// position when the parent only translates).
void SetPositionAndRotation(Transform* t, const Vector3& position, const Quaternion& rotation, bool dontChangeChildren);
// Deferred destruction of every direct child, listed before any goes.
void DestroyChildren(Transform* t);
}  // namespace TransformExtensions
