#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <vector>

#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/DebugLines.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
struct State {
  bool initialised = false;
  bool headless = true;
  bool fullscreen = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::vector<uint64_t> handlers;
  int framesRendered = 0;
  bool gles = false;
};
State g;

// The drawn size goes to the screen and, as the device's screen, to the platform's device facts.
void ReportSize(int width, int height) {
  Screen::SetSize(width, height);
  Device::SetScreen(Screen::width(), Screen::height(), Screen::dpi());
}

bool MakeContext(const RenderInit& init) {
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
  Uint32 flags = SDL_WINDOW_OPENGL | (init.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                 (init.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | SDL_WINDOW_ALLOW_HIGHDPI;
  // Desktop GL 3.3 core first, then GLES 3.0 (the shaders are written for both).
  struct Attempt {
    int profile, major, minor;
    bool gles;
  };
  const Attempt core{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false}, es{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true};
  const Attempt attempts[] = {init.gles ? es : core, init.gles ? core : es};
  for (const Attempt& a : attempts) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    g.window = SDL_CreateWindow(init.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, init.width,
                                init.height, flags);
    if (!g.window) continue;
    g.context = SDL_GL_CreateContext(g.window);
    if (g.context && SDL_GL_MakeCurrent(g.window, g.context) == 0) {
      int w = init.width, h = init.height;
      SDL_GL_GetDrawableSize(g.window, &w, &h);
      ReportSize(w, h);
      if (RenderPipeline::Start(w, h, a.gles)) {
        g.gles = a.gles;
        SDL_GL_SetSwapInterval(init.vsync ? 1 : 0);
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
}  // namespace

bool RenderSystem::Init(const RenderInit& init) {
  if (g.initialised) {
    Debug::LogWarning("render: already started");
    return true;
  }
  if (init.width <= 0 || init.height <= 0 || init.width > 16384 || init.height > 16384) {
    Debug::LogError("render: bad window size " + std::to_string(init.width) + "x" + std::to_string(init.height));
    return false;
  }
  if (!init.headless && !MakeContext(init)) return false;
  if (init.headless) ReportSize(init.width, init.height);
  g.initialised = true;
  g.headless = init.headless;
  g.fullscreen = init.fullscreen && !init.headless;
  g.framesRendered = 0;
  Input::Start(!init.headless);
  g.handlers.push_back(FrameLoop::AddHandler(FramePhase::Input, [] { Input::Update(); }, -100));
  g.handlers.push_back(FrameLoop::AddHandler(FramePhase::Animation, [] {
    ParticleSystem::SimulateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    TrailRenderer::UpdateAll(Time::time());
  }, 100));
  g.handlers.push_back(FrameLoop::AddHandler(FramePhase::Render, [] { RenderSystem::RenderFrame(); }));
  return true;
}

void RenderSystem::Shutdown() {
  if (!g.initialised) return;
  for (uint64_t id : g.handlers) FrameLoop::RemoveHandler(id);
  Input::Stop();
  Screenshot::CancelAll();
  if (!g.headless) {
    RenderPipeline::Stop();
    SDL_GL_DeleteContext(g.context);
    SDL_DestroyWindow(g.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  g = State();
}

bool RenderSystem::IsInitialised() { return g.initialised; }
bool RenderSystem::IsHeadless() { return g.headless; }
bool RenderSystem::HasGL() { return g.initialised && !g.headless && RenderPipeline::IsStarted(); }
SDL_Window* RenderSystem::window() { return g.window; }
bool RenderSystem::IsFullscreen() { return g.fullscreen; }
bool RenderSystem::IsGles() { return g.gles; }
int RenderSystem::FramesRendered() { return g.framesRendered; }

void RenderSystem::SetFullscreen(bool fullscreen) {
  if (!g.window) return;
  if (SDL_SetWindowFullscreen(g.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    g.fullscreen = fullscreen;
    OnResize();
  } else {
    Debug::LogWarning(std::string("render: fullscreen switch failed: ") + SDL_GetError());
  }
}

void RenderSystem::SetVSync(bool on) {
  if (g.window) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void RenderSystem::OnResize() {
  if (!g.window) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(g.window, &w, &h);
  if (w <= 0 || h <= 0) return;  // minimised
  ReportSize(w, h);
  RenderPipeline::ResizeScreen(w, h);
}

void RenderSystem::RenderFrame() {
  if (!g.initialised) return;
  g.framesRendered++;
  if (!HasGL()) {
    DebugLines::Clear();
    Graphics::ClearQueue();
    ScreenOverlay::Clear();
    Screenshot::OnFrameRendered();
    return;
  }
  RenderPipeline::RenderAll();
  Screenshot::OnFrameRendered();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(g.window, &w, &h);
  RenderPipeline::Present(w, h);
  SDL_GL_SwapWindow(g.window);
}

std::vector<uint8_t> RenderSystem::ReadScreenPixels(int& width, int& height) {
  width = height = 0;
  if (!HasGL()) return {};
  width = Screen::width();
  height = Screen::height();
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, RenderPipeline::ScreenFramebuffer());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run from the bottom.
  std::vector<uint8_t> flipped(rgba.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; y++)
    std::copy_n(&rgba[static_cast<size_t>(height - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  return flipped;
}

// The GL driver is pinned for the life of the process (see MakeContext), so the platform layer's
// record of it and the driver's one-time allocations are never freed. Tell LeakSanitizer, in
// sanitizer builds, that these are not ours; leaks of our own code are still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2-2.0.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libgallium\n"
         "leak:_dri.so\n"
         "leak:libLLVM\n";
}
