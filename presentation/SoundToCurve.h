#pragma once
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

class AudioSource;

// Plays its audio source's volume and pitch along two curves over `_time` of game time, then
// stops itself.
class SoundToCurve : public Behaviour {
  CO_OBJECT(SoundToCurve, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  AnimationCurve _volumeCurve, _pitchCurve;
  float _time = 2.0f;
  float _counter = 0.0f;
  Ref<AudioSource> _audioSource;
};
