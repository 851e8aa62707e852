/*
 * Mixes two camera shakes: a noise-driven rumble on both axes and a sine bounce on y. The Request
 * methods set length, strength and speed, AdvanceShake moves the timers and phases on, and
 * ShakeOffset turns the current state into an offset without changing it.
 */
#include "presentation/ShakeMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "mathlib/Noise.h"

float ShakeMotion::CalculateDistanceM(Vector3 position, Vector3 cameraCenter) {
  Vector3 v = cameraCenter - position;
  v.y *= 0.3f;
  // Full strength up to 13 units away, none from 27 on: 20 units gives 1 - 7 / 14 = 0.5. Height
  // differences count for only 0.3 of their size.
  return 1.0f - Mathf::Clamp01((v.magnitude() - 13.0f) / 14.0f);
}

bool ShakeMotion::RequestRumble(float duration, float strengthM, float speedM, float distanceM) {
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return false;
  // A request never shortens a running rumble: with 0.5 s left, a request for 0.2 s keeps 0.5. The
  // stronger strength wins too, but the speed is the newest one's.
  const float length = std::max(rumbleShakeTime, std::max(duration * distanceM, 0.06f));
  rumbleShakeTime = length;
  rumbleShakeDuration = length;
  rumbleStengthM = std::max(rumbleStengthM, strengthM * distanceM);
  rumbleShakeSpeed = defaultPerlinShakeSpeed * speedM;
  return true;
}

void ShakeMotion::RequestBounce(float duration, float strengthM, float speedM, bool reversed) {
  if (!(duration > 0.0f)) return;
  // The phase is reset only when no bounce is running, so an overlapping request doesn't make the
  // view jump. Starting at PI flips the first swing.
  if (yShakeTime <= 0.0f) yShakeCounter = reversed ? Mathf::PI : 0.0f;
  const float length = std::max(yShakeTime, std::max(duration, 0.3f));
  yShakeTime = length;
  yShakeDuration = length;
  yStengthM = std::max(yStengthM, strengthM);
  yShakeSpeed = defaultYShakeSpeed * speedM;
}

void ShakeMotion::RequestBounceFrom(float distanceM, float duration, float strengthM) {
  if (!(duration > 0.0f) || !(distanceM > 0.0f)) return;
  // Distance shortens and weakens the bounce, but RequestBounce still holds it to at least 0.3 s.
  RequestBounce(duration * distanceM, strengthM * distanceM, 1.0f, false);
}

void ShakeMotion::AdvanceShake(float dt) {
  yShakeCounter += dt * yShakeSpeed;
  yShakeTime -= dt;
  rumbleShakeCounter += dt * rumbleShakeSpeed;
  // Longer shakes lose speed more gently: a 1 s bounce decays at a rate of 2 per second, a 10 s
  // one at 0.2.
  yShakeSpeed *= 1.0f - dt * std::clamp(2.0f / yShakeDuration, 0.2f, 2.0f);
  rumbleShakeTime -= dt;
  rumbleShakeSpeed *= 1.0f - dt * std::clamp(6.0f / rumbleShakeDuration, 0.2f, 4.0f);
  const float target = Mathf::Clamp01(rumbleShakeTime / rumbleShakeDuration) * rumbleStengthM;
  // Easing softens sudden starts: a 0.02 s frame covers 30% of the gap to the target.
  rumbleShakeCurrentIntensity = Mathf::Lerp(rumbleShakeCurrentIntensity, target, Mathf::Clamp01(dt * 15.0f));
}

Vector2 ShakeMotion::ShakeOffset() const {
  const float k = perlinDistance * rumbleShakeCurrentIntensity;
  const float f = Mathf::Clamp01(yShakeTime / yShakeDuration);
  // Squaring the time left makes the bounce die away early: at half time a quarter of the height
  // remains.
  const float bounce = f * f * std::sin(yShakeCounter) * yDistance * yStengthM;
  // The shift of 500 reads another stretch of noise, so x and y don't move in step.
  return Vector2(Noise::GetPerlin(rumbleShakeCounter) * k, bounce + Noise::GetPerlin(rumbleShakeCounter + 500.0f) * k);
}

void ShakeMotion::ShakeFields(FieldVisitor& v) {
  v.Field("yDistance", yDistance);
  v.Field("perlinDistance", perlinDistance);
  v.Field("defaultYShakeSpeed", defaultYShakeSpeed);
  v.Field("defaultPerlinShakeSpeed", defaultPerlinShakeSpeed);
}

// A random start in the noise keeps rumbles from repeating the same pattern.
void ShakeMotion::RandomiseRumblePhase() { rumbleShakeCounter = Random::Range(0.0f, 130.0f); }
