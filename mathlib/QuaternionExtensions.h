#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Pure helpers on rotations, taking the rotation first.
namespace QuaternionExtensions {
inline Quaternion AddRotation(Quaternion q, Quaternion rotation) { return q * rotation; }
inline Quaternion SubtractRotation(Quaternion q, Quaternion rotation) { return q * Quaternion::Inverse(rotation); }
// No guard against a zero quaternion.
Quaternion Normalized(Quaternion q);
// No NaN component and unit length by the approximate comparison.
bool IsValid(Quaternion q);
// The rotation mirrored in the plane through the origin with this normal.
Quaternion Reflect(Quaternion rotation, Vector3 normal);
inline Vector3 GetForwardVector(Quaternion q) { return q * Vector3::forward; }
inline Vector3 GetUpVector(Quaternion q) { return q * Vector3::up; }
inline Vector3 GetRightVector(Quaternion q) { return q * Vector3::right; }
inline Vector3 GetBackVector(Quaternion q) { return q * Vector3::back; }
inline Vector3 GetDownVector(Quaternion q) { return q * Vector3::down; }
inline Vector3 GetLeftVector(Quaternion q) { return q * Vector3::left; }
}  // namespace QuaternionExtensions
