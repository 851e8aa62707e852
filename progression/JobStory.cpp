/*
 * Runs an offer with a yes and a no choice, where refusals step through a list of scenes. SelectNo
 * shows the scene at _currentNoNumber, hides the choices and advances the number;
 * ContinueToApplication hides the scenes and brings the choices back. Once the number has passed
 * the list, the next refusal goes to EndStory. Both directions also move the UI selection, so that
 * keyboard or gamepad input lands on a visible button.
 */
#include "progression/JobStory.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/QuitScreen.h"
#include "flow/StoryContinue.h"

CO_REGISTER(JobStory, Behaviour) {}

void JobStory::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_noScenarios", _noScenarios);
  v.Field("_mainChoices", _mainChoices);
  v.Field("_yesButton", _yesButton);
  v.Field("_noButton", _noButton);
}

void JobStory::Start() {
  _eventSystem = Ref<EventSystem>(EventSystem::current());
  if (Button* no = _noButton.get()) _tokens.push_back(no->onClick().Connect([this] { SelectNo(); }));
  // A refusal scene's button leads back to the offer, unless its panel ends the story itself.
  for (const Ref<GameObject>& scene : _noScenarios) {
    if (!scene) continue;
    if (scene->GetComponent<StoryContinue>() && scene->GetComponent<StoryContinue>()->EndsGame()) continue;
    if (Button* b = scene->GetComponentInChildren<Button>(true))
      _tokens.push_back(b->onClick().Connect([this] { ContinueToApplication(); }));
  }
}

void JobStory::Update() {
  if (HeroBot::Enabled()) HeroBotKeyboardRoad::SubmitSelection();
}

void JobStory::SelectNo() {
  EventSystem* events = _eventSystem ? _eventSystem.get() : EventSystem::current();
  // Cleared before the panels change, so the selection does not stay on a button that is about to
  // be hidden.
  if (events) events->SetSelectedGameObject(nullptr);
  // With three scenes, refusals one to three show entries 0 to 2 and the fourth ends the story.
  if (_currentNoNumber >= static_cast<int>(_noScenarios.size())) {
    EndStory();
    return;
  }
  GameObject* shown = nullptr;
  for (size_t i = 0; i < _noScenarios.size(); i++) {
    GameObject* scene = _noScenarios[i].get();
    if (!scene) continue;
    const bool show = static_cast<int>(i) == _currentNoNumber;
    scene->SetActive(show);
    if (show) shown = scene;
  }
  // Looked up after the scene has been activated. A scene without a button leaves the selection
  // empty.
  if (Button* first = shown ? shown->GetComponentInChildren<Button>() : nullptr; first && events) {
    events->firstSelectedGameObject = Ref<GameObject>(first->gameObject());
    events->SetSelectedGameObject(first->gameObject());
  }
  if (GameObject* choices = _mainChoices.get()) choices->SetActive(false);
  // ContinueToApplication does not reset this, so each refusal moves on to a new scene.
  _currentNoNumber++;
}

void JobStory::EndStory() {
  _ended = true;
  if (GameObject* choices = _mainChoices.get()) choices->SetActive(false);
  QuitScreen* quit = GetComponent<QuitScreen>();
  // A quit screen already on the object is reused, so a second one is not added.
  if (!quit) quit = gameObject()->AddComponent<QuitScreen>();
  quit->SetEnabled(true);
}

void JobStory::ContinueToApplication() {
  for (const Ref<GameObject>& scene : _noScenarios) {
    if (!scene) continue;
    scene->SetActive(false);
    // A scene may have led on to a follow-up panel, which has to be hidden along with it.
    if (const StoryContinue* story = scene->GetComponent<StoryContinue>())
      if (GameObject* next = story->NextStory()) next->SetActive(false);
  }
  if (GameObject* choices = _mainChoices.get()) choices->SetActive(true);
  EventSystem* events = _eventSystem ? _eventSystem.get() : EventSystem::current();
  if (!events) return;
  events->SetSelectedGameObject(nullptr);
  // The selection returns to the yes button, not to the refusal just pressed.
  if (GameObject* yes = _yesButton.get()) {
    events->firstSelectedGameObject = Ref<GameObject>(yes);
    events->SetSelectedGameObject(yes);
  }
}
