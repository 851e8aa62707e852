#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

// Developer frame-time readout: a smoothed frame time and rate among the debug overlay's labels, with
// the frame cap lifted so the figure is the game's own cost.
class FPSDisplay : public Behaviour {
  CO_OBJECT(FPSDisplay, Behaviour)
 public:
  float DeltaTime() const { return deltaTime; }
  // "{ms} ms ({fps} fps)": one decimal of milliseconds, whole frames per second.
  std::string Text() const;
  void Update() override;

 protected:
  void Start() override;

 private:
  float deltaTime = 0.0f;
};
