#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/scene/Behaviour.h"

// Escape leaves for the named scene; in the intro scenes only once the nightmare level has been
// seen.
class EscQuit : public Behaviour {
  CO_OBJECT(EscQuit, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  bool disableIfIntro = false;
  SceneReference _nextScene;
};
