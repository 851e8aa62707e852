/*
 * Answers questions about the drawing size and the display. Width and height come from two stored
 * numbers that SetSize() changes, while density and display modes are asked of SDL for display 0
 * once a window exists. Without a window, fixed or stored values stand in. SetResolution() resizes
 * the real window if there is one and leaves the stored size alone; only without a window does it
 * store the size itself.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include "engine/base/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"

namespace {
int g_width = 960;
int g_height = 540;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

float Screen::dpi() {
  float ddpi = 0;
  // SDL's video part is started together with the window, so the handle is tested before display
  // queries.
  if (Window::handle() && SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) return ddpi;
  return 96.0f;
}

bool Screen::fullScreen() { return Window::IsFullscreen(); }
void Screen::SetFullScreen(bool fullScreen) { Window::SetFullscreen(fullScreen); }

Resolution Screen::currentResolution() {
  SDL_DisplayMode mode;
  if (Window::handle() && SDL_GetCurrentDisplayMode(0, &mode) == 0) return {mode.w, mode.h, mode.refresh_rate};
  return {g_width, g_height, 60};
}

std::vector<Resolution> Screen::resolutions() {
  std::vector<Resolution> out;
  if (!Window::handle()) return out;
  int n = SDL_GetNumDisplayModes(0);
  // SDL reports failure as a negative count, which leaves the loop without a pass and the list
  // empty.
  for (int i = 0; i < n; i++) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0) out.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  return out;
}

void Screen::SetResolution(int width, int height, bool fullScreen, int /*refreshRate*/) {
  if (width <= 0 || height <= 0) {
    Debug::LogWarning("platform: screen: ignoring resolution " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  if (SDL_Window* w = Window::handle()) {
    SDL_SetWindowSize(w, width, height);
    Window::SetFullscreen(fullScreen);
  } else {
    SetSize(width, height);
    // Headless: the asked size stands for the window's, for the device facts too.
    Device::SetScreen(g_width, g_height, dpi());
  }
}

void Screen::SetSize(int width, int height) {
  // Each side is judged alone: SetSize(0, 720) keeps the width and changes the height.
  if (width > 0) g_width = width;
  if (height > 0) g_height = height;
}
