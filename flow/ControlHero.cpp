/*
 * Turns on-screen buttons and the joystick into press states and direction highlights. `Start`
 * connects the touch signals to the handlers; both the direction buttons and the joystick end in
 * `Press`, which writes a state and its highlight together. The joystick first releases all four
 * directions and then presses the ones it picks, so the two inputs share the same fields. The
 * developer buttons act directly on the scene, the hero's looks and the level exit.
 */
#include "flow/ControlHero.h"

#include <cmath>
#include <initializer_list>

#include "character/SwitchHeroControl.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "progression/Experience.h"

CO_REGISTER(ControlHero, Behaviour) {}

namespace {
void Show(const Ref<Image>& effect, bool shown) {
  if (Image* image = effect.get()) image->gameObject()->SetActive(shown);
}
// How far one axis must lead the other for the stick to pick that axis alone.
constexpr float kSingleDirectionRatio = 1.2f;
// Canvas units around the joystick's centre inside which the held directions stay.
constexpr float kDeadZone = 10.0f;
}  // namespace

void ControlHero::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("attackPress", attackPress);
  v.Field("upPress", upPress);
  v.Field("downPress", downPress);
  v.Field("rightPress", rightPress);
  v.Field("leftPress", leftPress);
  v.Field("joystick", joystick);
  v.Field("isPress", isPress);
  v.Field("effectL", effectL);
  v.Field("effectR", effectR);
  v.Field("effectT", effectT);
  v.Field("effectB", effectB);
  v.Field("t", t);
  v.Field("upButton", upButton);
  v.Field("downButton", downButton);
  v.Field("leftButton", leftButton);
  v.Field("rightButton", rightButton);
  v.Field("attackButton", attackButton);
  v.Field("restartButton", restartButton);
  v.Field("switchHeroButton", switchHeroButton);
  v.Field("doorButton", doorButton);
}

void ControlHero::Awake() {
  _instance = Ref<ControlHero>(this);
  // Clears press values that `Fields` may have loaded, so play starts with nothing pending.
  attackPress = upPress = downPress = rightPress = leftPress = 0;
}

void ControlHero::Start() {
  // Connects a button's two edges to a pair of handlers; a button that is not assigned is skipped,
  // so a panel may lack some.
  auto bind = [this](const Ref<OnScreenButton>& button, void (ControlHero::*down)(), void (ControlHero::*up)()) {
    if (OnScreenButton* b = button.get()) {
      _tokens.push_back(b->onDown().Connect([this, down] { (this->*down)(); }));
      _tokens.push_back(b->onUp().Connect([this, up] { (this->*up)(); }));
    }
  };
  bind(upButton, &ControlHero::UpDown, &ControlHero::UpUp);
  bind(downButton, &ControlHero::DownDown, &ControlHero::DownUp);
  bind(leftButton, &ControlHero::LeftDown, &ControlHero::LeftUp);
  bind(rightButton, &ControlHero::RightDown, &ControlHero::RightUp);
  bind(attackButton, &ControlHero::AttackDown, &ControlHero::AttackUp);
  auto click = [this](const Ref<Button>& button, void (ControlHero::*action)()) {
    if (Button* b = button.get()) _tokens.push_back(b->onClick().Connect([this, action] { (this->*action)(); }));
  };
  click(restartButton, &ControlHero::RestartScene);
  click(switchHeroButton, &ControlHero::TestSwitchHero);
  click(doorButton, &ControlHero::TestDoor);
  // The joystick steers whichever panel is current, as its buttons do.
  if (OnScreenJoystick* j = joystick.get()) {
    // Looks the panel up at each event instead of capturing `this`, so the stick follows
    // `_instance` when a newer panel takes over.
    _joystickMove = j->onMove().Connect([](Vector2 p) {
      if (ControlHero* panel = Instance()) panel->ControlJoyStick(p.x, p.y);
    });
    _tokens.push_back(j->onRelease().Connect([] {
      if (ControlHero* panel = Instance()) panel->ChangeJoy();
    }));
  }
}

void ControlHero::UpDown() { Press(upPress, effectT, true); }
void ControlHero::UpUp() { Press(upPress, effectT, false); }
void ControlHero::DownDown() { Press(downPress, effectB, true); }
void ControlHero::DownUp() { Press(downPress, effectB, false); }
void ControlHero::RightDown() { Press(rightPress, effectR, true); }
void ControlHero::RightUp() { Press(rightPress, effectR, false); }
void ControlHero::LeftDown() { Press(leftPress, effectL, true); }
void ControlHero::LeftUp() { Press(leftPress, effectL, false); }

void ControlHero::Press(int& state, const Ref<Image>& effect, bool down) {
  // A release is stored as -1 rather than 0, so the reader can tell it from no touch at all.
  state = down ? 1 : -1;
  Show(effect, down);
}

void ControlHero::ChangeJoy() {
  // Directions that were not held are marked released as well.
  upPress = downPress = rightPress = leftPress = -1;
  for (const Ref<Image>* e : {&effectL, &effectR, &effectT, &effectB}) Show(*e, false);
}

void ControlHero::ControlJoyStick(float x, float y) {
  // Both axes must be inside the zone: (9, -9) changes nothing, while (12, 3) goes on to pick a
  // direction.
  if (std::fabs(x) < kDeadZone && std::fabs(y) < kDeadZone) return;
  // Must come before the new presses: it releases directions the stick has left, and run later it
  // would overwrite the 1 just written.
  ChangeJoy();
  const float k = kSingleDirectionRatio;
  bool up = false, down = false, left = false, right = false;
  // On an axis (x or y exactly 0) no quadrant holds, so nothing is chosen.
  if (x > 0 && y > 0) {
    // (30, 20) gives 1.5, past the 1.2 ratio, so right alone. (22, 20) gives 1.1 one way and about
    // 0.91 the other, so up and right together.
    if (x / y >= k) right = true;
    else if (y / x >= k) up = true;
    else up = right = true;
  } else if (x > 0 && y < 0) {
    // The signs differ here, so both quotients are negative and the comparison flips: (30, -20)
    // gives -1.5, which is below -1.2, so right alone.
    if (x / y <= -k) right = true;
    else if (y / x <= -k) down = true;
    else down = right = true;
  } else if (x < 0 && y > 0) {
    if (x / y <= -k) left = true;
    else if (y / x <= -k) up = true;
    else up = left = true;
  } else if (x < 0 && y < 0) {
    // Two negatives divide to a positive, so the first quadrant's tests apply again: (-20, -30)
    // gives y / x = 1.5, so down alone.
    if (x / y >= k) left = true;
    else if (y / x >= k) down = true;
    else down = left = true;
  }
  if (up) UpDown();
  if (down) DownDown();
  if (left) LeftDown();
  if (right) RightDown();
}

void ControlHero::RestartScene() {
  SceneManager::LoadScene(0);
  // The time scale is global, so a restart from paused or slowed play needs it set back to normal.
  Time::SetTimeScale(1.0f);
}

void ControlHero::TestSwitchHero() {
  t += 1;
  UnitManager* units = UnitManager::Instance();
  Unit* hero = units ? units->GetHighestHero() : nullptr;
  SwitchHeroControl* looks = hero ? hero->GetComponent<SwitchHeroControl>() : nullptr;
  // From the default -1, the first click makes `t` 0 and the next 1, so clicks alternate between
  // looks 0 and 1. The counter advances even when there is no hero to change.
  if (looks) looks->SetHero(t % 2, false, false);
}

void ControlHero::TestDoor() {
  if (auto* xp = Experience::Instance()) xp->RevealLevelExit();
}
