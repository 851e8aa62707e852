// The special meter: hits fill it, and a full one buys a few seconds of slowed game and muffled
// audio, easing down and back up with the mixer following.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Abilities.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/assets/JsonFields.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"
#include "support/EngineTest.h"

namespace {
// Builds a small live scene for each test: managers, one hero with input, and the meter with its
// four labels. Tests move it on by hand with Frame(), each call a sixtieth of a second of real
// time, so every frame count below turns into seconds by dividing by 60: 240 frames are 4 s,
// however slow the game's own clock runs.
class AbilitiesTest : public EngineTest {
 protected:
  SpecialAbilities* special = nullptr;
  TimeManager* time = nullptr;
  Text *percentage = nullptr, *ready = nullptr, *prompt = nullptr, *slowDown = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    Input::Start(false);
    GameObject* game = GameObject::Create("Game");
    // Kept inactive until the player count, time step settings and fixTime are set, so the
    // managers go live together with those values in place.
    game->SetActive(false);
    game->AddComponent<UnitManager>();
    game->AddComponent<PlayerManager>()->totalPlayers = 1;
    time = game->AddComponent<TimeManager>();
    JsonFields::FromJson({{"_adjustFixedDeltaTimeWithTimeScale", true}, {"_lowerTimestepInitiallyTo", 0.01}}, *time,
                         "test");
    time->fixTime = 0.8f;
    game->AddComponent<PauseMenuContoller>();
    game->SetActive(true);
    Fighter(FactionType::Hero)->AddComponent<PlayerInput>();
    GameObject* hud = GameObject::Create("Special");
    special = hud->AddComponent<SpecialAbilities>();
    percentage = Label("Percentage", hud);
    ready = Label("Ready", hud);
    // Hangs under the ready label, not the HUD root, so hiding that label hides the prompt too.
    prompt = Label("Prompt", ready->gameObject());
    slowDown = Label("Slow Down", hud);
    special->specialPercentage = percentage;
    special->readyToUseText = ready;
    special->readyToUseInputText = prompt;
    special->slowDownText = slowDown;
    Frame();  // the first frame
  }
  void TearDown() override {
    Input::Stop();
    EngineTest::TearDown();
  }

  // A fighter of `faction` with plenty of hit points, registered as such.
  static GameObject* Fighter(FactionType faction) {
    GameObject* g = GameObject::Create("Fighter");
    g->SetActive(false);
    g->AddComponent<Unit>()->AssignNewFaction(faction, 0.0f);
    // Plenty for the tests that hit one fighter eleven times and still expect it to take damage.
    g->AddComponent<Health>()->maxHealth = 1000;
    g->AddComponent<CharacterMovement>();
    g->SetActive(true);
    return g;
  }
  static Text* Label(const char* name, GameObject* parent) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(parent->transform());
    return g->AddComponent<Text>();
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  static void Hit(Health* h, float amount) {
    Damage d(nullptr, amount, DamageType::Melee);
    h->TakeDamage(d);
  }
  // One frame with the one-player secondary key pressed, and the frame of its release.
  static void PressSecondary() {
    Input::SimulateKey(KeyCode::X, true);
    Frame();
    Input::SimulateKey(KeyCode::X, false);
  }
  static float Mixer(const char* parameter) {
    // If GetFloat leaves v unwritten, -1 comes back, which matches no value the tests expect.
    float v = -1;
    AudioSystem::DefaultMixer().GetFloat(parameter, v);
    return v;
  }
  static bool Shown(Text* t) { return t->gameObject()->activeInHierarchy(); }
  // The state after a slow motion, whether it ran out or was cut short. The time scale is left out
  // because it differs by case: 1 after a full run, but on its way down to the pause when the menu
  // opens. canUse must be false even if the meter is still full.
  void ExpectRestored() {
    EXPECT_FALSE(special->IsInSlowMo());
    EXPECT_EQ(Mixer("LowPassFrequency"), 50000.0f);
    EXPECT_EQ(Mixer("SFXLowPassFrequency"), 50000.0f);
    EXPECT_EQ(Mixer("SFXPitchShift"), 1.0f);
    EXPECT_TRUE(time->enabled());
    EXPECT_FALSE(special->canUse);
    EXPECT_TRUE(Shown(percentage));
    EXPECT_FALSE(Shown(ready));
    EXPECT_FALSE(Shown(slowDown));
  }
};

// One hit on a fresh victim and the meter reading it should leave, starting from empty. A hit of 3
// gives the same 0.1 as a hit of 1: the gain is per hit, not per point of damage.
struct HitCase {
  FactionType victim;
  float amount;
  float meter;
};
}  // namespace

