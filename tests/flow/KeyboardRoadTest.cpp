// The keyboard road from the title to the run, as a table of hand-overs: each scene's trigger,
// pressed on the keyboard, loads the scene it names (not the boot scene).
#include <functional>

#include "character/CharacterMovement.h"
#include "engine/input/Input.h"
#include "flow/GameModeSceneManager.h"
#include "flow/MenuControl.h"
#include "flow/ModeSelect.h"
#include "support/KeyboardRoadTest.h"

namespace {
struct HandOver {
  const char* scene;
  const char* trigger;
  std::function<void()> press;
  const char* next;
};

void PressEvery(KeyCode key, int times, float gap) {
  for (int i = 0; i < times; i++) {
    KeyboardRoadTest::Press(key);
    KeyboardRoadTest::Run(gap);
  }
}

// Walks the lone hero right until the career door takes it as the hub's mode, then uses it.
void WalkIntoTheCareerDoorAndUseIt() {
  Input::InjectKey(KeyCode::D, true);
  for (int i = 0; i < 600; i++) {
    FrameLoop::RunFrame(KeyboardRoadTest::kFrame);
    const auto* hub = GameModeSceneManager::Instance();
    if (hub && hub->currentMode) break;
  }
  Input::InjectKey(KeyCode::D, false);
  KeyboardRoadTest::Press(KeyCode::C);
}

class KeyboardRoadHandOverTest : public KeyboardRoadTest {};
}  // namespace

TEST_F(KeyboardRoadHandOverTest, EachTriggerLoadsTheSceneItNames) {
  const HandOver road[] = {
      {"Title", "Z", [] { Press(KeyCode::Z); }, "Story"},
      {"Title", "Space", [] { Press(KeyCode::Space); }, "Story"},
      {"Title", "Return", [] { Press(KeyCode::Return); }, "Story"},
      {"Story", "continue on every page", [] { PressEvery(KeyCode::Return, 3, 0.3f); }, "Job"},
      {"Job", "yes, down to the career card, choose it",
       [] {
         Press(KeyCode::Return);
         Run(0.3f);
         Press(KeyCode::DownArrow);
         Press(KeyCode::Return);
       },
       "Salary"},
      {"Salary", "the first salary, then down and right to First Day, open from the start",
       [] {
         Run(0.5f);
         Press(KeyCode::Return);
         Run(1.0f);
         Press(KeyCode::DownArrow);
         Press(KeyCode::RightArrow);
         Press(KeyCode::RightArrow);
         Press(KeyCode::Return);
       },
       "Hub"},
      {"Hub", "walk into the career door and use it", WalkIntoTheCareerDoorAndUseIt, "Run"},
      {"Unlock", "continue through every panel", [] { PressEvery(KeyCode::Return, 12, 0.6f); }, "Salary"},
      {"NewCareer", "nothing: the cut scene ends by itself", [] {}, "Job"},
      {"Menu", "the title key", [] { Press(MenuControl::kTitleKey); }, "Title"},
  };
  for (const HandOver& h : road) {
    SCOPED_TRACE(std::string(h.scene) + ": " + h.trigger);
    Open(h.scene);
    ASSERT_EQ(Active(), h.scene);
    h.press();
    EXPECT_EQ(NextScene(8.0f), h.next);
  }
}

TEST_F(KeyboardRoadHandOverTest, TheHubDoorWaitsForItsUseKeyAndTheLockedEditorDoorNeverBecomesTheMode) {
  Open("Hub");
  WalkIntoTheCareerDoorAndUseIt();
  ASSERT_EQ(Active(), "Hub") << "the wipe closes before the run loads";
  const auto* hub = GameModeSceneManager::Instance();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->currentMode);
  EXPECT_FALSE(hub->currentMode->IsLocked());
  EXPECT_TRUE(hub->HasUsedDoor());
  for (const auto& door : hub->modeSelects) {
    ASSERT_TRUE(door);
    if (door->IsLocked()) {
      EXPECT_NE(door.get(), hub->currentMode.get()) << "a locked door is never the mode";
    }
  }
  EXPECT_EQ(NextScene(3.0f), "Run");
}
