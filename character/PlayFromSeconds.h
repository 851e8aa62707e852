#pragma once
#include "engine/scene/Behaviour.h"

// Starts the audio source beside it part-way into its clip (a music bed that should not open on
// its intro).
class PlayFromSeconds : public Behaviour {
  CO_OBJECT(PlayFromSeconds, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  float _seconds = 15.0f;
};
