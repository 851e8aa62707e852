/*
 * Turns elapsed time into progress from 0 to 1 and uses the curve's value as a uniform scale,
 * replacing the object's own.
 */
#include "presentation/ScaleToCurve.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(ScaleToCurve, Behaviour) {}

void ScaleToCurve::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_curve", _curve);
  v.Field("_time", _time);
}

void ScaleToCurve::Update() {
  _counter += Time::deltaTime();
  const float p = Mathf::Clamp01(_counter / _time);
  // The object goes before the curve is read at 1, so its end value is never shown.
  if (p >= 1.0f) {
    Object::Destroy(gameObject());
    return;
  }
  transform()->SetLocalScale(Vector3::one * _curve.Evaluate(p));
}
