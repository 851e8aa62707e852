#pragma once
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;
class Texture2D;

// One dust sprite of a quake's shock wave: waits `delay`, then plays its scale, brightness and
// alpha curves over its life at `speedM` and goes away.
class ShockwaveDustPuff : public Behaviour {
  CO_OBJECT(ShockwaveDustPuff, Behaviour)
 public:
  float speedM = 1.0f;
  float delay = 0.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void SetValues(float m);

 private:
  float _lifeTime = 0.4f;
  float _counter = 0.0f;
  AnimationCurve _scaleCurve, _alphaCurve, _brightnessCurve;
  std::vector<std::shared_ptr<Texture2D>> _randomSprites;
  Ref<SpriteRenderer> _spriteRenderer;
  Color _color = Color::white;
  Vector3 _startingScale = Vector3::one;
};
