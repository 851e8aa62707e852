/*
 * Feeds hand-made SDL events into Input and checks what the game side then reads from Input,
 * Gamepads and AppLifecycle. The events of a step go in through Frame, which injects them and runs
 * one Input::Update, so what one call carries counts as a single frame. Edges, typed text and
 * motion last one update, which is why many tests follow with an empty Frame to see them clear.
 * Expected pixel values rest on the 200 by 100 screen that the fixture sets.
 */
#include <SDL.h>

#include "KeyEvent.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCodeNames.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace {
SDL_Event Key(SDL_Keycode key, bool down) { return KeyEvent(key, down); }
// The position is in SDL window pixels, with y counted down from the top; Input turns it over when
// it reports the mouse position.
SDL_Event MouseButton(int x, int y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
// The id must be the one given to Gamepads::Attach, and value is SDL's raw signed 16-bit reading,
// so -32767 is a full push left or up.
SDL_Event PadAxis(int id, SDL_GameControllerAxis axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = id;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}
SDL_Event PadButton(int id, SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = id;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}

// Input without the platform: only injected events arrive.
class InputTest : public EngineTest {
 protected:
  // Screen size decides the expected positions: a finger at 0.5 lands on x 100, and a mouse 10
  // pixels from the top reads 89 from the bottom.
  void SetUp() override {
    EngineTest::SetUp();
    Input::Start(false);
    Screen::SetSize(200, 100);
  }
  // AppLifecycle keeps quit and background state outside the fixture, so it is reset here or one
  // test's quit event would still be seen by the next.
  void TearDown() override {
    Input::Stop();
    AppLifecycle::Reset();
    EngineTest::TearDown();
  }
  // All events are queued before the one Update, so a press and release passed together fall in
  // the same frame. With no events it just moves time on by a frame.
  void Frame(std::initializer_list<SDL_Event> events = {}) {
    for (const SDL_Event& e : events) Input::InjectEvent(e);
    Input::Update();
  }
};

}  // namespace

TEST_F(InputTest, KeyPressedAndReleasedInOneFrameShowsBothEdges) {
  // The key is already up when the update ends, yet both edges must show, or a quick tap on a slow
  // frame would be lost.
  Frame({Key(SDLK_SPACE, true), Key(SDLK_SPACE, false)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, HeldKeyHasOneDownEdgeAndRepeatsAreIgnored) {
  // SDL sends auto-repeat as another key-down with repeat set; taken as a new press, it would
  // raise GetKeyDown again on a key that never came up.
  SDL_Event repeat = Key(SDLK_a, true);
  repeat.key.repeat = 1;
  Frame({Key(SDLK_a, true)});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
  Frame({repeat});
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
  EXPECT_TRUE(Input::anyKey());
  Frame({Key(SDLK_a, false)});
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
  EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, KeyNumbersFollowTheGamesTable) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
    int number;
  };
  // The numbers are pinned along with the mapping, so reordering the enum fails here. Right comes
  // before left for shift, control and alt.
  const Case cases[] = {
      {SDLK_RSHIFT, KeyCode::RightShift, 303},
      {SDLK_LSHIFT, KeyCode::LeftShift, 304},
      {SDLK_RCTRL, KeyCode::RightControl, 305},
      {SDLK_LCTRL, KeyCode::LeftControl, 306},
      {SDLK_RALT, KeyCode::RightAlt, 307},
      {SDLK_LALT, KeyCode::LeftAlt, 308},
      {SDLK_UP, KeyCode::UpArrow, 273},
      {SDLK_F5, KeyCode::F5, 286},
      {SDLK_F12, KeyCode::F12, 293},
      {SDLK_RETURN, KeyCode::Return, 13},
      {SDLK_d, KeyCode::D, 100},
      {SDLK_ESCAPE, KeyCode::Escape, 27},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.key), c.number);
    Frame({Key(c.sdl, true)});
    EXPECT_TRUE(Input::GetKeyDown(c.key)) << c.number;
    // The key is let go before the next case, so no key stays held while another is tested.
    Frame({Key(c.sdl, false)});
  }
  // These four are checked by number only; no event is sent for them. Here the command keys run
  // right then left, and the windows keys left then right.
  EXPECT_EQ(static_cast<int>(KeyCode::RightCommand), 309);
  EXPECT_EQ(static_cast<int>(KeyCode::LeftCommand), 310);
  EXPECT_EQ(static_cast<int>(KeyCode::LeftWindows), 311);
  EXPECT_EQ(static_cast<int>(KeyCode::RightWindows), 312);
}

