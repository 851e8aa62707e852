/*
 * OnEnable restarts the counter and places the object at the curve's start, so no frame shows it
 * at its resting pose first; Update then moves it along the curve.
 */
#include "presentation/BounceIn.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(BounceIn, Behaviour) {}

void BounceIn::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_bounceCurve", _bounceCurve);
  v.Field("_bounceOffset", _bounceOffset);
  v.Field("_duration", _duration);
  v.Field("_yMovement", _yMovement);
  v.Field("_scale", _scale);
}

void BounceIn::OnEnable() {
  counter = 0.0f;
  const float start = _bounceCurve.Evaluate(0.0f) * _bounceOffset;
  // Scale wins when both switches are set; with neither, nothing moves.
  if (_scale) {
    transform()->SetLocalScale(Vector3::one * start);
  } else if (_yMovement) {
    Vector3 p = transform()->position();
    transform()->SetPosition(Vector3(p.x, start, p.z));
  }
}

void BounceIn::Update() {
  counter += Time::deltaTime();
  if (_scale) {
    transform()->SetLocalScale(Vector3::one * _bounceCurve.Evaluate(Mathf::Clamp01(counter / _duration)));
  } else if (_yMovement) {
    // Read past the curve's end as the curve defines it.
    Vector3 p = transform()->position();
    // The height is absolute, not relative to where the object stood: a curve value of 0.5 with an
    // offset of 800 gives y = 400. x and z are read back each frame, so other movement along them
    // survives.
    transform()->SetPosition(Vector3(p.x, _bounceCurve.Evaluate(counter / _duration) * _bounceOffset, p.z));
  }
}
