#pragma once

// Plugs the interface into the frame: the event system after input polling, layout before
// drawing, the canvases in the render pipeline's canvas pass, the debug overlay after them.
namespace UiSystem {
void Start();
void Stop();
bool IsStarted();
// Lays out every canvas and applies the selectables' colour states (the frame does it itself).
void UpdateLayout();
}  // namespace UiSystem
