/*
 * Runs the interface's steps of a frame behind one started flag, which Start and Stop switch.
 * Start plugs DrawPass into the render system, while the other steps are called from outside.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Selectable.h"

namespace {
bool g_started = false;
}  // namespace

namespace UiSystem {
void ProcessEvents() {
  if (!g_started) return;
  if (EventSystem* es = EventSystem::current()) {
    // Hit tests need this frame's rectangles (objects may have moved since the last layout).
    Canvas::ForceUpdateCanvases();
    es->Process();
  }
}

void UpdateLayout() {
  if (!g_started) return;
  Canvas::ForceUpdateCanvases();
  // Selectables are stepped here and not in ProcessEvents, so fades advance once per call of this
  // step.
  for (Selectable* s : Selectable::allSelectables()) s->ApplyTransition();
}

void DrawPass() {
  if (!g_started) return;
  CanvasRenderer::DrawAll();
  GUI::DrawPending();
  DebugOverlay::Draw();
}

void EndFrame() {
  if (g_started) GUI::Clear();
}

void Start() {
  if (g_started) return;
  g_started = true;
  RenderSystem::SetInterfacePass(&DrawPass);
}

void Stop() {
  if (!g_started) return;
  // Unplugged first, so the render system no longer holds the pass when the overlay shuts down.
  RenderSystem::SetInterfacePass(nullptr);
  DebugOverlay::Shutdown();
  GUI::Clear();
  g_started = false;
}

bool IsStarted() { return g_started; }
}  // namespace UiSystem
