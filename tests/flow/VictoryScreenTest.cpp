// The victory from its authored screen: the camera's rise on real time up to the choices, and the
// custom game's message crawl at its speed in real time, eight times as fast while a key is held.
#include <gtest/gtest.h>

#include <string>

#include "building/CustomGameManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "flow/VictoryScreen.h"
#include "presentation/AppearAfterTime.h"
#include "presentation/MusicManager.h"
#include "presentation/TimeManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "support/AuthoredFields.h"
#include "support/InputEngineTest.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class VictoryScreenTest : public InputEngineTest {
 protected:
  GameObject* root = nullptr;
  VictoryScreen* victory = nullptr;

  // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void.
  void MakeScreen() {
    GameObject* authored = Resources::Load<GameObject>("Templates/Interface/VictoryScreen");
    ASSERT_TRUE(authored);
    root = Instantiate(authored);
    victory = root->GetComponent<VictoryScreen>();
    ASSERT_TRUE(victory);
  }
  // Takes a path from the screen's root and also finds inactive parts, which the tests need for
  // choices not shown yet. A wrong path records a failure naming it and returns null.
  GameObject* Part(const std::string& path) const {
    Transform* t = root->transform()->Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->gameObject() : nullptr;
  }
  static void Frames(int n) { FrameLoop::RunFrames(n, kFrame); }
  // Adding a half rounds to the nearest frame, so a quotient just under 180 for 3 s still gives
  // 180.
  static int FramesFor(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }
  // Called before the screen is made, so a custom game with this message is already loaded when
  // the victory starts.
  void PlayCustomGame(const std::string& message) {
    CustomGameData company;
    company.saveName = "Acme";
    company.victoryMessage = message;
    GameObject::Create("Custom Game")->AddComponent<CustomGameManager>()->SetLoadedGame(company);
  }
  RectTransform* Message() const { return Part("Custom Game/Viewport/Message")->GetComponent<RectTransform>(); }
};
}  // namespace

TEST_F(VictoryScreenTest, TheCameraRisesTenUnitsOnRealTimeAndTheChoicesShowNearTheTop) {
  // The same rise, frame for frame, whatever the time scale.
  int framesAt[2] = {0, 0};
  const float scales[2] = {1.0f, 0.25f};
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(scales[i]);
    // Each round starts from a fresh engine, so the music, the camera and the time scale of the
    // first cannot affect the frame count of the second.
    TearDown();
    SetUp();
    auto* music = GameObject::Create("Music")->AddComponent<MusicManager>();
    Transform* camera = GameObject::Create("Camera")->transform();
    camera->SetPosition(Vector3(2, 5, -10));
    MakeScreen();
    // Replaces the template's camera reference before the first frame.
    Author(*victory, "_cameraTransform", camera);
    Frames(1);
    Time::SetTimeScale(scales[i]);
    victory->StartVictory();
    EXPECT_TRUE(victory->HasWon());
    // The slow-down lasts 3 s, or 180 frames. Stopping two short, at 178, leaves room for rounding
    // while the camera must still be at exactly 5.
    Frames(FramesFor(3.0f) - 2);
    EXPECT_EQ(camera->position().y, 5.0f) << "no rise during the slow-down";
    EXPECT_TRUE(music->IsFading());
    EXPECT_FALSE(music->IsTransitioning());
    GameObject* choice = Part("First Choice");
    int frames = 0;
    bool musicHeard = false;
    // Bounded at 30 s of frames, so a camera that never rises fails the checks below and does not
    // hang the test.
    while (camera->position().y < 15.0f && frames < FramesFor(30.0f)) {
      // Measured before the frame runs. The rise goes from 5 to 15, so more than 7 below the top
      // means that fewer than three units are done.
      const float below = 15.0f - camera->position().y;
      Frames(1);
      frames++;
      if (below > 7.0f) {
        EXPECT_FALSE(music->IsTransitioning()) << "the victory music waits for the first three units";
      } else if (!musicHeard && music->IsTransitioning()) {
        // Latched while the transition is running, because the check after the loop could not tell
        // whether the new track already played during the fade.
        musicHeard = music->TargetSource() && music->TargetSource()->isPlaying();
      }
      // The choices may appear from a height of 13.5 on, not before.
      if (below > 1.5f) {
        EXPECT_FALSE(choice->activeSelf()) << "at " << below << " below the top";
      }
    }
    // Exact equality: the last step must end on 15 and not overshoot, and x and z must stay as
    // they were.
    EXPECT_EQ(camera->position(), Vector3(2, 15, -10)) << "it stops at the top";
    EXPECT_TRUE(choice->activeSelf());
    EXPECT_FALSE(Part("Gorvald Choice")->activeSelf());
    ASSERT_TRUE(music->TargetSource());
    EXPECT_EQ(music->TargetSource()->clip(), Resources::Load<AudioClip>("Sounds/MusicVictory"));
    EXPECT_TRUE(musicHeard);
    framesAt[i] = frames;
  }
  // A rise on scaled time would need about four times as many frames at 0.25 as at 1.
  EXPECT_EQ(framesAt[0], framesAt[1]);
}

