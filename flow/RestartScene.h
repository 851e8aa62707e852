#pragma once
#include "engine/scene/Behaviour.h"

// The developer's restart keys, with Left Control held: Backspace restarts the scene with a fresh
// run (keeping a second player), Delete restarts it with the run as it stands. A narrative scene
// hides the HUD at once.
class RestartScene : public Behaviour {
  CO_OBJECT(RestartScene, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  bool _isNarrativeScene = false;
};
