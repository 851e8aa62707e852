#pragma once
#include "engine/scene/Behaviour.h"

// Developer footage: F5 starts and stops a capture of the screen on every other frame, as numbered
// PNG files under the data folder's "Screenshots".
class Screenshotter : public Behaviour {
  CO_OBJECT(Screenshotter, Behaviour)
 public:
  bool IsRecording() const { return _record; }
  int Count() const { return _count; }
  void Update() override;

 private:
  bool _record = false;
  int _count = 0;
};
