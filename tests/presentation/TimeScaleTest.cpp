// The time manager's easing, snaps, freeze and the physics step that follows the scale.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "support/InputEngineTest.h"
#include "support/TimeManagerAccess.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Counts the physics steps it sees.
class StepCounter : public Behaviour {
  CO_OBJECT(StepCounter, Behaviour)
 public:
  int steps = 0;
  void FixedUpdate() override { steps++; }
};
CO_REGISTER(StepCounter, Behaviour) {}

class TimeScaleTest : public InputEngineTest {
 protected:
  TimeManager* manager = nullptr;
  StepCounter* counter = nullptr;
  void SetUp() override {
    InputEngineTest::SetUp();
    GameObject* go = GameObject::Create("Time");
    manager = go->AddComponent<TimeManager>();
    manager->fixTime = 0.8f;
    TimeManagerAccess::AdjustStepWithScale(*manager, true);
    counter = go->AddComponent<StepCounter>();
    FrameLoop::RunFrame(kFrame);  // its first frame: scale 1, step 0.02 x 0.8
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    InputEngineTest::TearDown();
  }
  // Frames of real time; returns the physics steps they ran.
  int Run(int frames) {
    const int before = counter->steps;
    FrameLoop::RunFrames(frames, kFrame);
    return counter->steps - before;
  }
  static void Press(KeyCode key) {
    ASSERT_TRUE(Input::InjectKey(key, true));
    FrameLoop::RunFrame(kFrame);
    ASSERT_TRUE(Input::InjectKey(key, false));
    FrameLoop::RunFrame(kFrame);
  }
};
}  // namespace

TEST_F(TimeScaleTest, PausedAndSlowMotionReadTheTargetAtTheirBounds) {
  struct Case {
    float target;
    bool paused, slowMo;
  } cases[] = {{0.1f, true, false},  {0.11f, false, false}, {0.3f, false, false},
               {0.31f, false, true}, {0.9f, false, true},   {0.91f, false, false}};
  for (const Case& c : cases) {
    manager->LerpTimeScaleTo(c.target);
    EXPECT_EQ(manager->IsPaused(), c.paused) << c.target;
    EXPECT_EQ(manager->IsSlowMo(), c.slowMo) << c.target;
  }
}

TEST_F(TimeScaleTest, AFallIsQuickAndARiseSlowUnlessAStutterJustBegan) {
  manager->SnapTimeScaleTo(1.0f);
  manager->LerpTimeScaleTo(0.2f);
  Run(60);  // a second of real time
  EXPECT_LT(Time::timeScale(), 0.3f);
  // A rise long after any stutter crawls: interpolation plus a small constant step.
  manager->SnapTimeScaleTo(0.5f);
  manager->LerpTimeScaleTo(1.0f);
  Run(1);
  const float slowRise = Time::timeScale() - 0.5f;
  EXPECT_GT(slowRise, 0.0f);
  // Right after a stutter ends the constant step is about sixty times larger.
  manager->SnapTimeScaleTo(0.5f);
  manager->LerpTimeScaleTo(1.0f);
  manager->Stutter(0.001f);
  FrameLoop::RunFrame(kFrame);  // the stutter ends after this frame, back at 0.5
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  Run(1);
  EXPECT_GT(Time::timeScale() - 0.5f, 5 * slowRise);
  // Either way the target is reached and the scale stays there.
  for (int i = 0; i < 600 && Time::timeScale() < 1.0f; i++) Run(1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeScaleTest, ASnapSetsScaleTargetAndTheStepAtOnce) {
  manager->fixTime = 1.0f;
  manager->SnapTimeScaleTo(0.5f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(TimeManagerAccess::Target(*manager), 0.5f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.005f);
  // The next steps keep the step in line with an easing scale.
  manager->LerpTimeScaleTo(0.25f);
  Run(1);
  EXPECT_LT(Time::timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), Time::timeScale() * 0.01f);
}

TEST_F(TimeScaleTest, FrozenTimeRunsNoPhysicsStepsUntilUnfrozen) {
  manager->FreezeTime();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(manager->IsPaused());
  EXPECT_EQ(Run(60), 0);
  // A target eased to while frozen is not reached: nothing eases without steps.
  manager->LerpTimeScaleTo(1.0f);
  EXPECT_EQ(Run(60), 0);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  manager->UnfreezeTime();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_GT(Run(1), 0);
}

TEST_F(TimeScaleTest, AtATenthTheStepShrinksWithTheScaleAndBodiesMoveATenthAsFar) {
  GameObject* ball = GameObject::Create("Ball");
  ball->AddComponent<SphereCollider>();
  auto* body = ball->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity(Vector3(1, 0, 0));
  FrameLoop::RunFrame(kFrame);
  manager->SnapTimeScaleTo(0.1f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.1f * 0.01f * 0.8f);
  const float x0 = body->position().x;
  // One second of real time is a tenth of a second of game time, in steps of 0.8 ms.
  const int steps = Run(60);
  EXPECT_NEAR(steps, 125, 1);
  EXPECT_NEAR(body->position().x - x0, 0.1f, 0.002f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
}

TEST_F(TimeScaleTest, DeveloperKeysToggleBetweenNormalAndSlowSpeeds) {
  struct Case {
    KeyCode key;
    float slow;
  } cases[] = {{KeyCode::F1, 0.1f}, {KeyCode::F2, 0.5f}, {KeyCode::F3, 0.8f}, {KeyCode::F4, 0.9f}};
  for (const Case& c : cases) {
    Press(c.key);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.slow);
    Press(c.key);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
  Press(KeyCode::F6);
  EXPECT_FLOAT_EQ(TimeManagerAccess::Target(*manager), 0.02f);
  EXPECT_LT(Time::timeScale(), 1.0f);
  Press(KeyCode::F6);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}