TEST_F(AbilitiesTest, OnlyDamagingHitsOnEnemiesAndWorkersFillTheMeter) {
  EXPECT_EQ(percentage->text(), "0%");
  const HitCase cases[] = {{FactionType::Enemy, 1, 0.1f},
                           {FactionType::Neutral, 3, 0.1f},
                           {FactionType::Hero, 1, 0},
                           {FactionType::Enemy, 0, 0},
                           {FactionType::Enemy, -2, 0}};
  for (const HitCase& c : cases) {
    special->specialAbilityAmount = 0;
    Hit(Fighter(c.victim)->GetComponent<Health>(), c.amount);
    EXPECT_FLOAT_EQ(special->specialAbilityAmount, c.meter) << static_cast<int>(c.victim) << " hit for " << c.amount;
  }
}

TEST_F(AbilitiesTest, TenHitsFillTheMeterAndThePromptReplacesThePercentage) {
  Health* enemy = Fighter(FactionType::Enemy)->GetComponent<Health>();
  for (int i = 0; i < 9; i++) Hit(enemy, 1);
  EXPECT_EQ(percentage->text(), "90%");
  EXPECT_FALSE(special->canUse);
  EXPECT_TRUE(Shown(percentage));
  Hit(enemy, 1);
  EXPECT_TRUE(special->canUse);
  // Exact equality on purpose: adding 0.1f ten times in floats need not land on 1, so the meter
  // has to cap itself. The gamepad step below shows the same cap with 0.95 + 0.1.
  EXPECT_EQ(special->specialAbilityAmount, 1.0f);
  EXPECT_FALSE(Shown(percentage)) << "a reading of 100% is never seen";
  EXPECT_TRUE(Shown(ready));
  EXPECT_EQ(prompt->text(), "Press X") << "no gamepad";
  Hit(enemy, 1);
  EXPECT_EQ(special->specialAbilityAmount, 1.0f) << "a full meter no longer grows";

  // Put back to just short of full by hand, since a full meter ignores hits. Filling it again
  // makes the prompt choose its button anew, this time with a pad attached.
  special->canUse = false;
  special->specialAbilityAmount = 0.95f;
  Gamepads::Attach(7, "pad");
  special->UpdateAbilityBar(0.1f);
  EXPECT_EQ(special->specialAbilityAmount, 1.0f);
  EXPECT_TRUE(special->canUse);
  EXPECT_EQ(prompt->text(), "Press Y");
  Gamepads::DetachAll();
}

TEST_F(AbilitiesTest, AFullMeterAndASecondaryPressSlowTheGameForFiveSecondsOfRealTime) {
  special->UpdateAbilityBar(1);
  PressSecondary();
  ASSERT_TRUE(special->IsInSlowMo());
  EXPECT_EQ(special->specialAbilityAmount, 0.0f);
  EXPECT_EQ(percentage->text(), "0%");
  EXPECT_TRUE(special->canUse) << "until the slow motion ends";
  EXPECT_FALSE(time->enabled());
  EXPECT_TRUE(Shown(slowDown));
  EXPECT_FALSE(Shown(percentage));
  EXPECT_FALSE(Shown(ready));

  int frames = 0;  // 1.5 per real second: 0.4 s down from 1
  while (Time::timeScale() > 0.4f && frames < 60) frames++, Frame();
  EXPECT_NEAR(frames / 60.0f, 0.4f, 0.05f);
  EXPECT_EQ(Time::timeScale(), 0.4f);
  // The fixed step shrinks with the time scale: 0.4 x 0.01 (the lowered step from SetUp) x 0.8
  // (fixTime) = 0.0032 s.
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.4f * 0.01f * 0.8f);
  EXPECT_NEAR(Mixer("LowPassFrequency"), 400.0f, 1.0f);
  EXPECT_NEAR(Mixer("SFXLowPassFrequency"), 2000.0f, 1.0f);
  EXPECT_NEAR(Mixer("SFXPitchShift"), 0.75f, 1e-4f);
  time->TrySnapTimeScaleTo(0.66f);
  EXPECT_EQ(Time::timeScale(), 0.4f) << "the dodge's snap waits for the slow motion";

  // 295 frames are about 4.92 s, just inside the five-second hold. Were the hold counted in slowed
  // time, it would last 12.5 s and the loop after this one would run past its limit of 40 frames.
  for (int i = 0; i < 295; i++) {
    Frame();
    ASSERT_EQ(Time::timeScale(), 0.4f) << "held at frame " << i;
  }
  float loudest = 0;
  for (frames = 0; special->IsInSlowMo() && frames < 120; frames++) {
    Frame();
    // Checked again after the frame, because the frame that ends the slow motion also sets the
    // filter to 50000. Counting that one would pass the test below even if the muffling never
    // lifted gradually.
    if (special->IsInSlowMo()) loudest = std::max(loudest, Mixer("LowPassFrequency"));
  }
  EXPECT_LT(frames, 40) << "five seconds of hold, then 0.4 s back up";
  EXPECT_GT(loudest, 5000.0f) << "the muffling lifts with the time scale";
  EXPECT_EQ(Time::timeScale(), 1.0f);
  ExpectRestored();
  EXPECT_EQ(special->specialAbilityAmount, 0.0f);
}

