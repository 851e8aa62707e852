/*
 * Smooths the unscaled frame time and draws it as a label every frame.
 */
#include "flow/FPSDisplay.h"

#include <cstdio>

#include "core/debug/DebugLabel.h"
#include "engine/platform/Window.h"
#include "engine/time/Time.h"

CO_REGISTER(FPSDisplay, Behaviour) {}

void FPSDisplay::Start() { Window::SetVSync(false); }

std::string FPSDisplay::Text() const {
  char text[64];
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, fps);
  return text;
}

void FPSDisplay::Update() {
  // Closes a tenth of the gap per frame: from 0 with steady 20 ms frames it reads 2, then 3.8, and
  // climbs towards 20.
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  DebugLabel::Draw(Text());
}
