#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Animator;

// Takes its object's animator at the first frame; nothing more.
class DestroyOnAnimationComplete : public Behaviour {
  CO_OBJECT(DestroyOnAnimationComplete, Behaviour)
 public:
  void Start() override;

 private:
  Ref<Animator> _animator;
};
