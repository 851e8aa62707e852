/*
 * Builds an on-screen joystick inside a touch area and checks its handle, its value and its move
 * to the touched point, then does the same kind of press and release on an on-screen button. The
 * mouse stands in for the finger from SetUp until TearDown. Coordinates are canvas pixels from the
 * bottom left, which lets the expected offsets be worked out by hand.
 */
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/UiTestSupport.h"

// Touch controls driven with the mouse acting as finger 0 (--touch).
class UiTouchTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::EnableMouseAsTouch(true);
    // Covers the left half of the 320-pixel screen, so x below 160 belongs to the joystick.
    area = Element("Area", Vector2(0, 0), Vector2(160, 200))->gameObject()->AddComponent<OnScreenJoystickArea>();
    Image* base = Element("Stick", Vector2(40, 40), Vector2(60, 60), area->gameObject());
    // Element placed the bottom-left corner at (40, 40); with the pivot moved to the middle that
    // point becomes the centre, and the stick spans 10 to 70 both ways.
    base->rectTransform()->SetPivot(Vector2(0.5f, 0.5f));
    stick = base->gameObject()->AddComponent<OnScreenJoystick>();
    Image* knob = Element("Handle", Vector2(0, 0), Vector2(20, 20), base->gameObject());
    // Anchors and pivot in the middle make an anchored position of (0, 0) the handle's rest at the
    // stick's centre.
    knob->rectTransform()->SetAnchorMin(Vector2(0.5f, 0.5f));
    knob->rectTransform()->SetAnchorMax(Vector2(0.5f, 0.5f));
    knob->rectTransform()->SetPivot(Vector2(0.5f, 0.5f));
    stick->handle = Ref<RectTransform>(knob->rectTransform());
    stick->movementRange = 100;
    area->joystick = Ref<OnScreenJoystick>(stick);
    stick->onRelease().Add([this] { releases++; });
    FrameLoop::RunFrames(1);
  }
  void TearDown() override {
    Input::EnableMouseAsTouch(false);
    UiTest::TearDown();
  }
  OnScreenJoystickArea* area = nullptr;
  OnScreenJoystick* stick = nullptr;
  int releases = 0;
};

TEST_F(UiTouchTest, HandleFollowsTheFingerWithinItsRangeAndRecentres) {
  // The stick's centre is at (40, 40); press on it, 20 to the right of the centre.
  Mouse(60, 40);
  Button_(true, SDL_BUTTON_LEFT, 60, 40);
  FrameLoop::RunFrames(1);
  EXPECT_NEAR(stick->handleOffset().x, 8, 1e-3) << "40 % of the way";
  Mouse(300, 40);
  FrameLoop::RunFrames(1);
  // The finger is 260 from the centre but is held to the range of 100. The handle covers 40 % of
  // the remaining 92, so 8 + 36.8 = 44.8.
  EXPECT_NEAR(stick->handleOffset().x, 8 + (100 - 8) * 0.4f, 1e-3) << "toward the edge of the range";
  // 44.8 of 100 is 0.448; taking off the 0.1 dead zone and rescaling by 0.9 gives about 0.387.
  EXPECT_NEAR(stick->value().x, (0.448f - 0.1f) / 0.9f, 1e-3) << "past the dead zone";
  Button_(false, SDL_BUTTON_LEFT, 300, 40);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(stick->handleOffset(), Vector2(0, 0));
  EXPECT_EQ(releases, 1);
}

TEST_F(UiTouchTest, StickAppearsWhereTouchedAndGoesBackToRest) {
  // Inside the area but outside the resting stick, so it is the area that has to bring the stick
  // here.
  Mouse(120, 150);
  Button_(true, SDL_BUTTON_LEFT, 120, 150);
  FrameLoop::RunFrames(1);
  std::array<Vector3, 4> k;
  stick->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(k);
  EXPECT_NEAR((k[0].x + k[2].x) / 2, 120, 1e-3);
  EXPECT_NEAR((k[0].y + k[2].y) / 2, 150, 1e-3);
  EXPECT_EQ(stick->handleOffset(), Vector2(0, 0)) << "pressed right on its centre";
  Button_(false, SDL_BUTTON_LEFT, 120, 150);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(stick->gameObject()->GetComponent<RectTransform>()->anchoredPosition(), Vector2(40, 40));
}

TEST_F(UiTouchTest, ButtonIsDownWhileHeld) {
  // Spans x 200 to 260, clear of the joystick area, and is pressed at its centre (230, 50).
  auto* button = Element("Attack", Vector2(200, 20), Vector2(60, 60))->gameObject()->AddComponent<OnScreenButton>();
  int downs = 0, ups = 0;
  button->onDown().Add([&] { downs++; });
  button->onUp().Add([&] { ups++; });
  Mouse(230, 50);
  Button_(true, SDL_BUTTON_LEFT, 230, 50);
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(button->isPressed());
  Button_(false, SDL_BUTTON_LEFT, 230, 50);
  FrameLoop::RunFrames(1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}
