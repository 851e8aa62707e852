#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;
class EventSystem;
class GameObject;

// The job offer's story: each refusal plays the next refusal scene, whose button leads back to
// the offer; a refusal after the last scene ends the story, as the last scene itself does.
class JobStory : public Behaviour {
  CO_OBJECT(JobStory, Behaviour)
 public:
  void SelectNo();
  void ContinueToApplication();
  int CurrentNoNumber() const { return _currentNoNumber; }
  bool HasEnded() const { return _ended; }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void EndStory();

  std::vector<Ref<GameObject>> _noScenarios;
  Ref<GameObject> _mainChoices;
  Ref<GameObject> _yesButton;
  Ref<Button> _noButton;
  int _currentNoNumber = 0;
  Ref<EventSystem> _eventSystem;
  bool _ended = false;
  std::vector<Signal<>::Token> _tokens;
};
