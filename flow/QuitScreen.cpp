/*
 * Counts a delay down and then asks the application to quit, once.
 */
#include "flow/QuitScreen.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/time/Time.h"

CO_REGISTER(QuitScreen, Behaviour) {}

void QuitScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
}

void QuitScreen::Update() {
  if (_delay > 0.0f) {
    // Caps each frame's share, so one long frame cannot use up the delay.
    _delay -= std::clamp(Time::deltaTime(), 0.0f, kLongestStep);
    return;
  }
  if (_quit) return;
  _quit = true;
  AppLifecycle::Quit();
}
