#pragma once
#include <vector>

// A display mode.
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

// The size of what is drawn to, in pixels. Without a window (headless) it is the size asked for at
// start-up, so camera conversions still work.
struct Screen {
  static int width();
  static int height();
  static float dpi();
  static bool fullScreen();
  static void SetFullScreen(bool fullScreen);
  static Resolution currentResolution();
  // Modes of the display, as the platform lists them; empty without a display.
  static std::vector<Resolution> resolutions();
  static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);

  // Render layer: the drawable size changed.
  static void SetSize(int width, int height);
};
