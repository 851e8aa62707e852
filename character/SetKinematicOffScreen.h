#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Keeps the bodies under its object kinematic while the object is off screen (or, as set, while
// the game is paused) and lets them move while it is on screen. Tests come every 0.2 s of real
// time, less often far away or well inside the screen.
class SetKinematicOffScreen : public Behaviour {
  CO_OBJECT(SetKinematicOffScreen, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  // While set, the bodies are left as they are.
  void SetCheck(bool on) { check = on; }
  void Awake() override;
  void Update() override;

 private:
  std::vector<Ref<Rigidbody>> _rigidbodies;
  // Seconds of settling before the first test; the bodies wait kinematic meanwhile.
  float delay = 0.33f;
  bool _freezeWhenPaused = false;
  float counter = 0.0f;
  // While set, the bodies are left as they are.
  bool check = false;
  void SetKinematic(bool on);
};
