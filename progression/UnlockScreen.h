#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class Button;
class GameObject;

// After a won career: one panel per newly opened archetype and one for the level editor, slid
// through one screen width per continue press; the last press opens the archetype scene. Setting
// up also closes the finished career's run.
class UnlockScreen : public Behaviour {
  CO_OBJECT(UnlockScreen, Behaviour)
 public:
  static constexpr float kScreenWidth = 1920.0f;
  void Continue();
  int NumberOfUnlocks() const { return _numberOfUnlocks; }
  int NumberOfClicks() const { return _numberOfClicks; }
  bool IsSetUp() const { return _setUp; }
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Routine SetUpUnlocks();
  GameObject* AddPanel(GameObject* original);

  Ref<GameObject> _architypeUnlockPrefab;
  Ref<GameObject> _customGameUnlockPrefab;
  int _numberOfUnlocks = 0;
  int _numberOfClicks = 0;
  SceneReference _archetypeScene;
  Ref<GameObject> _continueButton;
  bool _setUp = false;
  std::vector<Signal<>::Token> _tokens;
};
