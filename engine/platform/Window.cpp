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
State g;
}  // namespace

bool Window::Open(const WindowSettings& s, const std::function<bool(int, int, bool)>& accept) {
  if (g.window) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    // No display (a build machine, a container): draw offscreen so screenshots still work.
    std::string reason = SDL_GetError();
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
  const Attempt attempts[] = {s.gles ? es : core, s.gles ? core : es};
  for (const Attempt& a : attempts) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    g.window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height,
                                flags);
    if (!g.window) continue;
    g.context = SDL_GL_CreateContext(g.window);
    if (g.context && SDL_GL_MakeCurrent(g.window, g.context) == 0) {
      int w = s.width, h = s.height;
      SDL_GL_GetDrawableSize(g.window, &w, &h);
      if (accept(w, h, a.gles)) {
        g.gles = a.gles;
        g.fullscreen = s.fullscreen;
        SDL_GL_SetSwapInterval(s.vsync ? 1 : 0);
        return true;
      }
    }
    if (g.context) SDL_GL_DeleteContext(g.context);
    SDL_DestroyWindow(g.window);
    g.context = nullptr;
    g.window = nullptr;
  }
  Debug::LogError(std::string("render: no GL 3.3 or GLES 3.0 context: ") + SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return false;
}

void Window::Close() {
  if (!g.window) return;
  SDL_GL_DeleteContext(g.context);
  SDL_DestroyWindow(g.window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  g = State();
}

bool Window::IsOpen() { return g.window != nullptr; }
SDL_Window* Window::handle() { return g.window; }
bool Window::IsGles() { return g.gles; }
bool Window::IsFullscreen() { return g.fullscreen; }

void Window::DrawableSize(int& width, int& height) {
  width = height = 0;
  if (g.window) SDL_GL_GetDrawableSize(g.window, &width, &height);
}

bool Window::SetFullscreen(bool fullscreen) {
  if (!g.window) return false;
  if (SDL_SetWindowFullscreen(g.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Debug::LogWarning(std::string("render: fullscreen switch failed: ") + SDL_GetError());
    return false;
  }
  g.fullscreen = fullscreen;
  NotifyResized();
  return true;
}

void Window::SetVSync(bool on) {
  if (g.window) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::Swap() {
  if (g.window) SDL_GL_SwapWindow(g.window);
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
