#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;

// Keeps a sprite as it is for `_lifeTime` seconds of game time, then fades its alpha out over
// `_fadeTime`. The object stays where it is (a DestroyAfterTime removes it).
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
  float _originalAlpha = 1.0f;
  Ref<SpriteRenderer> _renderer;
};
