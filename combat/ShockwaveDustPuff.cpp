/*
 * Plays a sprite's vertical scale, brightness and alpha from three curves, then destroys its
 * object. Start records the sprite's colour and scale, which SetValues uses as the base for every
 * later frame. Update first uses up the delay, then advances a counter and passes its share of the
 * lifetime to SetValues.
 */
#include "combat/ShockwaveDustPuff.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "mathlib/ColourExtensions.h"

CO_REGISTER(ShockwaveDustPuff, Behaviour) {}

void ShockwaveDustPuff::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lifeTime", _lifeTime);
  v.Field("_scaleCurve", _scaleCurve);
  v.Field("_alphaCurve", _alphaCurve);
  v.Field("_brightnessCurve", _brightnessCurve);
  v.Field("_randomSprites", _randomSprites);
}

void ShockwaveDustPuff::Start() {
  _spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  if (SpriteRenderer* r = _spriteRenderer.get()) _color = r->color();
  _startingScale = transform()->localScale();
  // Must follow the two captures above, since SetValues multiplies by them. It also gives the
  // sprite its first curve values while the delay runs.
  SetValues(0.0f);
  if (!_randomSprites.empty() && _spriteRenderer) {
    const int i = Random::Range(0, static_cast<int>(_randomSprites.size()));
    _spriteRenderer->SetSprite(_randomSprites[static_cast<size_t>(i)]);
  }
}

void ShockwaveDustPuff::Update() {
  if (delay > 0.0f) {
    delay -= Time::deltaTime();
    return;
  }
  _counter += Time::deltaTime() * speedM;
  // With a life of 0.4, a counter of 0.1 evaluates the curves at 0.25. A zero lifetime goes
  // straight to Destroy, so it is never a divisor.
  if (_counter < _lifeTime) {
    SetValues(_counter / _lifeTime);
  } else {
    Object::Destroy(gameObject());
  }
}

void ShockwaveDustPuff::SetValues(float m) {
  Vector3 s = transform()->localScale();
  s.y = _scaleCurve.Evaluate(m) * _startingScale.y;
  transform()->SetLocalScale(s);
  if (SpriteRenderer* r = _spriteRenderer.get())
    r->SetColor(ColourExtensions::WithAlpha(ColourExtensions::WithValue(_color, _brightnessCurve.Evaluate(m)),
                                            _alphaCurve.Evaluate(m)));
}