TEST_F(InputTest, TextInputCollectsTypedTextForOneFrame) {
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::snprintf(t.text.text, sizeof t.text.text, "%s", "hé");
  // Backspace arrives as a key press and not as text, but still adds \b to the string, after the
  // text that came before it.
  Frame({t, Key(SDLK_BACKSPACE, true)});
  EXPECT_EQ(Input::inputString(), "hé\b");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, MousePositionIsFromTheBottomLeftAndAxesScale) {
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 20;
  m.motion.y = 10;
  // SDL counts yrel downward, so -3 is a move up and reads as +0.3, while xrel 5 reads as 0.5: a
  // tenth per pixel.
  m.motion.xrel = 5;
  m.motion.yrel = -3;
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  // Both the whole and the precise wheel amounts are set to one notch, so they agree; the axis
  // gives 0.1 for it.
  w.wheel.y = 1;
  w.wheel.preciseY = 1.0f;
  Frame({m, w, MouseButton(20, 10, true)});
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 20);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 100 - 1 - 10);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.5f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.3f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.1f);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0));
  // Motion belongs to its frame and falls to 0, while the button, with no release sent, stays
  // held.
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_TRUE(Input::GetMouseButton(0));
  // An unknown axis reads 0 and is logged as an error once, though it is asked for twice; a game
  // polling it each frame would otherwise flood the log.
  LogCapture logs;
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(Input::GetAxis("Jump"), 0);
  EXPECT_EQ(logs.Count(LogLevel::Error, "Jump"), 1);
}

TEST_F(InputTest, MouseActsAsOneFingerWhenAsked) {
  // With the option still off, a press makes no touch. It is released before the option goes on,
  // so the touch below starts from a fresh press.
  Frame({MouseButton(10, 10, true)});
  EXPECT_EQ(Input::touchCount(), 0);
  Frame({MouseButton(10, 10, false)});

  Input::EnableMouseAsTouch(true);
  Frame({MouseButton(10, 10, true)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = 30;
  m.motion.y = 10;
  // The finger went from x 10 to x 30, hence the delta of 20.
  Frame({m});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 20);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // An ended touch stays listed for the frame of its release, so that the game can see the Ended
  // phase, and is gone in the next.
  Frame({MouseButton(30, 10, false)});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  Input::EnableMouseAsTouch(false);
}

TEST_F(InputTest, ATapInsideOneFrameStillBeginsThenEnds) {
  SDL_Event down{}, up{};
  down.type = SDL_FINGERDOWN;
  down.tfinger.fingerId = 7;
  // Finger positions are fractions of the window: 0.5 of the 200 pixel width gives x 100.
  down.tfinger.x = 0.5f;
  down.tfinger.y = 0.5f;
  up = down;
  up.type = SDL_FINGERUP;
  // Both events fall in one frame, but a touch has one phase at a time, so Began shows now and
  // Ended is held over to the next frame. Dropping either would break code that waits for the
  // pair.
  Frame({down, up});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 100);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, GamepadStickKeepsLastFrameValueForThresholdCrossing) {
  GamepadDevice* pad = Gamepads::Attach(41, "Pad");
  Frame({PadAxis(41, SDL_CONTROLLER_AXIS_LEFTX, -32767)});
  // Crossed out below -0.5 this frame: last value was 0, now -1.
  EXPECT_FLOAT_EQ(pad->leftStick().lastX(), 0.0f);
  EXPECT_FLOAT_EQ(pad->leftStick().x(), -1.0f);
  // With no new event the stick keeps its value and the last value catches up, so a threshold
  // crossing is seen in one frame only.
  Frame();
  EXPECT_FLOAT_EQ(pad->leftStick().lastX(), -1.0f);
  EXPECT_FLOAT_EQ(pad->leftStick().x(), -1.0f);
  // About a quarter of the way left is back inside the -0.5 threshold, so this frame crosses it
  // the other way. SDL's y axis grows downward, hence the full negative value for up.
  Frame({PadAxis(41, SDL_CONTROLLER_AXIS_LEFTX, -8000), PadAxis(41, SDL_CONTROLLER_AXIS_LEFTY, -32767)});
  EXPECT_LT(pad->leftStick().lastX(), -0.5f);
  EXPECT_GE(pad->leftStick().x(), -0.5f);
  EXPECT_FLOAT_EQ(pad->leftStick().y(), 1.0f);  // pushed up reads positive
  // SDL reports the d-pad as buttons; the device turns them into a vector with a last value, as
  // for the sticks.
  Frame({PadButton(41, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)});
  EXPECT_EQ(pad->dPad().value(), Vector2(-1, 0));
  EXPECT_EQ(pad->dPad().lastValue(), Vector2(0, 0));
}

