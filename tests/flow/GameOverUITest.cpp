// The run's screens over the advert stand-ins: the revive offer and its outcomes, and the
// interstitial at every second press of next.
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/JsonFields.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "flow/GameOverUI.h"
#include "presentation/TimeManager.h"
#include "support/AdvertsTest.h"
#include "support/GameOverUITestAccess.h"

namespace {
class GameOverUITest : public AdvertsTest {
 protected:
  void MakeScreens() {
    ui = GameObject::Create("Screens")->AddComponent<GameOverUI>();
    GameOverUITestAccess::BuildAll(ui);
    Seconds(0.1f);  // its first frame hides the panels
  }
  GameOverUI* ui = nullptr;
};
}  // namespace

// The offer opens 2 s after the death with the countdown at 5; revive pressed while 3 shows stops
// it there. Only a granted reward revives; every other end of the request (nothing ready, the
// stand-ins failing to load, the video closed early, a display failure) brings the final panel
// instead of leaving the screen frozen.
TEST_F(GameOverUITest, ReviveOutcomes) {
  struct Case {
    const char* name;
    const char* mode;
    std::optional<AdOutcome> outcome;
    bool revived;
  };
  const Case cases[] = {
      {"complete", "ready", AdOutcome::Complete, true},
      {"not ready", "none", std::nullopt, false},
      {"loads failing", "fail", std::nullopt, false},
      {"closed early", "ready", AdOutcome::ClosedWithoutReward, false},
      {"display failure", "ready", AdOutcome::DisplayFailure, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetForTests();
    StartAds(c.mode);
    MakeScreens();
    if (c.outcome) Services::AdDisplay().ScriptOutcome(*c.outcome);
    ui->GameOverSetup();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.02f);
    Seconds(1.9f);
    EXPECT_FALSE(ui->IsGameOverShown());
    Seconds(0.2f);
    ASSERT_TRUE(ui->IsGameOverShown());
    EXPECT_EQ(ui->CountdownShown(), 5);
    EXPECT_FALSE(ui->IsDeclineReviveShown());
    Seconds(2.0f);
    EXPECT_EQ(ui->CountdownShown(), 3);
    ui->Continue();
    Seconds(1.2f);
    // The decline shows 3 s after the screen opened, revive pressed or not.
    if (ui->IsGameOverShown()) {
      EXPECT_TRUE(ui->IsDeclineReviveShown());
    }
    Seconds(4.0f);
    EXPECT_EQ(ui->CountdownShown(), 3);
    EXPECT_FALSE(ui->IsGameOverShown());
    EXPECT_EQ(ui->IsFinalPanelShown(), !c.revived);
    if (c.revived) {
      EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    }
    std::vector<std::string> screenEvents;
    for (const std::string& e : EventNames())
      if (e != "ad_impression") screenEvents.push_back(e);
    EXPECT_EQ(screenEvents, (std::vector<std::string>{"level_fail", "RevivalHero"}));
  }
}

// The death eases time toward 0.02 and the physics step shrinks with it; a revive brings back the
// normal step, not only the time scale, or the revived run steps fifty times a frame.
TEST_F(GameOverUITest, AReviveBringsBackTheNormalPhysicsStep) {
  auto* time = GameObject::Create("Time")->AddComponent<TimeManager>();
  JsonFields::FromJson({{"_adjustFixedDeltaTimeWithTimeScale", true}, {"fixTime", 0.8f}}, *time, "test");
  MakeScreens();
  const float normal = 0.8f * 0.01f;
  Time::SetFixedDeltaTime(normal);
  Services::AdDisplay().ScriptOutcome(AdOutcome::Complete);
  ui->GameOverSetup();
  Seconds(4.1f);
  ASSERT_TRUE(ui->IsGameOverShown());
  ASSERT_LT(Time::fixedDeltaTime(), normal * 0.2f) << "the slow motion shrank the step";
  ui->Continue();
  Seconds(5.0f);
  ASSERT_FALSE(ui->IsGameOverShown());
  ASSERT_FALSE(ui->IsFinalPanelShown());
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), normal);
}

