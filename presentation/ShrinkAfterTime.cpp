/*
 * Start rolls the random variation once and keeps the resulting scale. Update then runs two timers
 * in turn, the wait and the shrink, and multiplies that kept scale, not the current one, by the
 * curve factors, so the factors do not compound from frame to frame.
 */
#include "presentation/ShrinkAfterTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

float ShrinkAfterTime::_accumulatedChance = 0.0f;

CO_REGISTER(ShrinkAfterTime, Behaviour) {}
CO_RESET_STATICS(ShrinkAfterTime) { _accumulatedChance = 0.0f; }

namespace {
float Factor(const AnimationCurve& curve, float p) { return curve.length() > 0 ? curve.Evaluate(p) : 1.0f - p; }
}  // namespace

void ShrinkAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  // Authored off when another component decides when the wait begins.
  v.Property("enabled", enabled(), [this](bool on) { SetEnabled(on); });
  v.Field("_lifeTime", _lifeTime);
  v.Field("_shrinkXCurve", _shrinkXCurve);
  v.Field("_shrinkYCurve", _shrinkYCurve);
  v.Field("_shrinkZCurve", _shrinkZCurve);
  v.Field("_shrinkTime", _shrinkTime);
  v.Field("_shrinkTimeRandomM", _shrinkTimeRandomM);
  v.Field("_scaleRandomVar", _scaleRandomVar);
  v.Field("_chanceToDisappearSooner", _chanceToDisappearSooner);
}

void ShrinkAfterTime::Start() {
  Transform* t = transform();
  const float r1 = Random::value();
  const float r2 = Random::value();
  // The product of two draws favours small reductions: with a variation of 0.4 and draws of 0.5
  // and 0.5 the piece keeps 0.9 of its size.
  _originalScale = t->localScale() * (1.0f - _scaleRandomVar * r1 * r2);
  t->SetLocalScale(_originalScale);
  _accumulatedChance += _chanceToDisappearSooner;
  const float r3 = Random::value();
  const float r4 = Random::value();
  // With a chance of 0.4 the sum goes 0.4, 0.8, 1.2: the third piece goes early and 0.2 carries
  // over.
  if (_accumulatedChance >= 1.0f) {
    _lifeTime = 0.15f * r3;
    _shrinkTime *= 0.2f + 0.8f * r4;
    _accumulatedChance -= 1.0f;
  } else {
    const float m = _shrinkTimeRandomM;
    // Centres the spread on the authored time: 0.334 gives 0.833 to 1.167 times it.
    _lifeTime = _lifeTime * (1.0f - m / 2.0f) + _lifeTime * m * r3;
    _shrinkTime = _shrinkTime * (1.0f - m / 2.0f) + _shrinkTime * m * r4;
  }
}

void ShrinkAfterTime::Update() {
  const float dt = Time::deltaTime();
  if (_lifeTime > 0.0f) {
    _lifeTime -= dt;
    return;
  }
  _shrinkCounter += dt;
  if (_shrinkCounter > _shrinkTime) {
    gameObject()->SetActive(false);
    return;
  }
  // A zero shrink time counts as finished instead of dividing by zero.
  const float p = _shrinkTime > 0.0f ? _shrinkCounter / _shrinkTime : 1.0f;
  transform()->SetLocalScale(Vector3(_originalScale.x * Factor(_shrinkXCurve, p),
                                     _originalScale.y * Factor(_shrinkYCurve, p),
                                     _originalScale.z * Factor(_shrinkZCurve, p)));
}
