/*
 * Takes the time lapse with a coroutine that captures, waits, advances the number and then starts
 * its own successor while recording is on. Update only flips the recording flag and starts the
 * first link of that chain.
 */
#include "flow/ScreenShot.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"

CO_REGISTER(ScreenShot, Behaviour) {}

void ScreenShot::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("timelapseCam", timelapseCam);
  v.Field("resolution", resolution);
  v.Field("fileDirectory", fileDirectory);
  v.Field("screenShotNumber", screenShotNumber);
  v.Field("timelapseInterval", timelapseInterval);
}

std::string ScreenShot::NextPath() const {
  // The parts are joined as they stand, so fileDirectory needs its own closing slash: the defaults
  // give "TimeLapse/0.png".
  return PersistentData::PathOf(fileDirectory + std::to_string(screenShotNumber) + ".png");
}

void ScreenShot::Update() {
  if (!Input::GetKeyDown(KeyCode::F5)) return;
  recordTimeLapse = !recordTimeLapse;
  StartCoroutine(Shot());
}

Routine ScreenShot::Shot() {
  if (recordTimeLapse && timelapseCam) {
    const std::string path = NextPath();
    const size_t slash = path.find_last_of('/');
    // Cut from the full path, so subfolders named in fileDirectory are covered too.
    if (slash != std::string::npos) Files::CreateDirectory(path.substr(0, slash));
    // Whole pixels from 1 to 8192: 1920.7 becomes 1920, and 0 becomes 1.
    const int width = static_cast<int>(std::clamp(std::floor(resolution.x), 1.0f, 8192.0f));
    const int height = static_cast<int>(std::clamp(std::floor(resolution.y), 1.0f, 8192.0f));
    Screenshot::CaptureCamera(*timelapseCam, width, height, path);
  }
  co_yield WaitForSeconds{static_cast<float>(timelapseInterval)};
  ++screenShotNumber;
  // The flag is read again after the wait; if it is off by now, the chain ends here.
  if (recordTimeLapse) StartCoroutine(Shot());
}