// Left alone, the final panel replaces the countdown exactly when 0 shows, 5 s after it opened.
TEST_F(GameOverUITest, TheCountdownRunsOutIntoTheFinalPanel) {
  MakeScreens();
  ui->GameOverSetup();
  Seconds(2.05f);
  ASSERT_TRUE(ui->IsGameOverShown());
  Seconds(4.9f);
  EXPECT_EQ(ui->CountdownShown(), 1);
  EXPECT_FALSE(ui->IsFinalPanelShown());
  Seconds(0.2f);
  EXPECT_EQ(ui->CountdownShown(), 0);
  EXPECT_TRUE(ui->IsFinalPanelShown());
  EXPECT_FALSE(ui->IsGameOverShown());
}

// Play again counts once however often it is pressed while its interstitial is on the way.
TEST_F(GameOverUITest, PlayAgainPressedTwiceAsksOnce) {
  MakeScreens();
  ui->GameOverSetup();
  Seconds(7.2f);
  ASSERT_TRUE(ui->IsFinalPanelShown());
  Services::LocalAnalyticsSdk().ClearEvents();
  Services::AdDisplay().ScriptOutcome(AdOutcome::Complete);
  ui->PlayAgain();
  Seconds(0.2f);
  ui->PlayAgain();
  Seconds(0.2f);
  int presses = 0;
  for (const std::string& e : EventNames()) presses += e == "PlayAgain";
  EXPECT_EQ(presses, 1);
}

// Odd presses of next go on at once; even ones ask for an interstitial, and the game goes on
// after it, also when it fails to display. The panel holds game time at 0 until then.
TEST_F(GameOverUITest, EverySecondNextShowsAnInterstitial) {
  DataManager::SetRate(5);  // no rating prompt
  DataManager::SetCurrentLevel(2);
  MakeScreens();
  struct Press {
    std::optional<AdOutcome> outcome;
    size_t interstitialsShown;
  };
  const Press presses[] = {
      {std::nullopt, 0}, {AdOutcome::Complete, 1}, {std::nullopt, 1}, {AdOutcome::DisplayFailure, 1}};
  int n = 0;
  for (const Press& p : presses) {
    SCOPED_TRACE(++n);
    if (p.outcome) Services::AdDisplay().ScriptOutcome(*p.outcome);
    ui->GameWin();
    Seconds(0.3f);
    ASSERT_TRUE(ui->IsFloorClearedShown());
    EXPECT_EQ(GameOverUITestAccess::FloorText(ui), "Floor 6 cleaned");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ui->Next();
    ui->Next();  // a second tap on the same panel counts once
    Seconds(3.0f);
    EXPECT_FALSE(ui->IsFloorClearedShown());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(shown.size(), p.interstitialsShown);
    EXPECT_EQ(Services::AdDisplay().ScriptedOutcomesLeft(), 0u);
  }
  EXPECT_EQ(ui->NumNext(), 4);
}

// The alarm comes before levels 4, 9, 14 ..., blinks every 0.6 s of game time and is gone 2 s
// after it appeared.
TEST_F(GameOverUITest, TheBossAlarmBlinksBeforeEveryFifthLevel) {
  MakeScreens();
  for (int level : {3, 4, 5, 9}) {
    SCOPED_TRACE(level);
    DataManager::SetCurrentLevel(level);
    ui->AlarmBoss();
    const bool boss = level % 5 == 4;
    EXPECT_EQ(ui->IsAlarmShown(), boss);
    Seconds(1.9f);
    EXPECT_EQ(ui->IsAlarmShown(), boss);
    Seconds(0.2f);
    EXPECT_FALSE(ui->IsAlarmShown());
    Seconds(2.0f);  // the later blinks' timers only hide it again
  }
}
