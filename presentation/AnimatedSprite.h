#pragma once
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;
class Texture2D;

// A sprite flip-book: shows its sprites in turn at `_frameRate` seconds each and destroys its
// object after the last. A long first frame starts it on one of the first three sprites.
class AnimatedSprite : public Behaviour {
  CO_OBJECT(AnimatedSprite, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void Show();
  std::vector<std::shared_ptr<Texture2D>> _sprites;
  Ref<SpriteRenderer> _spriteRenderer;
  int _frame = 0;
  float _counter = 0.0f;
  float _frameRate = 0.016667f;
};
