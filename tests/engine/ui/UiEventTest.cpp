/*
 * Feeds synthetic mouse, key and text input through whole frames and checks which objects react:
 * pointer handlers, buttons, keyboard navigation and text fields. Input is queued by the fixture's
 * helpers and takes effect when a frame runs, so raw mouse and key calls are followed by a frame
 * before anything is asserted. Results are collected in logs, counters and vectors filled by
 * callbacks, which are then compared as a sequence or a count. The navigation and input field
 * fixtures build their widgets in SetUp, and the field's fixture also focuses it.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UiTestSupport.h"

namespace {
// Records every pointer event it receives.
class PointerLog : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  CO_OBJECT(PointerLog, Behaviour)
 public:
  std::vector<std::string> log;
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData& e) override {
    // Non-left buttons share one entry, so a log tells a primary click from any other but not
    // which other button it was.
    log.push_back(e.button == PointerButton::Left ? "click" : "click-secondary");
  }
};
CO_REGISTER(PointerLog, Behaviour) {}

// Joins the entries with single spaces, so one comparison checks both the events and their order.
// An empty log gives an empty string.
std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& x : v) s += (s.empty() ? "" : " ") + x;
  return s;
}
}  // namespace

// A 3 x 3 grid of buttons, 50 pixels apart.
class UiNavigationTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (int row = 0; row < 3; row++)
      for (int col = 0; col < 3; col++) {
        // Appended rather than chained with +, which g++ 12 at -O3 warns of falsely.
        std::string name = "B";
        name += std::to_string(row);
        name += std::to_string(col);
        // Screen y grows upwards, so row 0 is the top row at y = 150 and row 2 the bottom one at y
        // = 50. "Down" therefore means a higher row index.
        grid[row][col] = MakeButton(name, Vector2(20 + col * 50.0f, 150 - row * 50.0f));
      }
    UiSystem::UpdateLayout();
  }
  Button* grid[3][3]{};
};

TEST_F(UiNavigationTest, AutomaticNeighboursFollowTheGeometry) {
  struct Case {
    int row, col;
    const char* dir;
    // A pointer to member function lets one table drive all four directions; it is called on the
    // button through ->* in the loop below.
    Selectable* (Selectable::*find)() const;
    Button* expected;
  };
  Button* none = nullptr;
  const Case cases[] = {
      {1, 1, "left", &Selectable::FindSelectableOnLeft, grid[1][0]},
      {1, 1, "right", &Selectable::FindSelectableOnRight, grid[1][2]},
      {1, 1, "up", &Selectable::FindSelectableOnUp, grid[0][1]},
      {1, 1, "down", &Selectable::FindSelectableOnDown, grid[2][1]},
      {0, 0, "left at the edge", &Selectable::FindSelectableOnLeft, none},
      {2, 2, "down at the edge", &Selectable::FindSelectableOnDown, none},
  };
  for (const Case& c : cases) EXPECT_EQ((grid[c.row][c.col]->*c.find)(), c.expected) << c.dir;
}

// The steps build on one another: later expectations depend on the button disabled and the links
// set earlier, so they can't be reordered freely.
TEST_F(UiNavigationTest, WrapExplicitLinksAndDisabledElements) {
  grid[1][2]->navigation.wrapAround = true;
  EXPECT_EQ(grid[1][2]->FindSelectableOnRight(), grid[1][0]) << "wraps to the far end of its row";
  grid[1][1]->SetInteractable(false);
  EXPECT_EQ(grid[1][0]->FindSelectableOnRight(), grid[1][2]) << "automatic skips the disabled one";
  grid[0][0]->navigation.mode = NavigationMode::Explicit;
  // The chain is (0,0) to (1,1) to (2,2). Since (1,1) is disabled, the search follows that
  // button's own down link instead of stopping there.
  grid[0][0]->navigation.selectOnDown = Ref<Selectable>(grid[1][1]);
  grid[1][1]->navigation.selectOnDown = Ref<Selectable>(grid[2][2]);
  EXPECT_EQ(grid[0][0]->FindSelectableOnDown(), grid[2][2]) << "explicit passes a disabled link on";
  EXPECT_EQ(grid[0][0]->FindSelectableOnRight(), nullptr) << "explicit without a link goes nowhere";
  grid[2][2]->gameObject()->SetActive(false);
  // With (2,2) inactive and no down link set on it, the chain runs out and the result is null.
  EXPECT_EQ(grid[0][0]->FindSelectableOnDown(), nullptr);
}

TEST_F(UiNavigationTest, ArrowKeysAndSubmitDriveTheSelection) {
  events->firstSelectedGameObject = Ref<GameObject>(grid[0][0]->gameObject());
  int clicks = 0;
  grid[1][1]->onClick().Add([&] { clicks++; });
  // The first selection is taken up during a frame, so one has to run before the selection can be
  // read.
  FrameLoop::RunFrames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), grid[0][0]->gameObject());
  // Right goes from (0,0) to (0,1), then down to (1,1), the button whose clicks are counted.
  Tap(SDLK_RIGHT);
  Tap(SDLK_DOWN);
  EXPECT_EQ(events->currentSelectedGameObject(), grid[1][1]->gameObject());
  EXPECT_EQ(grid[1][1]->currentSelectionState(), SelectionState::Selected);
  Tap(SDLK_RETURN);
  EXPECT_EQ(clicks, 1);
  // A destroyed selection reads as none, and navigation starts again from the first one.
  Object::DestroyImmediate(grid[1][1]->gameObject());
  // The frame after the destruction must leave the selection empty rather than holding the dead
  // object.
  FrameLoop::RunFrames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  // With nothing selected, the key press only restores the first selection. It does not also move
  // down, which would give (1,0).
  Tap(SDLK_DOWN);
  EXPECT_EQ(events->currentSelectedGameObject(), grid[0][0]->gameObject());
}

TEST_F(UiTest, ClickLandsOnTheTopmostTargetAndBlockingGroupsStopIt) {
  // Back covers 10 to 110 on both axes and Front 40 to 70, so the clicks at 50, 55 and 60 lie
  // inside both. Front is created later and is therefore on top.
  Image* back = Element("Back", Vector2(10, 10), Vector2(100, 100));
  Image* front = Element("Front", Vector2(40, 40), Vector2(30, 30));
  auto* backLog = back->gameObject()->AddComponent<PointerLog>();
  auto* frontLog = front->gameObject()->AddComponent<PointerLog>();
  Click(50, 50);
  EXPECT_EQ(Joined(frontLog->log), "enter down up click");
  EXPECT_EQ(Joined(backLog->log), "") << "the back one is a sibling, not a parent: it is not entered";
  frontLog->log.clear();
  backLog->log.clear();
  // A group that does not block raycasts lets the pointer through to what is behind.
  auto* group = front->gameObject()->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Click(55, 55);
  EXPECT_EQ(Joined(backLog->log), "enter down up click");
  // The pointer was still over Front after the first click, so losing it as a target shows up as a
  // lone exit.
  EXPECT_EQ(Joined(frontLog->log), "exit");
  // Not a raycast target: the same.
  group->blocksRaycasts = true;
  front->raycastTarget = false;
  backLog->log.clear();
  Click(60, 60, SDL_BUTTON_RIGHT);
  // There is no enter this time, because the pointer has been over Back since the previous click.
  EXPECT_EQ(Joined(backLog->log), "down up click-secondary");
}

TEST_F(UiTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
  Button* b = MakeButton("B", Vector2(10, 10));
  int clicks = 0;
  std::vector<PointerButton> buttons;
  // The two events differ: onClick counts primary clicks only, while onPointerClick reports
  // whichever button was used. After a left and a right click they stand at one and two.
  b->onClick().Add([&] { clicks++; });
  b->onPointerClick().Add([&](PointerButton pb) { buttons.push_back(pb); });
  Click(20, 20);
  EXPECT_EQ(clicks, 1);
  Click(20, 20, SDL_BUTTON_RIGHT);
  EXPECT_EQ(clicks, 1) << "the secondary button is no primary click";
  // Must be fatal, since the next line indexes the second element.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[1], PointerButton::Right);
  // Pressed on it, released elsewhere.
  Mouse(20, 20);
  FrameLoop::RunFrames(1);
  // Press and release fall in separate frames with the move between them, so the release is
  // handled with the pointer away from the button.
  Button_(true);
  FrameLoop::RunFrames(1);
  Mouse(200, 150);
  Button_(false, SDL_BUTTON_LEFT, 200, 150);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(clicks, 1);
  b->SetInteractable(false);
  Click(20, 20);
  EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(UiTest, ColliderReceivesPointerEventsThroughTheCameraRay) {
  GameObject* camObj = GameObject::Create("Camera");
  camObj->SetTag("MainCamera");
  // From z = -10 the camera has the 2-unit box at the origin in the centre of its view, so a click
  // at mid-window sends the ray through it.
  camObj->transform()->SetPosition(Vector3(0, 0, -10));
  camObj->AddComponent<Camera>();
  camObj->AddComponent<PhysicsRaycaster>();
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
  auto* log = box->AddComponent<PointerLog>();
  FrameLoop::RunFrames(1);
  Click(kWidth / 2.0f, kHeight / 2.0f);
  // Moving to the corner produces the exit, and also leaves the pointer off the box, so the second
  // part starts without a pending exit.
  Mouse(5, 5);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(Joined(log->log), "enter down up click exit");
  // An interface element in front takes the pointer first.
  log->log.clear();
  Element("Cover", Vector2(0, 0), Vector2(kWidth, kHeight));
  Click(kWidth / 2.0f, kHeight / 2.0f);
  EXPECT_EQ(Joined(log->log), "");
}

// Gives each test a focused field with a label as its text component, and records the three
// callbacks' strings in separate vectors.
class UiInputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* bg = Element("Field", Vector2(10, 10), Vector2(200, 30));
    field = bg->gameObject()->AddComponent<InputField>();
    label = Element<Text>("Label", Vector2(0, 0), Vector2(200, 30), bg->gameObject());
    field->textComponent = Ref<Text>(label);
    field->onValueChanged().Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit().Add([&](const std::string& s) { ended.push_back(s); });
    field->onSubmit().Add([&](const std::string& s) { submitted.push_back(s); });
    // The point lies inside the field's rectangle at (10, 10) to (210, 40), so this click is what
    // gives it focus.
    Click(20, 20);
  }
  InputField* field = nullptr;
  Text* label = nullptr;
  std::vector<std::string> changes, ended, submitted;
};

TEST_F(UiInputFieldTest, TypesAtTheCaretUpToTheLimit) {
  ASSERT_TRUE(field->isFocused());
  field->characterLimit = 5;
  // The limit counts characters, not bytes: "héllo" is 5 characters but 6 bytes in UTF-8, and it
  // must fit whole.
  Type("héllo world");
  FrameLoop::RunFrames(1);
  EXPECT_EQ(field->text(), "héllo");
  EXPECT_EQ(field->caretPosition(), 5);
  EXPECT_EQ(label->text(), "héllo");
  // Two steps left put the caret at 3, after "hél". Backspace then removes the l before it,
  // leaving "hélo" with the caret at 2.
  Tap(SDLK_LEFT);
  Tap(SDLK_LEFT);
  Tap(SDLK_BACKSPACE);
  EXPECT_EQ(field->text(), "hélo");
  EXPECT_EQ(field->caretPosition(), 2);
  Type("xyz");
  FrameLoop::RunFrames(1);
  EXPECT_EQ(field->text(), "héxlo") << "only one character was left under the limit";
  EXPECT_EQ(changes.back(), "héxlo");
}

TEST_F(UiInputFieldTest, ReturnSubmitsAndEndsTheEdit) {
  Type("abc");
  FrameLoop::RunFrames(1);
  Tap(SDLK_RETURN);
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0], "abc");
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_FALSE(field->isFocused());
}

namespace {
// A game hotkey read in Update.
class Hotkey : public Behaviour {
  CO_OBJECT(Hotkey, Behaviour)
 public:
  int presses = 0;
  void Update() override {
    if (Input::GetKeyDown(KeyCode::P) || Input::GetKeyDown(KeyCode::Escape)) presses++;
  }
};
CO_REGISTER(Hotkey, Behaviour) {}
}  // namespace

TEST_F(UiInputFieldTest, KeysNeverReachHotkeysWhileFocused) {
  auto* hotkey = GameObject::Create("Game")->AddComponent<Hotkey>();
  // One physical key press arrives as a key event and a text event, so both are sent. The field
  // should use the text and the hotkey should not see the key.
  Key(SDLK_p, true);
  Type("p");
  FrameLoop::RunFrames(1);
  Key(SDLK_p, false);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(field->text(), "p");
  EXPECT_EQ(hotkey->presses, 0);
  Tap(SDLK_ESCAPE);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(hotkey->presses, 0) << "the key that leaves the field is the field's too";
  // Shows that the hotkey does respond once the field has let go, so the zeros above are not due
  // to a dead script.
  Tap(SDLK_p);
  EXPECT_EQ(hotkey->presses, 1);
}

TEST_F(UiInputFieldTest, CaretStandsAfterTheTypedTextAndBlinks) {
  Type("abc");
  FrameLoop::RunFrames(1);
  Transform* caret = label->transform()->Find("Caret");
  ASSERT_NE(caret, nullptr);
  std::array<Vector3, 4> k, l;
  caret->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(k);
  label->rectTransform()->GetWorldCorners(l);
  // Corner 0 is the bottom left, so this is the caret's distance from the label's left edge, which
  // must equal the width of the typed text.
  EXPECT_NEAR(k[0].x - l[0].x, label->WidthOf("abc"), 1e-3);
  EXPECT_GT(label->WidthOf("abc"), label->WidthOf("ab"));
  auto* image = caret->gameObject()->GetComponent<Image>();
  bool seenOn = false, seenOff = false;
  // Neither phase is expected at a given frame; both only have to turn up somewhere within 60
  // frames.
  for (int i = 0; i < 60; i++) {
    FrameLoop::RunFrames(1);
    (image->enabled() ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn && seenOff);
  Tap(SDLK_RETURN);
  EXPECT_FALSE(image->enabled()) << "no caret once the edit ends";
}

TEST_F(UiTest, ColourStatesFadeOverTheirDurationOnRealTime) {
  Button* b = MakeButton("B", Vector2(10, 10));
  b->colors.highlightedColor = Color(0, 0, 0, 1);
  b->colors.fadeDuration = 0.1f;
  Time::SetTimeScale(0);
  Mouse(20, 20);
  // Three frames are 0.05 s, half of the 0.1 s fade, so the tint should be about midway. The wide
  // bounds leave room for a frame's difference in when the fade starts.
  FrameLoop::RunFrames(3, 1.0f / 60.0f);
  float halfway = b->targetGraphic->transitionTint.r;
  EXPECT_GT(halfway, 0.2f);
  EXPECT_LT(halfway, 0.8f);
  // Nine frames in all make 0.15 s, past the end of the fade, which is why the value can be
  // compared exactly.
  FrameLoop::RunFrames(6, 1.0f / 60.0f);
  EXPECT_EQ(b->targetGraphic->transitionTint.r, 0.0f) << "there after the fade, with the game paused";
  Time::SetTimeScale(1);
}
