#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/math/Vector3.h"

// The camera's noise rumble for hits and gunfire. Each request extends a running rumble and keeps
// the larger strength. It runs in unscaled time so it keeps going through hit-stops. The offset is
// taken back before the camera rig moves and laid on again after, so the camera never drifts.
class CameraShake : public SingletonBehaviour<CameraShake> {
  CO_OBJECT(CameraShake, SingletonBehaviour<CameraShake>)
 public:
  float perlinDistance = 0.36f;
  float defaultPerlinShakeSpeed = 22.0f;
  float rumbleShakeTime = 0.0f;
  float rumbleShakeCurrentIntensity = 0.0f;
  float rumbleShakeDuration = 20.0f;
  float rumbleStengthM = 0.0f;
  float rumbleShakeCounter = 0.0f;
  float rumbleShakeSpeed = 30.0f;

  void Fields(FieldVisitor& v) override;

  void ShakeRumble(float duration, float strengthM, float speedM, float distanceM);
  // Weakened by the source's distance from the camera's centre in the play plane.
  void ShakeRumble(float duration, float strengthM, float speedM, Vector3 position);
  // 1 within 13 units, 0 beyond 27, linear between; height counts at 0.3.
  static float CalculateDistanceM(Vector3 position, Vector3 cameraCenter);

  // The vertical bounce of slams and lifts: a sine that slows and fades with the square of its
  // time left; `reversed` starts it downward.
  float yDistance = 0.5f;
  float defaultYShakeSpeed = 30.0f;
  float yShakeTime = 0.0f;
  float yShakeDuration = 20.0f;
  float yStengthM = 0.0f;
  float yShakeCounter = 0.0f;
  float yShakeSpeed = 30.0f;
  void ShakeY(float duration, float strengthM, float speedM, bool reversed);
  void ShakeY(Vector3 position, float duration, float strengthM);
  // The offset laid on the camera after the last frame.
  Vector3 AppliedOffset() const { return _applied; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Vector3 Offset() const;
  Vector3 CameraCenter() const;
  Vector3 _applied;
};
