#pragma once
#include <vector>
#include "engine/base/Ref.h"

#include "engine/base/Signal.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

class Button;
class Image;
class OnScreenButton;
class OnScreenJoystick;

// The touch panel of one-player play: four direction buttons, an attack button, an on-screen
// joystick and the developer buttons. Touches become pending press states (1 pressed, -1 released,
// 0 none) that the player's input consumes when it reads them, so no order between the touch
// handlers and the input's update is needed.
class ControlHero : public Behaviour {
  CO_OBJECT(ControlHero, Behaviour)
 public:
  int attackPress = 0, upPress = 0, downPress = 0, rightPress = 0, leftPress = 0;
  Ref<OnScreenJoystick> joystick;
  bool isPress = false;
  Ref<Image> effectL, effectR, effectT, effectB;
  int t = -1;
  // The on-screen buttons whose touches call the handlers below.
  Ref<OnScreenButton> upButton, downButton, leftButton, rightButton, attackButton;
  Ref<Button> restartButton, switchHeroButton, doorButton;

  // The panel created last; absent once it is destroyed.
  static ControlHero* Instance() { return _instance.get(); }

  void AttackDown() { attackPress = 1; }
  void AttackUp() { attackPress = -1; }
  void UpDown();
  void UpUp();
  void DownDown();
  void DownUp();
  void RightDown();
  void RightUp();
  void LeftDown();
  void LeftUp();
  // Releases all four directions and hides their highlights.
  void ChangeJoy();
  // The joystick's handle at (x, y) canvas units from its centre picks one or two directions;
  // inside the 10-unit dead zone the held directions stay.
  void ControlJoyStick(float x, float y);
  void RestartScene();
  void TestSwitchHero();
  void TestDoor();

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A direction's touch state and its highlight.
  static void Press(int& state, const Ref<Image>& effect, bool down);
  static inline Ref<ControlHero> _instance;
  std::vector<Signal<>::Token> _tokens;
  Signal<Vector2>::Token _joystickMove;
};
