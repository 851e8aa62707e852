#include "presentation/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

// After the floor camera has followed its target, so the shake rides on the follow.
CO_REGISTER(CameraShake, SingletonBehaviour<CameraShake>) { t.SetExecutionOrder(60); }

void CameraShake::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("rumbleStrength", rumbleStrength);
  v.Field("rumbleSpeed", rumbleSpeed);
  v.Field("yStrength", yStrength);
  v.Field("defaultYShakeSpeed", defaultYShakeSpeed);
}

void CameraShake::ShakeRumble(float duration, float strengthM, float speedM, float distanceM) {
  CameraShake* s = Instance();
  if (!s || duration <= 0.0f || distanceM <= 0.0f) return;
  s->_rumbleTime = std::max({s->_rumbleTime, duration * distanceM, 0.06f});
  s->_rumbleLength = std::max({s->_rumbleLength, duration * distanceM, 0.06f});
  s->_rumbleStrengthM = std::max(s->_rumbleStrengthM, strengthM * distanceM);
  s->_rumbleSpeedM = speedM;
}

void CameraShake::ShakeY(float duration, float strengthM, float speedM, bool reversed) {
  CameraShake* s = Instance();
  if (!s || duration <= 0.0f) return;
  if (s->_yShakeTime <= 0.0f) s->_yPhase = reversed ? 3.14159265f : 0.0f;
  s->_yShakeTime = std::max({s->_yShakeTime, duration, 0.3f});
  s->_yShakeLength = std::max({s->_yShakeLength, duration, 0.3f});
  s->_yStengthM = std::max(s->_yStengthM, strengthM);
  s->_ySpeed = s->defaultYShakeSpeed * speedM;
}

void CameraShake::LateUpdate() {
  const float dt = Time::deltaTime();
  Vector3 offset;
  if (_rumbleTime > 0.0f) {
    _rumbleTime = std::max(0.0f, _rumbleTime - dt);
    _rumblePhase += dt * rumbleSpeed * _rumbleSpeedM;
    const float fade = _rumbleLength > 0.0f ? _rumbleTime / _rumbleLength : 0.0f;
    const float a = rumbleStrength * _rumbleStrengthM * fade;
    offset += Vector3(std::sin(_rumblePhase * 1.3f) * a, std::sin(_rumblePhase * 1.7f + 1.0f) * a, 0.0f);
    if (_rumbleTime <= 0.0f) _rumbleStrengthM = _rumbleLength = 0.0f;
  }
  if (_yShakeTime > 0.0f) {
    _yShakeTime = std::max(0.0f, _yShakeTime - dt);
    _yPhase += dt * _ySpeed;
    const float fade = _yShakeLength > 0.0f ? _yShakeTime / _yShakeLength : 0.0f;
    offset.y += std::sin(_yPhase) * yStrength * _yStengthM * fade;
    if (_yShakeTime <= 0.0f) _yStengthM = _yShakeLength = 0.0f;
  }
  // The follow above has already placed the camera from last frame's shaken position; only the
  // change of offset is added, so the shake never drifts the camera.
  transform()->SetPosition(transform()->position() - _offset + offset);
  _offset = offset;
}
