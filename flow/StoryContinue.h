#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class EventSystem;
class GameObject;

// One story panel's way on: shows the next panel with its first field (when it opens with a
// question to type into) or its first button selected, and hides its own panel. Ending the story
// switches on the quit screen beside it.
class StoryContinue : public Behaviour {
  CO_OBJECT(StoryContinue, Behaviour)
 public:
  void ContinueStory();
  void EndGame();
  GameObject* NextStory() const { return nextStory.get(); }
  // This panel's button ends the story rather than continuing it.
  bool EndsGame() const { return _endsGame; }
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Ref<GameObject> nextStory;
  Ref<EventSystem> _eventSystem;
  bool _isYes = false;
  // The panel's continue button, bound at the first frame (none: the scene binds it elsewhere).
  Ref<GameObject> _continueButton;
  bool _endsGame = false;
  std::vector<Signal<>::Token> _tokens;
};
