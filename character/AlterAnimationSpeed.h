#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Animator;

// Pins the animator beside it to one playback speed: any other change lasts at most a frame.
class AlterAnimationSpeed : public Behaviour {
  CO_OBJECT(AlterAnimationSpeed, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Engine hooks.
 public:
  void Start() override;
  void Update() override;

 private:
  float _newAnimationSpeed = 1.2f;
  Ref<Animator> _animator;
};
