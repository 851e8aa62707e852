/*
 * Moves its object left each frame, at a speed drawn once from 1 to 3 and scaled by the caller's
 * factor.
 */
#include "presentation/Cloud.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "mathlib/FloatRange.h"

CO_REGISTER(Cloud, Behaviour) {}

void Cloud::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("layer", layer);
  v.Field("_speed", _speed);
}

void Cloud::Initialize(float speedMod) { _speed = FloatRange(1.0f, 3.0f).ChooseRandom() * speedMod; }

void Cloud::Update() {
  Vector3 p = transform()->position();
  p.x -= _speed * Time::deltaTime();
  // The overshoot is dropped: -30.2 becomes exactly 40.
  if (p.x < -30.0f) p.x = 40.0f;
  transform()->SetPosition(p);
}
