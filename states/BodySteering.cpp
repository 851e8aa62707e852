/*
 * Steers the torso by reading its velocity, blending it and writing it back; StopX reuses LerpX
 * with target 0, so a step of 0.02 s takes away 0.48 of the sideways speed.
 */
#include "states/BodySteering.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace BodySteering {
void LerpX(Rigidbody* torso, float target, float t) {
  if (!torso) return;
  Vector3 v = torso->velocity();
  v.x = Mathf::Lerp(v.x, target, t);
  torso->SetVelocity(v);
}

void LerpZ(Rigidbody* torso, float target, float t) {
  if (!torso) return;
  Vector3 v = torso->velocity();
  v.z = Mathf::Lerp(v.z, target, t);
  torso->SetVelocity(v);
}

void Lerp(Rigidbody* torso, Vector3 target, float t) {
  if (torso) torso->SetVelocity(Vector3::Lerp(torso->velocity(), target, t));
}

void StopX(Rigidbody* torso, float dt) { LerpX(torso, 0.0f, dt * 24.0f); }
}  // namespace BodySteering
