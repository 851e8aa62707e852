#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class EffectSoundBank;

// A button that opens the next scene the frame after it is pressed (the press sound plays first);
// a player who has been through the nightmare level may skip ahead to another scene.
class NextSceneButton : public Behaviour {
  CO_OBJECT(NextSceneButton, Behaviour)
 public:
  void OnSubmit();
  void MouseSubmit();
  // The scene the press opens now.
  const SceneReference& Target() const;
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void Press();
  SceneReference _nextScene;
  SceneReference _skipToIfHasPassedNightmare;
  Ref<EffectSoundBank> _sound;
  bool _hasClicked = false;
  std::vector<Signal<>::Token> _tokens;
};
