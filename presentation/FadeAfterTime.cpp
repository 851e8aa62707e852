/*
 * Runs two countdowns one after the other: first the life, then the fade. Start must read the
 * sprite's alpha before Update fades it, because each step is worked out from that first value.
 */
#include "presentation/FadeAfterTime.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(FadeAfterTime, Behaviour) {}

void FadeAfterTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lifeTime", _lifeTime);
  v.Field("_fadeTime", _fadeTime);
}

void FadeAfterTime::Start() {
  _renderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  if (const SpriteRenderer* r = _renderer.get()) _originalAlpha = r->color().a;
}

void FadeAfterTime::Update() {
  const float dt = Time::deltaTime();
  // The frame that uses up the life returns as well, so fading begins on the next frame.
  if (_lifeTime > 0.0f) {
    _lifeTime -= dt;
    return;
  }
  _fadeCounter += dt;
  // Past the fade nothing is written: the last, nearly clear alpha stays.
  if (_fadeCounter > _fadeTime) return;
  SpriteRenderer* r = _renderer.get();
  if (!r) return;
  Color c = r->color();
  // With a starting alpha of 0.8, 0.1 s into a 0.4 s fade gives 0.8 * 0.75 = 0.6.
  c.a = _fadeTime > 0.0f ? _originalAlpha * Mathf::Clamp01(1.0f - _fadeCounter / _fadeTime) : 0.0f;
  r->SetColor(c);
}
