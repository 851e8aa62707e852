#include "presentation/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "mathlib/Noise.h"

// After the floor camera (50) has placed the rig, before the visible rectangle is measured (100).
CO_REGISTER(CameraShake, SingletonBehaviour<CameraShake>) { t.SetExecutionOrder(60); }

void CameraShake::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("perlinDistance", perlinDistance);
  v.Field("defaultPerlinShakeSpeed", defaultPerlinShakeSpeed);
  v.Field("yDistance", yDistance);
  v.Field("defaultYShakeSpeed", defaultYShakeSpeed);
}

void CameraShake::Start() { rumbleShakeCounter = Random::Range(0.0f, 130.0f); }

void CameraShake::ShakeRumble(float duration, float strengthM, float speedM, float distanceM) {
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return;
  const float length = std::max(rumbleShakeTime, std::max(duration * distanceM, 0.06f));
  rumbleShakeTime = length;
  rumbleShakeDuration = length;
  rumbleStengthM = std::max(rumbleStengthM, strengthM * distanceM);
  rumbleShakeSpeed = defaultPerlinShakeSpeed * speedM;
}

float CameraShake::CalculateDistanceM(Vector3 position, Vector3 cameraCenter) {
  Vector3 v = cameraCenter - position;
  v.y *= 0.3f;
  return 1.0f - Mathf::Clamp01((v.magnitude() - 13.0f) / 14.0f);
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
  const float distanceM = CalculateDistanceM(position, CameraCenter());
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return;
  if (yShakeTime <= 0.0f) yShakeCounter = 0.0f;
  const float length = std::max(yShakeTime, std::max(duration * distanceM, 0.3f));
  yShakeTime = length;
  yShakeDuration = length;
  yStengthM = std::max(yStengthM, strengthM * distanceM);
  yShakeSpeed = defaultYShakeSpeed;
}

void CameraShake::ShakeY(float duration, float strengthM, float speedM, bool reversed) {
  if (!(duration > 0.0f)) return;
  // A running bounce keeps its phase.
  if (yShakeTime <= 0.0f) yShakeCounter = reversed ? Mathf::PI : 0.0f;
  const float length = std::max(yShakeTime, std::max(duration, 0.3f));
  yShakeTime = length;
  yShakeDuration = length;
  yStengthM = std::max(yStengthM, strengthM);
  yShakeSpeed = defaultYShakeSpeed * speedM;
}

Vector3 CameraShake::Offset() const {
  const float k = perlinDistance * rumbleShakeCurrentIntensity;
  const float f = Mathf::Clamp01(yShakeTime / yShakeDuration);
  const float bounce = f * f * std::sin(yShakeCounter) * yDistance * yStengthM;
  return Vector3(Noise::GetPerlin(rumbleShakeCounter) * k, bounce + Noise::GetPerlin(rumbleShakeCounter + 500.0f) * k,
                 0.0f);
}

void CameraShake::Update() {
  transform()->SetPosition(transform()->position() - _applied);
  _applied = Vector3::zero;
}

void CameraShake::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  yShakeCounter += dt * yShakeSpeed;
  yShakeTime -= dt;
  yShakeSpeed *= 1.0f - dt * std::clamp(2.0f / yShakeDuration, 0.2f, 2.0f);
  rumbleShakeCounter += dt * rumbleShakeSpeed;
  rumbleShakeTime -= dt;
  rumbleShakeSpeed *= 1.0f - dt * std::clamp(6.0f / rumbleShakeDuration, 0.2f, 4.0f);
  const float target = Mathf::Clamp01(rumbleShakeTime / rumbleShakeDuration) * rumbleStengthM;
  rumbleShakeCurrentIntensity = Mathf::Lerp(rumbleShakeCurrentIntensity, target, Mathf::Clamp01(dt * 15.0f));
  _applied = Offset();
  transform()->SetPosition(transform()->position() + _applied);
}
