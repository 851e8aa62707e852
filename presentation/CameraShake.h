#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/math/Vector3.h"

// Shakes the camera it sits on: a rumble (a quick jitter in x and y) and a vertical bounce, each
// running for its length and easing out. Requests without a shaker in the scene do nothing.
class CameraShake : public SingletonBehaviour<CameraShake> {
  CO_OBJECT(CameraShake, SingletonBehaviour<CameraShake>)
 public:
  float rumbleStrength = 0.15f;
  float rumbleSpeed = 40.0f;
  float yStrength = 0.12f;
  float defaultYShakeSpeed = 18.0f;

  void Fields(FieldVisitor& v) override;

  static void ShakeRumble(float duration, float strengthM, float speedM, float distanceM);
  static void ShakeY(float duration, float strengthM, float speedM, bool reversed);

  // The offset this frame added to the camera.
  Vector3 Offset() const { return _offset; }
  bool IsShaking() const { return _rumbleTime > 0.0f || _yShakeTime > 0.0f; }

  void LateUpdate() override;

 private:
  Vector3 _offset;
  float _rumbleTime = 0.0f, _rumbleLength = 0.0f, _rumbleStrengthM = 0.0f, _rumbleSpeedM = 1.0f, _rumblePhase = 0.0f;
  float _yShakeTime = 0.0f, _yShakeLength = 0.0f, _yStengthM = 0.0f, _ySpeed = 0.0f, _yPhase = 0.0f;
};