TEST_F(VictoryScreenTest, TheMessageCrawlsThirtyUnitsARealSecondAndEightTimesThatWithAKeyHeld) {
  std::string message;
  // Forty lines make the text long enough to crawl; a short message stays where it is.
  for (int line = 1; line <= 40; line++) message += "Line " + std::to_string(line) + " of our thanks\n";
  PlayCustomGame(message);
  MakeScreen();
  Frames(1);
  Time::SetTimeScale(0.5f);  // no time manager here: the scale stays, and the crawl ignores it
  victory->StartVictory();
  RectTransform* text = Message();
  const float start = text->anchoredPosition().y;
  int waited = 0;
  // Counts the frames until the text first moves, giving up after 10 s.
  while (text->anchoredPosition().y == start && waited < FramesFor(10.0f)) {
    Frames(1);
    waited++;
  }
  ASSERT_GT(text->anchoredPosition().y, start) << "the long message crawls";
  // Slow-down and delay come to 6 s, or 360 frames, less two for rounding.
  EXPECT_GE(waited, FramesFor(3.0f + 3.0f) - 2) << "after the slow-down and the crawl's own delay";
  EXPECT_TRUE(Part("Custom Game")->activeSelf());
  EXPECT_FALSE(victory->HasShownCustomGameButtons());

  float y = text->anchoredPosition().y;
  Frames(60);
  // Sixty frames are one real second, hence 30 units. On scaled time the 0.5 set above would give
  // only 15.
  EXPECT_NEAR(text->anchoredPosition().y - y, 30.0f, 1e-2f);

  Input::SimulateKey(KeyCode::Space, true);
  y = text->anchoredPosition().y;
  Frames(30);
  // Eight times 30 is 240 units a second, and 30 frames are half a second, which makes 120.
  EXPECT_NEAR(text->anchoredPosition().y - y, 120.0f, 1e-2f) << "eight times as fast";
  EXPECT_TRUE(victory->HasShownCustomGameButtons()) << "a held key brings the buttons at once";
  Input::SimulateKey(KeyCode::Space, false);
}

TEST_F(VictoryScreenTest, AShortMessageStaysAndTheButtonsComeAtOnce) {
  PlayCustomGame("Thanks for playing");
  MakeScreen();
  Frames(1);
  victory->StartVictory();
  const float start = Message()->anchoredPosition().y;
  // Half a second past the 3 s slow-down, when the buttons must already be there.
  Frames(FramesFor(3.5f));
  EXPECT_TRUE(victory->HasShownCustomGameButtons());
  Frames(FramesFor(2.0f));
  EXPECT_EQ(Message()->anchoredPosition().y, start);
  EXPECT_TRUE(Part("Custom Game/Buttons/Restructure Appear/Restructure")->activeSelf()) << "after its own short delay";
}

TEST_F(VictoryScreenTest, TheTopSalaryUntrainedOffersTheGymInPlaceOfTheRaiseFromTheFirstFrameOfTheChoices) {
  struct Case {
    int difficulty;
    bool trained;
    bool gym;
  };
  // The gym needs both the top difficulty, 2, and no finished training. The last row differs from
  // the third only in the training, and that alone brings the raise back.
  const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {2, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + (c.trained ? ", trained" : ""));
    TearDown();
    SetUp();
    // Difficulty and training are set after SetUp and before the screen exists, so the screen
    // meets them from its start.
    PlayerPromotion::difficultyLevel = c.difficulty;
    if (c.trained) PlayerPrefs::SetInt(OfficeArchitype::kGorvaldTrainingComplete, 1);
    MakeScreen();
    Frames(1);
    victory->StartVictory();
    GameObject* choice = Part("First Choice");
    int frames = 0;
    // Stops on the very frame the choices turn active. No other frame runs before the checks, so
    // offers that were corrected one frame later would be caught.
    while (!choice->activeSelf() && frames < FramesFor(10.0f)) {
      Frames(1);
      frames++;
    }
    ASSERT_TRUE(choice->activeSelf());
    EXPECT_TRUE(Part("First Choice/End Career")->activeSelf()) << "retiring is always offered";
    EXPECT_EQ(Part("First Choice/Gym")->activeSelf(), c.gym);
    // Gym and raise exclude each other: exactly one of them is offered in each case.
    EXPECT_EQ(Part("First Choice/Raise Wage")->activeSelf(), !c.gym);
  }
}
