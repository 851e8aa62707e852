/*
 * Wraps the shared shake motion and applies its offset to the rig. Update removes the last offset,
 * the floor camera then moves the clean position, and LateUpdate advances the motion and adds the
 * new offset. Requests can arrive at any point in between, which is why the centre is computed
 * from _applied.
 */
#include "presentation/CameraShake.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

// After the floor camera (50) has placed the rig, before the visible rectangle is measured (100).
CO_REGISTER(CameraShake, SingletonBehaviour<CameraShake>) { t.SetExecutionOrder(60); }

void CameraShake::Fields(FieldVisitor& v) {
  Super::Fields(v);
  ShakeFields(v);
}

void CameraShake::Start() { RandomiseRumblePhase(); }

void CameraShake::ShakeRumble(float duration, float strengthM, float speedM, float distanceM) {
  RequestRumble(duration, strengthM, speedM, distanceM);
}

Vector3 CameraShake::CameraCenter() const {
  // The rig's place without the shake's own offset.
  Vector3 c = transform()->position() - _applied;
  c.z = 0.0f;
  return c;
}

void CameraShake::ShakeRumble(float duration, float strengthM, float speedM, Vector3 position) {
  ShakeRumble(duration, strengthM, speedM, CalculateDistanceM(position, CameraCenter()));
}

void CameraShake::ShakeY(Vector3 position, float duration, float strengthM) {
  RequestBounceFrom(CalculateDistanceM(position, CameraCenter()), duration, strengthM);
}

void CameraShake::ShakeY(float duration, float strengthM, float speedM, bool reversed) {
  RequestBounce(duration, strengthM, speedM, reversed);
}

void CameraShake::Update() {
  transform()->SetPosition(transform()->position() - _applied);
  // Must be cleared together with the subtraction, or CameraCenter would take the same offset off
  // a second time.
  _applied = Vector3::zero;
}

void CameraShake::LateUpdate() {
  // Advanced before the offset is read, so the camera shows this frame's motion.
  AdvanceShake(Time::unscaledDeltaTime());
  const Vector2 offset = ShakeOffset();
  _applied = Vector3(offset.x, offset.y, 0.0f);
  transform()->SetPosition(transform()->position() + _applied);
}
