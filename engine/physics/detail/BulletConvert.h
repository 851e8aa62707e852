/*
 * Converts vectors, quaternions and poses between the engine's types and Bullet's, by value.
 */
#pragma once
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Our vectors and quaternions map component for component onto Bullet's.
inline btVector3 ToBt(Vector3 v) { return btVector3(v.x, v.y, v.z); }
// Bullet's vector carries a fourth component, which is dropped here.
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.x(), q.y(), q.z(), q.w()); }
// The position comes first here, but btTransform takes the rotation first.
inline btTransform ToBt(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }
