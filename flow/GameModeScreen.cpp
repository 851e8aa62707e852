/*
 * A click on the object's own Button, hooked up in Start, marks the screen as exited and starts
 * the linked transition, which later loads the next scene itself.
 */
#include "flow/GameModeScreen.h"

#include "engine/base/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "flow/GameModeScreenTransition.h"

CO_REGISTER(GameModeScreen, Behaviour) {}

void GameModeScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_transition", _transition);
}

void GameModeScreen::Start() {
  if (Button* b = GetComponent<Button>()) _tokens.push_back(b->onClick().Connect([this] { LoadNextScene(); }));
}

void GameModeScreen::LoadNextScene() {
  _hasExited = true;
  if (GameModeScreenTransition* t = _transition.get()) t->StartTransition();
}
