#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/scene/Behaviour.h"

// The title of the keyboard and pad road: Z, Space or Return starts it.
class TitleScreen : public Behaviour {
  CO_OBJECT(TitleScreen, Behaviour)
 public:
  const SceneReference& StartScene() const { return startScene; }
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  SceneReference startScene;
};
