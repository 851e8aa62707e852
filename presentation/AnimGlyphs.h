#pragma once
#include "engine/scene/Behaviour.h"

// Wobbles a word of letters: each direct child bobs on a sine wave along the word, on the game clock.
class AnimGlyphs : public Behaviour {
  CO_OBJECT(AnimGlyphs, Behaviour)
 public:
  float Amplitude() const { return _amplitude; }
  void SetAmplitude(float amp) { _amplitude = amp; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  float _amplitude = 0.02f;
  float _speed = 1.0f;
};