TEST_F(InputTest, SimulatedPadControlsArriveAtTheNextUpdateByName) {
  GamepadDevice* pad = Gamepads::Attach(5, "Pad");
  // Each part is clamped to -1..1 on its own, so (0.7, -2) becomes (0.7, -1). The d-pad goes by
  // sign alone, so -0.3 is a full press left.
  Input::SimulatePadStick(5, GamepadStickId::Right, Vector2(0.7f, -2));
  Input::SimulatePadStick(5, GamepadStickId::DPad, Vector2(-0.3f, 1));
  Input::SimulatePadButton(5, GamepadButtonId::Action3, true);
  EXPECT_EQ(pad->rightStick().value(), Vector2(0, 0)) << "queued until the update";
  Frame();
  EXPECT_EQ(pad->rightStick().value(), Vector2(0.7f, -1)) << "clamped";
  EXPECT_EQ(pad->rightStick().lastValue(), Vector2(0, 0));
  EXPECT_EQ(pad->dPad().value(), Vector2(-1, 1)) << "the d-pad presses what the signs point to";
  EXPECT_TRUE(pad->action3().WasPressed());
  Input::SimulatePadButton(5, GamepadButtonId::Action3, false);
  Input::SimulatePadStick(5, GamepadStickId::DPad, Vector2(0, 0));
  Frame();
  EXPECT_TRUE(pad->action3().WasReleased());
  EXPECT_EQ(pad->dPad().value(), Vector2(0, 0));
  EXPECT_EQ(pad->dPad().lastValue(), Vector2(-1, 1));
  // Nothing new was sent to the right stick, so it holds its value and the last value has caught
  // up with it.
  EXPECT_EQ(pad->rightStick().lastValue(), Vector2(0.7f, -1));

  // The press is queued while the pad is attached and handled after it is gone, so the update must
  // cope with an id that no longer has a device.
  Input::SimulatePadButton(5, GamepadButtonId::Action1, true);
  Gamepads::Detach(5);
  Frame();  // the pad went before its queued press arrived
  EXPECT_TRUE(Gamepads::Devices().empty());
}

TEST_F(InputTest, GamepadButtonsAndHotPlugInConnectionOrder) {
  std::vector<std::string> attached;
  auto token = Gamepads::onDeviceAttached().Connect([&](GamepadDevice* d) { attached.push_back(d->name()); });
  GamepadDevice* first = Gamepads::Attach(1, "First");
  GamepadDevice* second = Gamepads::Attach(2, "Second");
  ASSERT_EQ(Gamepads::Devices().size(), 2u);
  EXPECT_EQ(Gamepads::Devices()[0], first);
  EXPECT_EQ(Gamepads::ActiveDevice(), first);
  EXPECT_EQ(attached, (std::vector<std::string>{"First", "Second"}));

  // Input from the second pad makes it the active one; until then it was the first attached. A is
  // down and up within the frame, so it has both edges but isn't held, while Y stays down.
  Frame({PadButton(2, SDL_CONTROLLER_BUTTON_A, true), PadButton(2, SDL_CONTROLLER_BUTTON_A, false),
         PadButton(2, SDL_CONTROLLER_BUTTON_Y, true)});
  EXPECT_TRUE(second->action1().WasPressed());
  EXPECT_TRUE(second->action1().WasReleased());
  EXPECT_FALSE(second->action1().IsPressed());
  EXPECT_TRUE(second->action4().IsPressed());
  EXPECT_EQ(Gamepads::ActiveDevice(), second);
  Frame();
  EXPECT_FALSE(second->action4().WasPressed());
  EXPECT_TRUE(second->action4().IsPressed());

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // Removing the active pad hands that role back to the one still attached.
  removed.cdevice.which = 2;
  Frame({removed});
  ASSERT_EQ(Gamepads::Devices().size(), 1u);
  EXPECT_EQ(Gamepads::ActiveDevice(), first);
}

