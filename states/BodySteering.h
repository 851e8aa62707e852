#pragma once
#include "engine/math/Vector3.h"

class Rigidbody;

// The running states steer the torso by its velocity only; the joints and balance forces bring the
// rest of the body along. Each helper does nothing without a torso; t is clamped to 0 ... 1.
namespace BodySteering {
// vx = Lerp(vx, target, t); y and z unchanged.
void LerpX(Rigidbody* torso, float target, float t);
// vz = Lerp(vz, target, t); x and y unchanged.
void LerpZ(Rigidbody* torso, float target, float t);
// The whole velocity toward `target`.
void Lerp(Rigidbody* torso, Vector3 target, float t);
// The stop used when no direction is held: vx toward 0 at 24 a second.
void StopX(Rigidbody* torso, float dt);
}  // namespace BodySteering
