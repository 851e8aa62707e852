#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"

class Renderer;

// Cycles an explosion's colour channels; the three always sum to 1.
class AnimateExplosion : public Behaviour {
  CO_OBJECT(AnimateExplosion, Behaviour)
 public:
  float loopduration = 1.0f;
  Ref<Renderer> currentRender;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  static Vector4 ChannelFactor(float t);
};
