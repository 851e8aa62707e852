#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/render/RenderPipeline.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Selectable.h"

namespace {
std::vector<uint64_t>& Handlers() {
  static std::vector<uint64_t> h;
  return h;
}
bool g_started = false;
}  // namespace

namespace UiSystem {
void UpdateLayout() {
  Canvas::ForceUpdateCanvases();
  for (Selectable* s : Selectable::allSelectables()) s->ApplyTransition();
}

void Start() {
  if (g_started) return;
  g_started = true;
  Handlers().push_back(FrameLoop::AddHandler(FramePhase::Input, [] {
    if (EventSystem* es = EventSystem::current()) {
      Canvas::ForceUpdateCanvases();
      es->Process();
    }
  }, 0));
  Handlers().push_back(FrameLoop::AddHandler(FramePhase::Render, [] { UpdateLayout(); }, -10));
  // Without GL nothing draws the frame's immediate quads; they still last one frame.
  Handlers().push_back(FrameLoop::AddHandler(FramePhase::Render, [] { GUI::Clear(); }, 10));
  RenderPipeline::SetCanvasPass([] {
    CanvasRenderer::DrawAll();
    GUI::DrawPending();
    DebugOverlay::Draw();
  });
}

void Stop() {
  if (!g_started) return;
  for (uint64_t id : Handlers()) FrameLoop::RemoveHandler(id);
  Handlers().clear();
  RenderPipeline::SetCanvasPass(nullptr);
  DebugOverlay::Shutdown();
  GUI::Clear();
  g_started = false;
}

bool IsStarted() { return g_started; }
}  // namespace UiSystem
