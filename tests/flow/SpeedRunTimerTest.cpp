// The speed-run clock: its text, its start at the desk, its stop at the victory, its check box.
#include <gtest/gtest.h>

#include "building/OfficeChair.h"
#include "building/OfficeTable.h"
#include "building/StartSeated.h"
#include "character/Unit.h"
#include "engine/assets/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "flow/PlayerManager.h"
#include "flow/SpeedRunTimer.h"
#include "flow/VictoryScreen.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"

TEST(SpeedRunTimerFormatTest, MinutesSecondsAndMilliseconds) {
  struct Case {
    float time;
    const char* text;
  };
  // 75.5 s is one full minute plus 15.5 s, hence 01, 15 and 500. Minutes do not wrap into hours,
  // so 3600 s reads 60:00:000. A float holds 12.0625 exactly, which makes its 62.5 ms a true tie,
  // and the even 62 wins over 63.
  const Case cases[] = {
      {0.0f, "00:00:000"},
      {75.5f, "01:15:500"},
      {3600.0f, "60:00:000"},
      // A remainder that rounds to a whole second carries into the seconds.
      {0.9996f, "00:01:000"},
      {59.9996f, "01:00:000"},
      {12.0625f, "00:12:062"},  // halves go to the even neighbour
  };
  for (const Case& c : cases) EXPECT_EQ(SpeedRunTimer::FormatTime(c.time), c.text) << c.time;
}

namespace {
class SpeedRunTimerTest : public DriverTest {
 protected:
  SpeedRunTimer* timer = nullptr;
  Text* text = nullptr;

  // Wires the text into the timer by field name before any frame runs. Stored choices are set
  // before this call, so the new timer finds them.
  void MakeTimer() {
    GameObject* go = GameObject::Create("Timer");
    text = go->AddComponent<Text>();
    timer = go->AddComponent<SpeedRunTimer>();
    Author(*timer, "_timerText", text);
  }
  // Makes this character's unit the only player. The player manager must already exist, as its
  // instance is used without a check.
  static void MakeHero(CharacterMovement* c) {
    auto& players = PlayerManager::Instance()->players;
    players.clear();
    players.push_back(Ref<Unit>(c->GetComponent<Unit>()));
  }
};
}  // namespace

TEST_F(SpeedRunTimerTest, RunsWhileStandingAndStopsAtTheVictory) {
  PlayerPrefs::DeleteKey("ShowTimer");
  CharacterMovement* hero = Spawn("Hero", 0.0f);
  ASSERT_TRUE(hero);
  MakeHero(hero);
  MakeTimer();
  GameObject::Create("Victory")->AddComponent<VictoryScreen>();
  Frames(60);
  EXPECT_NEAR(timer->Timer(), 1.0f, 0.05f);
  EXPECT_FALSE(text->enabled()) << "hidden by default, counting all the same";
  VictoryScreen::Instance()->StartVictory();
  // Read before another frame runs. The exact comparison after 30 more frames therefore fails if
  // even one of them is counted.
  const float atVictory = timer->Timer();
  Frames(30);
  EXPECT_EQ(timer->Timer(), atVictory);
  // The text is still disabled here, yet it has to hold the final time.
  EXPECT_EQ(text->text(), SpeedRunTimer::FormatTime(atVictory));
}

TEST_F(SpeedRunTimerTest, AHeroAtTheDeskHoldsTheClockAtZero) {
  GameObject* desk =
      Instantiate(Resources::Load<GameObject>("Templates/Props/Desk"), Vector3(2, 0, 1.6f), Quaternion::identity);
  ASSERT_TRUE(desk);
  auto* chair = desk->GetComponentInChildren<OfficeChair>();
  CharacterMovement* worker = Spawn("Worker", 2.0f);
  ASSERT_TRUE(worker && chair);
  auto* start = worker->gameObject()->AddComponent<StartSeated>();
  Author(*start, "_chair", chair);
  Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  MakeHero(worker);
  MakeTimer();
  Frames(FramesFor(2.0f));
  ASSERT_TRUE(worker->IsBusyWorking());
  // Compared exactly: a single frame counted before the worker sat down would already show.
  EXPECT_EQ(timer->Timer(), 0.0f);
  EXPECT_EQ(text->text(), "00:00:000");
}

TEST_F(SpeedRunTimerTest, TheCheckBoxFlipsAndSavesTheChoice) {
  PlayerPrefs::SetInt("ShowTimer", 1);
  MakeTimer();
  Frames(1);
  EXPECT_TRUE(timer->IsShown());
  EXPECT_TRUE(text->enabled());
  timer->ToggleTimer();
  // The default of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("ShowTimer", -1), 0);
  EXPECT_FALSE(text->enabled());
  timer->ToggleTimer();
  EXPECT_EQ(PlayerPrefs::GetInt("ShowTimer", -1), 1);
  EXPECT_TRUE(text->enabled());
  // Removed so that the saved choice does not reach a later test.
  PlayerPrefs::DeleteKey("ShowTimer");
}
