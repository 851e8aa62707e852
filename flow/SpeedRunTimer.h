#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Image;
class Text;
class Texture2D;

// The speed-run clock: starts when the hero first stands up from the desk, stands still while the
// hero works at one, stops at the victory. Shown or hidden by the settings' check box ("ShowTimer"),
// it keeps counting while hidden.
class SpeedRunTimer : public Behaviour {
  CO_OBJECT(SpeedRunTimer, Behaviour)
 public:
  // "mm:ss:mmm"; at least two digits of minutes.
  static std::string FormatTime(float time);
  // The settings' check box: flips the display and saves the choice at once.
  void ToggleTimer();
  float Timer() const { return _timer; }
  bool IsShown() const { return _showTimer != 0; }
  bool IsWorking() const { return _isWorking; }

  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void Start() override;

 private:
  void ShowState();

  int _showTimer = 0;
  float _timer = 0.0f;
  Ref<Text> _timerText;
  bool _isWorking = false;
  Ref<Image> _buttonImg;
  // 0 an empty box, 1 a ticked one.
  std::vector<std::shared_ptr<Texture2D>> _checkBoxSprites;
};
