#include "presentation/ShrinkAfterTime.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(ShrinkAfterTime, Behaviour) {}

void ShrinkAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  // Authored off when another component decides when the wait begins.
  v.Property("enabled", enabled(), [this](bool on) { SetEnabled(on); });
  v.Field("lifeTime", lifeTime);
  v.Field("shrinkTime", shrinkTime);
  v.Field("randomTimeM", randomTimeM);
  v.Field("minSize", minSize);
  v.Field("maxSize", maxSize);
  v.Field("shrinkCurve", shrinkCurve);
}

void ShrinkAfterTime::Start() {
  const auto spread = [this] { return 1.0f + randomTimeM * (2.0f * Random::value() - 1.0f); };
  _lifeLeft = lifeTime * spread();
  _shrinkTime = shrinkTime * spread();
  const float size = Random::Range(std::min(minSize, maxSize), std::max(minSize, maxSize));
  _startScale = transform()->localScale() * size;
  transform()->SetLocalScale(_startScale);
}

void ShrinkAfterTime::Update() {
  const float dt = Time::deltaTime();
  if (_lifeLeft > 0.0f) {
    _lifeLeft -= dt;
    return;
  }
  _shrinkCounter += dt;
  const float t = _shrinkTime > 0.0f ? std::clamp(_shrinkCounter / _shrinkTime, 0.0f, 1.0f) : 1.0f;
  const float k = shrinkCurve.length() > 0 ? shrinkCurve.Evaluate(t) : 1.0f - t;
  transform()->SetLocalScale(_startScale * k);
  if (t >= 1.0f) gameObject()->SetActive(false);
}
