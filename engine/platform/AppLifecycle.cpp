/*
 * Holds the application's focus, background and quit state in one static object and fires signals
 * as it changes. Focus reports and the toggle both end in SetInBackground, which drops repeats. A
 * quit request latches until Reset, while termination is a separate flag that fires no signal and
 * has to be polled.
 */
#include "engine/platform/AppLifecycle.h"

#include <csignal>

#include "engine/base/Debug.h"

namespace {
struct State {
  Signal<bool> focus;
  Signal<bool> pause;
  Signal<> quit;
  bool background = false;
  bool quitRequested = false;
};
// Kept outside State so that a signal handler writes a plain flag and never runs the first-use
// construction in S().
volatile std::sig_atomic_t g_terminate = 0;

State& S() {
  static State state;
  return state;
}
}  // namespace

Signal<bool>& AppLifecycle::OnApplicationFocus() { return S().focus; }
Signal<bool>& AppLifecycle::OnApplicationPause() { return S().pause; }
Signal<>& AppLifecycle::OnQuitRequested() { return S().quit; }

void AppLifecycle::NotifyWindowFocus(bool focused) {
  S().focus(focused);
  SetInBackground(!focused);
}

void AppLifecycle::SetInBackground(bool background) {
  State& s = S();
  if (s.background == background) return;
  // Stored before the signal fires, so a subscriber that asks sees the new state.
  s.background = background;
  Debug::LogDebug(background ? "app to background" : "app to foreground");
  s.pause(background);
}

void AppLifecycle::ToggleBackground() { SetInBackground(!S().background); }
bool AppLifecycle::isInBackground() { return S().background; }

void AppLifecycle::Quit() {
  State& s = S();
  if (s.quitRequested) return;
  s.quitRequested = true;
  Debug::Log("quit requested");
  s.quit();
}

bool AppLifecycle::isQuitRequested() { return S().quitRequested; }

void AppLifecycle::RequestTermination() { g_terminate = 1; }
bool AppLifecycle::isTerminationRequested() { return g_terminate != 0; }

void AppLifecycle::Reset() {
  S().background = false;
  S().quitRequested = false;
  g_terminate = 0;
}
