/*
 * Eases a value toward a target over repeated calls, with the caller keeping currentVelocity
 * between them.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

// The critically damped spring of Vector2::SmoothDamp and Vector3::SmoothDamp, written once.
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
  // Keeps omega finite for a zero or negative time.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // A polynomial approximation of e^-x.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  V originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float sqr = change.sqrMagnitude();
  // Limits the distance to the target, which bounds the speed.
  if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
  target = current - change;
  V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  V output = target + (change + temp) * exp;
  // Never overshoot the target.
  if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    // The output was just set to the target, so this clears the velocity.
    currentVelocity = (output - originalTo) / deltaTime;
  }
  return output;
}