TEST_F(InputTest, FocusChangesReachTheApplicationLifecycle) {
  std::vector<bool> focus, background;
  auto f = AppLifecycle::OnApplicationFocus().Connect([&](bool b) { focus.push_back(b); });
  auto p = AppLifecycle::OnApplicationPause().Connect([&](bool b) { background.push_back(b); });
  SDL_Event lost{}, gained{};
  lost.type = gained.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  // Focus is lost twice in a row, but the listeners hear it once. The two signals have opposite
  // senses: losing focus sends false to focus and true to pause.
  Frame({Key(SDLK_w, true), lost, lost});
  EXPECT_FALSE(Input::hasFocus());
  EXPECT_FALSE(Input::GetKey(KeyCode::W));  // its release would never come
  Frame({gained});
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_EQ(background, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, DeveloperKeyTogglesTheBackgroundOnItsPressOnly) {
  std::vector<bool> background;
  auto p = AppLifecycle::OnApplicationPause().Connect([&](bool b) { background.push_back(b); });
  SDL_Event repeat = Key(SDLK_F9, true);
  repeat.key.repeat = 1;
  Frame({Key(SDLK_F9, true)});
  EXPECT_TRUE(AppLifecycle::isInBackground());
  Frame({repeat, Key(SDLK_F9, false)});
  EXPECT_TRUE(AppLifecycle::isInBackground()) << "neither a repeat nor the release toggles";
  // The second press toggles back to the foreground, even with its release in the same frame.
  Frame({Key(SDLK_F9, true), Key(SDLK_F9, false)});
  EXPECT_FALSE(AppLifecycle::isInBackground());
  EXPECT_EQ(background, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, AConsumedPressIsHiddenWithItsRelease) {
  Frame({Key(SDLK_ESCAPE, true), MouseButton(5, 5, true), Key(SDLK_a, true)});
  // Consuming comes after the update, once the press is visible, and hides the down edge and the
  // held state at once.
  Input::ConsumePress(KeyCode::Escape);
  Input::ConsumePress(KeyCode::Mouse0);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKey(KeyCode::Mouse0));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::A)) << "other keys are untouched";
  // The releases come a frame later and must be hidden too, or a handler acting on key-up would
  // still react to a press already used. A gets no release and stays held for the check below.
  Frame({Key(SDLK_ESCAPE, false), MouseButton(5, 5, false)});
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  // A key held from an earlier frame is not this frame's press.
  Input::ConsumePress(KeyCode::A);
  EXPECT_TRUE(Input::GetKey(KeyCode::A));
  // Pressed and released within one frame: both edges go.
  Frame({Key(SDLK_ESCAPE, true), Key(SDLK_ESCAPE, false)});
  Input::ConsumePress(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, QuitEventIsReported) {
  SDL_Event q{};
  q.type = SDL_QUIT;
  // Checked before the event as well, so a flag left set from earlier can't make the test pass.
  EXPECT_FALSE(Input::quitRequested());
  Frame({q});
  EXPECT_TRUE(Input::quitRequested());
  EXPECT_TRUE(AppLifecycle::isQuitRequested());
}

// Scripted input names keys as KeyCode does and sends them as the keyboard's own events: every key
// this platform's keyboard has reaches the game by its name; mouse and pad buttons are refused.
TEST_F(InputTest, EveryKeyboardKeyCanBeInjectedByItsName) {
  int keys = 0;
  // Key numbers have gaps; a number without a name is skipped. Each name is turned back into a
  // key, so both directions of the table are used.
  for (int i = 1; i < static_cast<int>(KeyCode::Mouse0); i++) {
    const std::string_view name = KeyCodeName(static_cast<KeyCode>(i));
    if (name.empty()) continue;
    const auto key = KeyCodeFromName(name);
    ASSERT_TRUE(key.has_value()) << name;
    if (!Input::IsKeyboardKey(*key)) continue;
    ASSERT_TRUE(Input::InjectKey(*key, true)) << name;
    // Press and release get a frame each, so each edge is seen alone and no key is left down for
    // the next round.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(*key)) << name;
    ASSERT_TRUE(Input::InjectKey(*key, false)) << name;
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(*key)) << name;
    keys++;
  }
  // Guards the loop itself: if the names or the keyboard check failed for most keys, it would skip
  // them and pass having tested little.
  EXPECT_GT(keys, 130);
  EXPECT_FALSE(Input::InjectKey(KeyCode::Mouse0, true));
  EXPECT_FALSE(Input::InjectKey(KeyCode::None, true));
  EXPECT_FALSE(KeyCodeFromName("NoSuchKey").has_value());
}
