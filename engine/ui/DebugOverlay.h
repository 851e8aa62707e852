#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Developer panels over the game, drawn with the immediate-mode debug GUI after the canvases:
// frame rate and frame time, the debug labels, and the advert stand-ins' state. Hidden until the
// toggle key is pressed (or SetVisible), so screenshots never show it unless asked; nothing is
// drawn without GL.
namespace DebugOverlay {
// F9 is the background toggle.
constexpr KeyCode kToggleKey = KeyCode::F10;
bool IsVisible();
void SetVisible(bool visible);

struct Label {
  std::string text;
  Color color = Color::white;
  bool world = false;
  Vector3 position;  // world labels
};
// Labels to show in this frame (the debug-label collector hands them over every frame).
void SetLabels(std::vector<Label> labels);
const std::vector<Label>& Labels();

// The canvas pass: reads the toggle key, builds and draws the panels.
void Draw();
void Shutdown();
}  // namespace DebugOverlay
