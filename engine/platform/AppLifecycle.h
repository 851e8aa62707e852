#pragma once
#include "engine/base/Signal.h"

// The application's focus, background and quit notices. The window layer reports focus, a
// developer key toggles the background, full-screen adverts send the app to the background while
// they show. The scene layer forwards the signals to its focus, pause and quit hooks.
struct AppLifecycle {
  // True when the window gains focus.
  static Signal<bool>& OnApplicationFocus();
  // True when the app goes to the background, false when it returns. Fired on changes only.
  static Signal<bool>& OnApplicationPause();
  static Signal<>& OnQuitRequested();

  static void NotifyWindowFocus(bool focused);
  static void SetInBackground(bool background);
  // The developer key.
  static void ToggleBackground();
  static bool isInBackground();

  // Asks the frame loop to end; logged and recorded, nothing exits here.
  static void Quit();
  static bool isQuitRequested();
  // A termination request from the system (SIGINT, SIGTERM, SIGHUP). Only sets a flag, so a signal
  // handler may call it; the frame loop and long loads check the flag and stop early, and the game
  // then shuts down in order.
  static void RequestTermination();
  static bool isTerminationRequested();

  // Clears the state (not the subscribers); for tests.
  static void Reset();
};
