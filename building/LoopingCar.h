#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AudioSource;

// A car driving along the depth axis in a loop behind the menu; its engine fades out once the
// camera has moved well past it.
class LoopingCar : public Behaviour {
  CO_OBJECT(LoopingCar, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void Start() override;
  void Update() override;

 private:
  float _loopEndZ = -2.0f;
  float _zSpeed = -10.0f;
  float _zLoopLength = 7.0f;
  Ref<AudioSource> _audio;
};
