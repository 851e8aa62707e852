#pragma once
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

// The balance components turn bodies with couples: two opposite impulses at the ends of a lever,
// which turn without pushing.
namespace BodyForces {
// Turns `body` so that the lever (local to `frame`) points along `direction`: impulse direction x k
// at the lever's end and its opposite at the other end.
inline void Couple(Rigidbody* body, const Transform* frame, Vector3 direction, float k, Vector3 lever) {
  const Vector3 impulse = direction * k;
  body->AddForceAtPosition(impulse, frame->TransformPoint(lever), ForceMode::Impulse);
  body->AddForceAtPosition(-impulse, frame->TransformPoint(-lever), ForceMode::Impulse);
}
// Turning components let their body spin faster than a plain body may.
inline constexpr float kTurningMaxAngularVelocity = 100.0f;
}  // namespace BodyForces
