/*
 * Update toggles the capture and, while it is on, writes the screen to the next numbered file.
 */
#include "flow/Screenshotter.h"

#include <string>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"

CO_REGISTER(Screenshotter, Behaviour) {}

void Screenshotter::Update() {
  if (Input::GetKeyDown(KeyCode::F5)) _record = !_record;
  // Only even frame numbers pass, so a game at 60 frames a second yields 30 pictures a second.
  if (!_record || Time::frameCount() % 2 != 0) return;
  const std::string folder = PersistentData::PathOf("Screenshots");
  Files::CreateDirectory(folder);
  Screenshot::CaptureScreenshot(folder + "/Screenshot_" + std::to_string(_count) + ".PNG");
  ++_count;
}
