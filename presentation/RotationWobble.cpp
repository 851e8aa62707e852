/*
 * Start stores the resting angles, and Update adds a sine swing about z to them each frame.
 * Building on the stored angles keeps the swing from piling up.
 */
#include "presentation/RotationWobble.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(RotationWobble, Behaviour) {}

void RotationWobble::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_wobbleOffset", _wobbleOffset);
  v.Field("_wobbleAmount", _wobbleAmount);
  v.Field("_wobbleSpeed", _wobbleSpeed);
  v.Field("_wobbleSpeedDecrease", _wobbleSpeedDecrease);
}

void RotationWobble::Start() { _startingRotation = transform()->localEulerAngles(); }

void RotationWobble::Update() {
  const float k = Mathf::Clamp01(std::min(Time::deltaTime(), 0.033f) * _wobbleSpeedDecrease);
  // Takes a share of the speed away each frame: a decrease of 1 over 0.02 s removes 2%, and 0
  // keeps the speed constant.
  _wobbleSpeed = Mathf::Lerp(_wobbleSpeed, 0.0f, k);
  const float angle = std::sin(_wobbleOffset + Time::realtimeSinceStartup() * _wobbleSpeed) * _wobbleAmount;
  transform()->SetLocalEulerAngles(_startingRotation + Vector3(0.0f, 0.0f, angle));
}
