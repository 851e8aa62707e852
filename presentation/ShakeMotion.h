#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class FieldVisitor;

// The bounce and rumble that both shakers mix: a vertical sine that slows and fades with the square
// of its time left, plus a two-axis noise rumble. Requests extend a running shake and keep the
// larger strength; the shaker decides which clock drives it and where the offset goes.
struct ShakeMotion {
  float yDistance = 0.5f;
  float perlinDistance = 0.36f;
  float defaultYShakeSpeed = 30.0f;
  float defaultPerlinShakeSpeed = 22.0f;
  float yShakeTime = 0.0f;
  float yShakeDuration = 20.0f;
  float yStengthM = 0.0f;
  float yShakeCounter = 0.0f;
  float yShakeSpeed = 30.0f;
  float rumbleShakeTime = 0.0f;
  float rumbleShakeCurrentIntensity = 0.0f;
  float rumbleShakeDuration = 20.0f;
  float rumbleStengthM = 0.0f;
  float rumbleShakeCounter = 0.0f;
  float rumbleShakeSpeed = 30.0f;

  // 1 within 13 units, 0 beyond 27, linear between; height counts at 0.3.
  static float CalculateDistanceM(Vector3 position, Vector3 cameraCenter);

  // False when the request is too short or too far to shake anything.
  bool RequestRumble(float duration, float strengthM, float speedM, float distanceM);
  // `reversed` starts an idle bounce downward; a running bounce keeps its phase.
  void RequestBounce(float duration, float strengthM, float speedM, bool reversed);
  // The bounce weakened by the source's distance factor, at the default speed.
  void RequestBounceFrom(float distanceM, float duration, float strengthM);
  // One frame of `dt` seconds on whichever clock the shaker runs.
  void AdvanceShake(float dt);
  // The offset in the shaken plane after the last advance.
  Vector2 ShakeOffset() const;

 protected:
  void ShakeFields(FieldVisitor& v);
  void RandomiseRumblePhase();
};
