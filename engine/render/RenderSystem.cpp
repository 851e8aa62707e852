/*
 * Opens the window and the GL pipeline, or neither when headless, then advances effects and draws
 * once per frame. Init, the frame calls and Shutdown share one State; before Init and after
 * Shutdown the frame calls return at once. HasGL separates real drawing from a headless frame,
 * which is still counted but only empties the queues.
 */
#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/RenderPipeline.h"
#include "engine/time/Time.h"

namespace {
struct State {
  bool initialised = false;
  bool headless = true;
  int framesRendered = 0;
  uint64_t resized = 0;
  std::function<void()> interfacePass;
};
// The module's state, made on first use.
State& S() {
  static State s;
  return s;
}

// The drawn size goes to the screen and, as the device's screen, to the platform's device facts.
void ReportSize(int width, int height) {
  Screen::SetSize(width, height);
  Device::SetScreen(Screen::width(), Screen::height(), Screen::dpi());
}

}  // namespace

bool RenderSystem::Init(const RenderInit& init) {
  if (S().initialised) {
    Debug::LogWarning("render: already started");
    return true;
  }
  if (init.width <= 0 || init.height <= 0 || init.width > 16384 || init.height > 16384) {
    Debug::LogError("render: bad window size " + std::to_string(init.width) + "x" + std::to_string(init.height));
    return false;
  }
  // Read by the driver when the context is made; a value set outside is kept.
  if (init.readBack && !init.headless) setenv("LP_NUM_THREADS", "0", 0);
  if (init.headless) {
    ReportSize(init.width, init.height);
  } else if (!Window::Open(init, [](int w, int h, bool gles) {
               ReportSize(w, h);
               return RenderPipeline::Start(w, h, gles);
             })) {
    return false;
  }
  // Reached only after every failure return, so a failed Init leaves the system unstarted and can
  // be tried again.
  S().initialised = true;
  S().headless = init.headless;
  S().framesRendered = 0;
  // Screen and target get the same new size, because ReadScreenPixels sizes its buffer from
  // Screen. The id is kept so Shutdown can drop the handler before a later Init adds another.
  S().resized = Window::OnResized().Add([](int w, int h) {
    ReportSize(w, h);
    RenderPipeline::ResizeScreen(w, h);
  });
  return true;
}

void RenderSystem::Shutdown() {
  if (!S().initialised) return;
  Screenshot::CancelAll();
  // Resizes are cut off first, then the pipeline stops while the window's GL context still exists.
  Window::OnResized().Disconnect(S().resized);
  if (!S().headless) {
    RenderPipeline::Stop();
    Window::Close();
  }
  // The interface pass outlives the reset, so a pass set once, even before Init, still draws after
  // a restart.
  std::function<void()> pass = std::move(S().interfacePass);
  S() = State();
  S().interfacePass = std::move(pass);
}

bool RenderSystem::IsInitialised() { return S().initialised; }
bool RenderSystem::IsHeadless() { return S().headless; }
bool RenderSystem::HasGL() { return S().initialised && !S().headless && RenderPipeline::IsStarted(); }
bool RenderSystem::IsGles() { return Window::IsGles(); }
int RenderSystem::FramesRendered() { return S().framesRendered; }

void RenderSystem::SetInterfacePass(std::function<void()> pass) { S().interfacePass = std::move(pass); }

void RenderSystem::Simulate() {
  if (!S().initialised) return;
  ParticleSystem::SimulateAll(Time::deltaTime(), Time::unscaledDeltaTime());
  TrailRenderer::UpdateAll(Time::time());
}

void RenderSystem::RenderFrame() {
  if (!S().initialised) return;
  S().framesRendered++;
  // Without GL nothing draws these queues, so they are emptied here instead of growing.
  // Screenshots are still told of the frame, with no pixels.
  if (!HasGL()) {
    DebugLines::Clear();
    Graphics::ClearQueue();
    ScreenOverlay::Clear();
    Screenshot::OnFrameRendered({}, 0, 0);
    return;
  }
  RenderPipeline::RenderAll(S().interfacePass);
  // The screen is read only for a frame that a screenshot waits for.
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  if (Screenshot::WantsThisFrame()) rgba = ReadScreenPixels(w, h);
  Screenshot::OnFrameRendered(rgba, w, h);
  // From here w and h hold the window's drawable size, which can differ from the screen target's.
  Window::DrawableSize(w, h);
  RenderPipeline::Present(w, h);
  Window::Swap();
}

std::vector<uint8_t> RenderSystem::ReadScreenPixels(int& width, int& height) {
  // Callers get 0 x 0 along with the empty result when there is no GL.
  width = height = 0;
  if (!HasGL()) return {};
  width = Screen::width();
  height = Screen::height();
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  // Every tile of the frame drawn before any is read.
  glFinish();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, RenderPipeline::ScreenFramebuffer());
  // Rows must come without padding, as the flip below steps by width * 4 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run from the bottom.
  std::vector<uint8_t> flipped(rgba.size());
  const size_t row = static_cast<size_t>(width) * 4;
  // With a height of 3, output rows 0, 1 and 2 take GL rows 2, 1 and 0.
  for (int y = 0; y < height; y++)
    std::copy_n(&rgba[static_cast<size_t>(height - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  return flipped;
}
