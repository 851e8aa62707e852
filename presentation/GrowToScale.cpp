/*
 * Counts the delay down, then moves the local scale a limited step toward the target each frame.
 */
#include "presentation/GrowToScale.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(GrowToScale, Behaviour) {}

void GrowToScale::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_growTarget", _growTarget);
  v.Field("_growSpeed", _growSpeed);
  v.Field("_delay", _delay);
}

void GrowToScale::Update() {
  const float d = std::clamp(Time::deltaTime(), 0.0f, 0.033f);
  if (_delay > 0.0f) {
    _delay -= d;
    return;
  }
  // The step is a length in scale space: from zero to (1, 1, 1) is about 1.73, so speed 2 takes
  // about 0.87 s.
  transform()->SetLocalScale(Vector3::MoveTowards(transform()->localScale(), _growTarget, d * _growSpeed));
}
