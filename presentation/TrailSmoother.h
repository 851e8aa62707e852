#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TrailRenderer;

// Fills a trail's gaps when frames are slower than physics steps: a step that finds no frame since
// the last one adds a point itself.
class TrailSmoother : public Behaviour {
  CO_OBJECT(TrailSmoother, Behaviour)
 public:
  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  Ref<TrailRenderer> _trail;
  float _lastTrailTime = 0.0f;
};
