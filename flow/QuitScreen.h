#pragma once
#include "engine/scene/Behaviour.h"

// Ends the program a moment after it is switched on. Slow frames count as a thirtieth of a second,
// so the moment is never cut short by a stall.
class QuitScreen : public Behaviour {
  CO_OBJECT(QuitScreen, Behaviour)
 public:
  static constexpr float kLongestStep = 0.0334f;
  float Delay() const { return _delay; }
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  float _delay = 2.0f;
  bool _quit = false;
};