// There is nothing to ease down here, as the scale is already under 0.4 when the press arrives.
// The 240 frames checked are 4 s, within the hold; the last loop's 120 frames cover the remaining
// second and the 0.4 s climb.
TEST_F(AbilitiesTest, StartedBelowTheSlowSpeedItJumpsToItAndHoldsWhileTheManagerEasesUp) {
  for (int i = 0; i < 12; i++) Frame();  // past the quick rise that follows a stutter at time 0
  time->SnapTimeScaleTo(0.3f);
  time->LerpTimeScaleTo(1.0f);  // the manager is on its way back up, as after a menu
  special->UpdateAbilityBar(1);
  PressSecondary();
  ASSERT_TRUE(special->IsInSlowMo());
  EXPECT_EQ(Time::timeScale(), 0.4f);
  for (int i = 0; i < 240; i++) Frame();
  EXPECT_EQ(Time::timeScale(), 0.4f) << "the manager's easing stays off for the hold";
  EXPECT_EQ(Mixer("LowPassFrequency"), 22000.0f) << "the mixer is left alone until the recovery";
  for (int i = 0; i < 120 && special->IsInSlowMo(); i++) Frame();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  ExpectRestored();
}

TEST_F(AbilitiesTest, APressDoesNothingUnlessTheMeterIsFullAndTheGameRuns) {
  special->UpdateAbilityBar(0.5f);
  PressSecondary();
  EXPECT_FALSE(special->IsInSlowMo()) << "half full";
  EXPECT_FLOAT_EQ(special->specialAbilityAmount, 0.5f);

  // Two halves make exactly 1, so the meter is full and only the pause can refuse the press. A
  // refused press must spend nothing.
  special->UpdateAbilityBar(0.5f);
  time->LerpTimeScaleTo(0.02f);  // a menu holds the game
  Frame();
  PressSecondary();
  EXPECT_FALSE(special->IsInSlowMo()) << "paused";
  EXPECT_EQ(special->specialAbilityAmount, 1.0f);
  EXPECT_TRUE(special->canUse);
}

TEST_F(AbilitiesTest, OpeningTheMenuEndsTheSlowMotionAtOnceAndLeavesThePause) {
  special->CancelAbilities();  // nothing runs: nothing happens
  EXPECT_TRUE(time->enabled());
  special->UpdateAbilityBar(1);
  PressSecondary();
  // With the press's own frame that is about 11 frames at 1.5 per second, a drop of roughly 0.28
  // to about 0.72. The menu therefore interrupts the easing down, not the hold.
  for (int i = 0; i < 10; i++) Frame();
  ASSERT_TRUE(special->IsInSlowMo());
  ASSERT_GT(Time::timeScale(), 0.4f) << "still slowing";
  PauseMenuContoller::Instance()->ToggleMenu(true);
  // No frame has run since the menu opened, so the clean-up must happen within ToggleMenu itself.
  // The time manager has to be enabled again by then, or the pause could not ease in.
  ExpectRestored();
  EXPECT_TRUE(time->IsPaused());
  for (int i = 0; i < 120; i++) Frame();
  EXPECT_LT(Time::timeScale(), 0.1f) << "the menu's hold eases in";
}

TEST_F(AbilitiesTest, TheSnortingSlowMotionNeedsNoMeterAndLeavesAFullOneUnusable) {
  special->UpdateAbilityBar(1);
  special->CocaineTimeSlow(1);
  ASSERT_TRUE(special->IsInSlowMo());
  EXPECT_EQ(special->specialAbilityAmount, 1.0f) << "not spent";
  PressSecondary();
  EXPECT_EQ(special->specialAbilityAmount, 1.0f) << "one slow motion at a time";
  // The limit of 3 s is shorter than the five-second hold a full meter buys, so this slow motion
  // has to be a briefer one.
  for (int i = 0; i < 180 && special->IsInSlowMo(); i++) Frame();
  ExpectRestored();
  EXPECT_EQ(special->specialAbilityAmount, 1.0f);
  special->UpdateAbilityBar(0.1f);
  EXPECT_TRUE(special->canUse) << "the next hit tops it up";
}

TEST_F(AbilitiesTest, ASlowMotionEndsWithItsObject) {
  special->UpdateAbilityBar(1);
  PressSecondary();
  // Half a second, past the 0.4 s of easing, so the object goes while the mixer is fully muffled
  // and the time manager is off. ExpectRestored can't be used afterwards: it reads the meter and
  // labels that were just destroyed.
  for (int i = 0; i < 30; i++) Frame();
  ASSERT_TRUE(special->IsInSlowMo());
  Object::DestroyImmediate(special->gameObject());
  EXPECT_EQ(Mixer("LowPassFrequency"), 50000.0f) << "the mixer outlives the scene";
  EXPECT_TRUE(time->enabled());
}

// A single frame with the key down adds 0.5 once.
TEST_F(AbilitiesTest, TheKeypadPlusKeyAddsHalfAMeter) {
  Input::SimulateKey(KeyCode::KeypadPlus, true);
  Frame();
  EXPECT_FLOAT_EQ(special->specialAbilityAmount, 0.5f);
  EXPECT_EQ(percentage->text(), "50%");
}
