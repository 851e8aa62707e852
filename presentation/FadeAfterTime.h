#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Keeps its object as it is for `_lifeTime` seconds of game time, then fades it out over
// `_fadeTime`. Our effects are flat-coloured bodies, so the fade shrinks the object to nothing;
// the object itself stays (a DestroyAfterTime removes it).
class FadeAfterTime : public Behaviour {
  CO_OBJECT(FadeAfterTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void MultiplyLife(float m) { _lifeTime *= m; }

  void Start() override;
  void Update() override;

 private:
  float _lifeTime = 1.0f;
  float _fadeTime = 0.4f;
  float _fadeCounter = 0.0f;
  Vector3 _originalScale = Vector3::one;
};
