// The keyboard road from the title to the run, as a table of hand-overs: each scene's trigger,
// pressed on the keyboard, loads the scene it names (not the boot scene).
#include <functional>

#include "character/CharacterMovement.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameModeSceneManager.h"
#include "flow/MenuControl.h"
#include "flow/ModeSelect.h"
#include "flow/PlayerManager.h"
#include "flow/SceneFadeOutWipe.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "support/KeyboardRoadTest.h"

namespace {
// One row of the road. Each row opens its own scene, so a row doesn't depend on the one before it
// having arrived; `trigger` is only the wording for a failure message, while `press` does the work
// and may itself run frames.
struct HandOver {
  const char* scene;
  const char* trigger;
  std::function<void()> press;
  const char* next;
};

// The gap also follows the last press, so three presses with a gap of 0.3 run at least 0.9 s
// before the caller looks at the scene.
void PressEvery(KeyCode key, int times, float gap) {
  for (int i = 0; i < times; i++) {
    KeyboardRoadTest::Press(key);
    KeyboardRoadTest::Run(gap);
  }
}

// Walks the lone hero right until the career door takes it as the hub's mode, then uses it.
void WalkIntoTheCareerDoorAndUseIt() {
  // An injected key stays down until it is injected as up, so this one call keeps the hero walking
  // through the whole loop.
  Input::InjectKey(KeyCode::D, true);
  // The cap of 600 frames, 10 s at 60 frames a second, keeps a hero who never reaches the door
  // from hanging the test. C is then pressed all the same, and the caller's checks report the
  // failure.
  for (int i = 0; i < 600; i++) {
    FrameLoop::RunFrame(KeyboardRoadTest::kFrame);
    const auto* hub = GameModeSceneManager::Instance();
    if (hub && hub->currentMode) break;
  }
  Input::InjectKey(KeyCode::D, false);
  KeyboardRoadTest::Press(KeyCode::C);
}

// Holds the lone hero's right key, punching whoever is in the way, until another scene is active.
void WalkRightUntilTheSceneChanges() {
  // The name is copied before the first frame, because the loop ends when the active scene no
  // longer matches it.
  const std::string from = KeyboardRoadTest::Active();
  Input::InjectKey(KeyCode::D, true);
  for (int i = 0; i < 1200 && KeyboardRoadTest::Active() == from; i++) {
    // Space goes down at frames 0, 60, 120 and up at 4, 64, 124: one punch a second, held for four
    // frames. Without the release the key would stay down and give no further press.
    if (i % 60 == 0) Input::InjectKey(KeyCode::Space, true);
    if (i % 60 == 4) Input::InjectKey(KeyCode::Space, false);
    FrameLoop::RunFrame(KeyboardRoadTest::kFrame);
  }
  // The loop can end between a press and its release, say at frame 62, so both keys are let go
  // here whatever their state; otherwise they would stay held in the next scene.
  Input::InjectKey(KeyCode::Space, false);
  Input::InjectKey(KeyCode::D, false);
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
       "Hub"},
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
       "Nightmare"},
      {"Nightmare", "walk right out of the dream", WalkRightUntilTheSceneChanges, "Run"},
      {"Hub", "walk into the career door and use it", WalkIntoTheCareerDoorAndUseIt, "Salary"},
      {"Unlock", "continue through every panel", [] { PressEvery(KeyCode::Return, 12, 0.6f); }, "Salary"},
      {"NewCareer", "nothing: the cut scene ends by itself", [] {}, "Job"},
      {"Menu", "the title key", [] { Press(MenuControl::kTitleKey); }, "Title"},
  };
  for (const HandOver& h : road) {
    SCOPED_TRACE(std::string(h.scene) + ": " + h.trigger);
    Open(h.scene);
    // A scene that fails to open ends the whole test here, since a trigger pressed in the wrong
    // scene would tell nothing. A wrong destination below is only recorded, and the remaining rows
    // still run.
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
  // The loop checks each door rather than just the chosen one, so a hub whose list holds an empty
  // entry fails too.
  for (const auto& door : hub->modeSelects) {
    ASSERT_TRUE(door);
    if (door->IsLocked()) {
      EXPECT_NE(door.get(), hub->currentMode.get()) << "a locked door is never the mode";
    }
  }
  EXPECT_EQ(NextScene(3.0f), "Salary");
}

TEST_F(KeyboardRoadHandOverTest, TheWipeClosesInRealTimeEvenWhilePausedThenLoadsItsScene) {
  Open("Hub");
  auto* wipe = SceneFadeOutWipe::Instance();
  ASSERT_NE(wipe, nullptr);
  // With game time stopped, only a wipe that counts real time can shrink its hole in the frames
  // below.
  Time::SetTimeScale(0.0f);
  wipe->FadeOut(nullptr);
  // A whole hole loses 8/60 of its size per frame at 60 frames a second: below 0.005 in the 38th.
  FrameLoop::RunFrames(37, kFrame);
  // After 37 frames the hole is at (52/60)^37, about 0.00502, just above the limit; the 38th frame
  // brings it to about 0.00435. Changing the wipe's speed or the frame length moves this boundary.
  EXPECT_FALSE(wipe->MustLoadScene());
  FrameLoop::RunFrame(kFrame);
  EXPECT_TRUE(wipe->MustLoadScene());
  EXPECT_LT(wipe->Hole()->localScale().x, SceneFadeOutWipe::kClosedScale);
  EXPECT_EQ(NextScene(0.2f), "Salary");
}

TEST_F(KeyboardRoadHandOverTest, XJoinsASecondPlayerAndXAgainTakesThemOutASecondLater) {
  Open("Hub");
  auto* hub = GameModeSceneManager::Instance();
  auto* players = PlayerManager::Instance();
  ASSERT_TRUE(hub && players);
  // Wrapping the text in std::string makes this a comparison of characters, not of pointers.
  EXPECT_EQ(std::string(hub->JoinText()->text()), GameModeSceneManager::kJoinWithKey);
  Press(KeyCode::X);
  Run(0.5f);
  EXPECT_TRUE(hub->HasSpawnedPlayer2());
  EXPECT_EQ(players->players.size(), 2u);
  EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), 2);
  EXPECT_FALSE(hub->JoinText()->gameObject()->activeSelf());

  Press(KeyCode::X);
  Run(0.5f);
  ASSERT_NE(hub->Controls(), nullptr);
  EXPECT_EQ(hub->Controls()->anchoredPosition().y, 0.0f) << "the second player's keys in view";
  EXPECT_TRUE(hub->IsPlayer2Leaving());
  EXPECT_EQ(players->players.size(), 2u) << "the leaving player goes a second later";
  // This makes 1.5 s since the second X, past the one second of leaving. The player list, the game
  // state's count and totalPlayers are separate values, so each is checked to have gone back to
  // one.
  Run(1.0f);
  EXPECT_FALSE(hub->HasSpawnedPlayer2());
  EXPECT_EQ(players->players.size(), 1u);
  EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), 1);
  EXPECT_EQ(players->totalPlayers, 1);
  EXPECT_TRUE(hub->JoinText()->gameObject()->activeSelf());
  Run(0.5f);
  EXPECT_EQ(hub->Controls()->anchoredPosition().y, -1080.0f) << "and out of it again";
}
