/*
 * Loads the InterfaceTest scene from the default resource root and drives it with injected
 * keyboard, controller, mouse and mouse-as-touch events. The fixture builds on UiTest but points
 * `events` at the scene's event system, so selection checks read the loaded menu. Elements are
 * looked up by hierarchy path and aimed at through their world corners, which serve directly as
 * screen positions. Events are only queued by the input helpers, so frames are run between them
 * and the checks.
 */
#include "engine/assets/Resources.h"
#include "engine/input/Gamepads.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestSupport.h"

// The shipped demonstration scene, driven the four ways a player can.
class UiSceneTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    SceneManager::LoadScene("InterfaceTest");
    // UiTest::SetUp left its own event system in this pointer; it must be fetched again after the
    // load, or Selected() would read a system that is no longer current.
    events = EventSystem::current();
    ASSERT_NE(events, nullptr);
    FrameLoop::RunFrames(1);
  }
  // The extra pad and the touch emulation are undone while the input layer is still up, because
  // the base TearDown stops it.
  void TearDown() override {
    Gamepads::DetachAll();
    Input::EnableMouseAsTouch(false);
    UiTest::TearDown();
  }
  // Splits at the first slash: "Canvas/Controls/Slider" finds the object "Canvas", then
  // "Controls/Slider" below its transform. A path without a slash is just the object's name. Null
  // if either step finds nothing.
  static GameObject* Find(const std::string& path) {
    size_t slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
  }
  // The screen centre of an element.
  static Vector2 Centre(const std::string& path) {
    std::array<Vector3, 4> k;
    Find(path)->GetComponent<RectTransform>()->GetWorldCorners(k);
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre whatever the pivot.
    return Vector2((k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2);
  }
  std::string Selected() const {
    GameObject* go = events->currentSelectedGameObject();
    return go ? go->name() : "none";
  }
};

TEST_F(UiSceneTest, KeyboardAndGamepadWalkTheMenuAndSkipTheDisabledButton) {
  EXPECT_EQ(Selected(), "Play");
  Tap(SDLK_DOWN);
  EXPECT_EQ(Selected(), "Editor");
  GamepadDevice* pad = Gamepads::Attach(7, "Pad");
  auto padButton = [](int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    // Must equal the id given to Gamepads::Attach, which ties the event to that pad.
    e.cbutton.which = 7;
    e.cbutton.button = static_cast<Uint8>(button);
    Input::InjectEvent(e);
  };
  Gamepads::MarkActive(pad);
  padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  FrameLoop::RunFrames(1);
  padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Selected(), "Settings");
  Tap(SDLK_DOWN);
  EXPECT_NE(Selected(), "Quit") << "Quit is not interactable";
}

TEST_F(UiSceneTest, MouseSetsTheSliderAndTypesIntoTheField) {
  auto* slider = Find("Canvas/Controls/Slider")->GetComponent<Slider>();
  EXPECT_EQ(slider->value(), 6);
  std::array<Vector3, 4> k;
  slider->rectTransform()->GetWorldCorners(k);
  // A click at a tenth of its width.
  Click(k[0].x + (k[2].x - k[0].x) * 0.1f, (k[0].y + k[2].y) / 2);
  EXPECT_EQ(slider->value(), 1);
  Vector2 field = Centre("Canvas/Controls/Name");
  Click(field.x, field.y);
  auto* input = Find("Canvas/Controls/Name")->GetComponent<InputField>();
  ASSERT_TRUE(input->isFocused());
  Type("Acme");
  FrameLoop::RunFrames(1);
  EXPECT_EQ(input->text(), "Acme");
}

TEST_F(UiSceneTest, TouchDrivesTheJoystickAndTheScrollList) {
  Input::EnableMouseAsTouch(true);
  auto* stick = Find("Canvas/Touch/Stick")->GetComponent<OnScreenJoystick>();
  Vector2 c = Centre("Canvas/Touch/Stick");
  Mouse(c.x, c.y);
  Button_(true, SDL_BUTTON_LEFT, c.x, c.y);
  FrameLoop::RunFrames(1);
  // Still held, 40 pixels right of the press, so the stick must read a positive x.
  Mouse(c.x + 40, c.y);
  FrameLoop::RunFrames(1);
  EXPECT_GT(stick->value().x, 0.0f);
  Button_(false, SDL_BUTTON_LEFT, c.x + 40, c.y);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(stick->handleOffset(), Vector2(0, 0));
  // Drag the list up by a finger: it scrolls toward its end.
  auto* scroll = Find("Canvas/Controls/Scroll")->GetComponent<ScrollRect>();
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);
  Vector2 s = Centre("Canvas/Controls/Scroll");
  Mouse(s.x, s.y - 20);
  Button_(true, SDL_BUTTON_LEFT, s.x, s.y - 20);
  FrameLoop::RunFrames(1);
  // Six steps of 6 pixels go from 20 below the centre to 16 above it (-20 + 36), which is where
  // the release below happens. The position starts at 1 and falls as the content moves up.
  for (int i = 1; i <= 6; i++) {
    Mouse(s.x, s.y - 20 + i * 6.0f);
    FrameLoop::RunFrames(1);
  }
  Button_(false, SDL_BUTTON_LEFT, s.x, s.y + 16);
  FrameLoop::RunFrames(1);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 0.9f);
}
