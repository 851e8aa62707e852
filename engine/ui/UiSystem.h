#pragma once

// The interface's parts of the frame, plugged by the engine: the event system in the UI phase,
// layout in the UILayout phase, the canvases (then the immediate GUI and the debug overlay) in the
// render system's interface pass. Each does nothing until Start.
namespace UiSystem {
void Start();
void Stop();
bool IsStarted();
// UI phase: lays out, then the current event system turns this frame's input into events.
void ProcessEvents();
// UILayout phase: lays out every canvas and applies the selectables' colour states.
void UpdateLayout();
// The render system's interface pass.
void DrawPass();
// After the Render phase: the frame's immediate quads go (also when nothing drew them).
void EndFrame();
}  // namespace UiSystem
