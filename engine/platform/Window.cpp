/*
 * Owns the single SDL window and its GL context in one static state. Open() starts video, then
 * tries the two context kinds in turn until one can be made current and the caller's accept
 * function agrees. The other methods act on that state and do little or nothing without a window.
 * Size changes go out through NotifyResized(), which passes the drawable size to the OnResized()
 * signal.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Debug.h"

namespace {
struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool gles = false;
  bool fullscreen = false;
};
// The module's state, made on first use.
State& S() {
  static State s;
  return s;
}
}  // namespace

bool Window::Open(const WindowSettings& s, const std::function<bool(int, int, bool)>& accept) {
  // A second call succeeds without reading the settings or calling accept.
  if (S().window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // No display (a build machine, a container): draw offscreen so screenshots still work.
    std::string reason = SDL_GetError();
    // The first error text is already copied, because the second start may replace what
    // SDL_GetError() returns.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Debug::LogError("render: cannot start video: " + reason);
      return false;
    }
    Debug::LogWarning("render: no display (" + reason + "); drawing offscreen");
  }
  // The GL driver stays loaded for the life of the process (one extra load per start-up):
  // unloading it at shutdown drops one-time allocations of the driver.
  SDL_GL_LoadLibrary(nullptr);
  Uint32 flags = SDL_WINDOW_OPENGL | (s.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                 (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_ALLOW_HIGHDPI;
  // Desktop GL 3.3 core first, then GLES 3.0 (the shaders are written for both).
  struct Attempt {
    int profile, major, minor;
    bool gles;
  };
  const Attempt core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true};
  // With gles set the order is ES 3.0, then core 3.3; otherwise the reverse.
  const Attempt attempts[] = {s.gles ? es : core, s.gles ? core : es};
  for (const Attempt& a : attempts) {
    // SDL reads these attributes when it creates the window and context, so they come first, and
    // each attempt makes a new window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    S().window =
        SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!S().window) continue;
    S().context = SDL_GL_CreateContext(S().window);
    if (S().context && SDL_GL_MakeCurrent(S().window, S().context) == 0) {
      int w = s.width, h = s.height;
      // With high DPI allowed, pixels can outnumber window units: a 960 x 540 window on a display
      // scaled by two has 1920 x 1080 pixels to draw.
      SDL_GL_GetDrawableSize(S().window, &w, &h);
      // The context is current during this call and handle() already gives the window, but
      // IsGles() and IsFullscreen() are set only after it agrees.
      if (accept(w, h, a.gles)) {
        S().gles = a.gles;
        S().fullscreen = s.fullscreen;
        SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
        return true;
      }
    }
    // A refused attempt is torn down completely, context before window, so the next one and a
    // failed Open() find null pointers.
    if (S().context) SDL_GL_DeleteContext(S().context);
    SDL_DestroyWindow(S().window);
    S().context = nullptr;
    S().window = nullptr;
  }
  Debug::LogError(std::string("render: no GL 3.3 or GLES 3.0 context: ") + SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void Window::Close() {
  if (!S().window) return;
  SDL_GL_DeleteContext(S().context);
  SDL_DestroyWindow(S().window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Clears the pointers and flags so that Open() can run again. The resize signal lives outside
  // this state and keeps its subscribers.
  S() = State();
}

bool Window::IsOpen() { return S().window != nullptr; }
SDL_Window* Window::handle() { return S().window; }
bool Window::IsGles() { return S().gles; }
bool Window::IsFullscreen() { return S().fullscreen; }

void Window::DrawableSize(int& width, int& height) {
  width = height = 0;
  if (S().window) SDL_GL_GetDrawableSize(S().window, &width, &height);
}

bool Window::SetFullscreen(bool fullscreen) {
  if (!S().window) return false;
  if (SDL_SetWindowFullscreen(S().window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("render: fullscreen switch failed: ") + SDL_GetError());
    return false;
  }
  // Recorded only after SDL agreed, so a refused switch leaves the old answer. Subscribers then
  // hear the new size at once.
  S().fullscreen = fullscreen;
  NotifyResized();
  return true;
}

void Window::SetVSync(bool on) {
  if (S().window) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Swap() {
  if (S().window) SDL_GL_SwapWindow(S().window);
}

void Window::NotifyResized() {
  int w = 0, h = 0;
  DrawableSize(w, h);
  if (w <= 0 || h <= 0) return;  // minimised
  OnResized()(w, h);
}

Signal<int, int>& Window::OnResized() {
  static Signal<int, int> s;
  return s;
}
