#include "presentation/FadeAfterTime.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(FadeAfterTime, Behaviour) {}

void FadeAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lifeTime", _lifeTime);
  v.Field("_fadeTime", _fadeTime);
}

void FadeAfterTime::Start() { _originalScale = transform()->localScale(); }

void FadeAfterTime::Update() {
  const float dt = Time::deltaTime();
  if (_lifeTime > 0.0f) {
    _lifeTime -= dt;
    return;
  }
  if (_fadeCounter > _fadeTime) return;
  _fadeCounter += dt;
  const float k = _fadeTime > 0.0f ? std::clamp(1.0f - _fadeCounter / _fadeTime, 0.0f, 1.0f) : 0.0f;
  // A uniform shrink keeps the sign of a mirrored axis.
  transform()->SetLocalScale(_originalScale * k);
}
