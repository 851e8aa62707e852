#include "presentation/UIShake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "mathlib/Noise.h"
#include "presentation/CameraShake.h"

CO_REGISTER(UIShake, SingletonBehaviour<UIShake>) {}

void UIShake::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("yDistance", yDistance);
  v.Field("perlinDistance", perlinDistance);
  v.Field("defaultYShakeSpeed", defaultYShakeSpeed);
  v.Field("defaultPerlinShakeSpeed", defaultPerlinShakeSpeed);
}

void UIShake::Start() {
  rumbleShakeCounter = Random::Range(0.0f, 130.0f);
  _rect = Ref<RectTransform>(GetComponent<RectTransform>());
  if (RectTransform* rt = _rect.get()) _startOffset = rt->anchoredPosition();
}

float UIShake::CalculateDistanceM(Vector3 position, Vector3 cameraCenter) {
  return CameraShake::CalculateDistanceM(position, cameraCenter);
}

Vector3 UIShake::CameraCenter() const {
  // The interface has no place in the world: distances count from the camera's view.
  const Camera* camera = Camera::main();
  Vector3 c = camera ? camera->transform()->position() : transform()->position();
  c.z = 0.0f;
  return c;
}

void UIShake::ShakeRumble(float duration, float strengthM, float speedM, float distanceM) {
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return;
  const float length = std::max(rumbleShakeTime, std::max(duration * distanceM, 0.06f));
  rumbleShakeTime = length;
  rumbleShakeDuration = length;
  rumbleStengthM = std::max(rumbleStengthM, strengthM * distanceM);
  rumbleShakeSpeed = defaultPerlinShakeSpeed * speedM;
  Apply();
}

void UIShake::ShakeRumble(float duration, float strengthM, float speedM, Vector3 position) {
  ShakeRumble(duration, strengthM, speedM, CalculateDistanceM(position, CameraCenter()));
}

void UIShake::ShakeY(float duration, float strengthM) {
  if (!(duration > 0.0f)) return;
  // A running bounce keeps its phase.
  if (yShakeTime <= 0.0f) yShakeCounter = 0.0f;
  const float length = std::max(yShakeTime, std::max(duration, 0.3f));
  yShakeTime = length;
  yShakeDuration = length;
  yStengthM = std::max(yStengthM, strengthM);
  yShakeSpeed = defaultYShakeSpeed;
}

void UIShake::ShakeY(Vector3 position, float duration, float strengthM) {
  const float distanceM = CalculateDistanceM(position, CameraCenter());
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return;
  if (yShakeTime <= 0.0f) yShakeCounter = 0.0f;
  const float length = std::max(yShakeTime, std::max(duration * distanceM, 0.3f));
  yShakeTime = length;
  yShakeDuration = length;
  yStengthM = std::max(yStengthM, strengthM * distanceM);
  yShakeSpeed = defaultYShakeSpeed;
}

Vector2 UIShake::Offset() const {
  const float k = perlinDistance * rumbleShakeCurrentIntensity;
  const float f = Mathf::Clamp01(yShakeTime / yShakeDuration);
  const float bounce = f * f * std::sin(yShakeCounter) * yDistance * yStengthM;
  return Vector2(Noise::GetPerlin(rumbleShakeCounter) * k, bounce + Noise::GetPerlin(rumbleShakeCounter + 500.0f) * k);
}

void UIShake::Apply() {
  if (RectTransform* rt = _rect.get()) rt->SetAnchoredPosition(_startOffset + Offset());
}

void UIShake::LateUpdate() {
  const float dt = Time::deltaTime();
  yShakeCounter += dt * yShakeSpeed;
  yShakeTime -= dt;
  rumbleShakeCounter += dt * rumbleShakeSpeed;
  yShakeSpeed *= 1.0f - dt * std::clamp(2.0f / yShakeDuration, 0.2f, 2.0f);
  rumbleShakeTime -= dt;
  rumbleShakeSpeed *= 1.0f - dt * std::clamp(6.0f / rumbleShakeDuration, 0.2f, 4.0f);
  const float target = Mathf::Clamp01(rumbleShakeTime / rumbleShakeDuration) * rumbleStengthM;
  rumbleShakeCurrentIntensity = Mathf::Lerp(rumbleShakeCurrentIntensity, target, Mathf::Clamp01(dt * 15.0f));
  Apply();
}
