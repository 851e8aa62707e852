#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class Camera;

// Developer time lapse: F5 starts and stops shots of one camera every few seconds of game time,
// written as numbered PNG files under the data folder.
class ScreenShot : public Behaviour {
  CO_OBJECT(ScreenShot, Behaviour)
 public:
  bool IsRecording() const { return recordTimeLapse; }
  int ScreenShotNumber() const { return screenShotNumber; }
  // Where the next shot goes: the data folder, `fileDirectory`, the number, ".png".
  std::string NextPath() const;
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  Routine Shot();

  Ref<Camera> timelapseCam;
  Vector2 resolution = Vector2(1920, 1080);
  std::string fileDirectory = "TimeLapse/";
  int screenShotNumber = 0;
  int timelapseInterval = 1;
  bool recordTimeLapse = false;
};
