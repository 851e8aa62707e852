#pragma once
#include <functional>
#include <string>

#include "engine/base/Signal.h"

struct SDL_Window;

struct WindowSettings {
  int width = 960;
  int height = 540;
  bool vsync = true;
  bool fullscreen = false;
  bool resizable = true;
  // Ask for GLES 3.0 first (what the Android port runs); desktop GL 3.3 core otherwise.
  bool gles = false;
  std::string title = "Corner Office";
};

// The game's one window and its GL context. Render draws into it, input reads its events; neither
// knows the other.
struct Window {
  // Opens the window with a GL context: desktop GL 3.3 core and GLES 3.0, in the order the settings
  // ask. `accept(drawableWidth, drawableHeight, gles)` says whether the renderer can start on a
  // context that was made; if not, the next kind is tried. False (logged) when none works.
  static bool Open(const WindowSettings& settings, const std::function<bool(int, int, bool)>& accept);
  static void Close();
  static bool IsOpen();
  static SDL_Window* handle();
  // The context is GLES 3.0 rather than desktop GL.
  static bool IsGles();
  // The size in pixels that is drawn (0 x 0 without a window).
  static void DrawableSize(int& width, int& height);
  static bool IsFullscreen();
  // False (logged) when the platform refuses.
  static bool SetFullscreen(bool fullscreen);
  static void SetVSync(bool on);
  // Shows what was drawn.
  static void Swap();

  // The platform reported a new window size: the drawable size (width, height) goes to everyone
  // subscribed; nothing while minimised.
  static void NotifyResized();
  static Signal<int, int>& OnResized();
};
