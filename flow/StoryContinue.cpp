/*
 * Moves a story from one page to the next: a click on the continue button switches the next page
 * on, selects its first control and switches this page off. On a page marked as the last, the
 * click hands over to a QuitScreen instead. With HeroBot enabled, Update submits the selection
 * each frame, so the story advances without a player.
 */
#include "flow/StoryContinue.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/QuitScreen.h"

CO_REGISTER(StoryContinue, Behaviour) {}

void StoryContinue::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("nextStory", nextStory);
  v.Field("_isYes", _isYes);
  v.Field("_continueButton", _continueButton);
  v.Field("_endsGame", _endsGame);
}

void StoryContinue::Start() {
  _eventSystem = Ref<EventSystem>(EventSystem::current());
  if (GameObject* go = _continueButton.get())
    if (Button* b = go->GetComponent<Button>())
      _tokens.push_back(b->onClick().Connect([this] {
        // Read at the click, not when the handler is connected.
        if (_endsGame) EndGame();
        else ContinueStory();
      }));
}

void StoryContinue::Update() {
  if (HeroBot::Enabled()) HeroBotKeyboardRoad::SubmitSelection();
}

void StoryContinue::ContinueStory() {
  GameObject* next = nextStory.get();
  if (next) {
    next->SetActive(true);
    GameObject* first = nullptr;
    // A page reached by "yes" starts in its input field, any other on its first button; if there
    // is none, the selection is left alone.
    if (_isYes) {
      if (InputField* field = next->GetComponentInChildren<InputField>()) first = field->gameObject();
    } else if (Button* button = next->GetComponentInChildren<Button>()) {
      first = button->gameObject();
    }
    // Falls back to the current event system when Start found none.
    EventSystem* events = _eventSystem ? _eventSystem.get() : EventSystem::current();
    if (events && first) {
      events->firstSelectedGameObject = Ref<GameObject>(first);
      events->SetSelectedGameObject(first);
    }
  }
  // Runs even without a next page, so the click then simply closes this one.
  gameObject()->SetActive(false);
}

// Reuses a QuitScreen already on the object, so repeated clicks do not add more. The page stays
// active, because the QuitScreen counts down on this same object.
void StoryContinue::EndGame() {
  QuitScreen* quit = GetComponent<QuitScreen>();
  if (!quit) quit = gameObject()->AddComponent<QuitScreen>();
  quit->SetEnabled(true);
}
