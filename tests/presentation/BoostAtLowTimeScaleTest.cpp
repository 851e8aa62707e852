// The slow-motion boost of a body part: faster animation, more solver iterations and a push along
// its own velocity while the game runs in slow motion; back to normal when it does not.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "presentation/BoostAtLowTimeScale.h"
#include "presentation/TimeManager.h"
#include "support/BoostAtLowTimeScaleAccess.h"
#include "support/InputEngineTest.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class BoostAtLowTimeScaleTest : public InputEngineTest {
 protected:
  TimeManager* manager = nullptr;
  Rigidbody* body = nullptr;
  Animator* animator = nullptr;
  BoostAtLowTimeScale* boost = nullptr;
  void SetUp() override {
    InputEngineTest::SetUp();
    manager = GameObject::Create("Time")->AddComponent<TimeManager>();
    GameObject* part = GameObject::Create("Part");
    part->AddComponent<SphereCollider>();
    body = part->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    animator = GameObject::Create("Rig")->AddComponent<Animator>();
    part->SetActive(false);  // the scene's values go in before its creation hook runs
    boost = part->AddComponent<BoostAtLowTimeScale>();
    BoostAtLowTimeScaleAccess::Set(*boost, 3, animator);
    part->SetActive(true);
    FrameLoop::RunFrame(kFrame);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    InputEngineTest::TearDown();
  }
  static void Press(KeyCode key) {
    ASSERT_TRUE(Input::InjectKey(key, true));
    FrameLoop::RunFrame(kFrame);
    ASSERT_TRUE(Input::InjectKey(key, false));
  }
};
}  // namespace

TEST_F(BoostAtLowTimeScaleTest, SlowMotionBoostsThePartAndNormalSpeedRestoresIt) {
  const int base = Physics::defaultSolverIterations() + 3;
  EXPECT_EQ(body->solverIterations(), base);
  manager->SnapTimeScaleTo(0.6f);
  body->SetVelocity(Vector3(1, 0, 0));
  const float x0 = body->position().x;
  FrameLoop::RunFrames(60, kFrame);
  EXPECT_TRUE(boost->IsBoosted());
  EXPECT_FLOAT_EQ(animator->speed(), 1.2f);
  EXPECT_EQ(body->solverIterations(), base + 7);
  // 0.6 s of game time at 1 unit/s, plus the push of 0.7 of each step's own travel.
  EXPECT_GT(body->position().x - x0, 0.6f * 1.5f);
  manager->SnapTimeScaleTo(1.0f);
  FrameLoop::RunFrame(kFrame);
  EXPECT_FALSE(boost->IsBoosted());
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
  EXPECT_EQ(body->solverIterations(), base);
}

TEST_F(BoostAtLowTimeScaleTest, TheSwitchOffLeavesABoostedPartRaisedUntilItIsOnAgain) {
  manager->SnapTimeScaleTo(0.6f);
  FrameLoop::RunFrames(5, kFrame);
  ASSERT_TRUE(boost->IsBoosted());
  Press(KeyCode::F7);
  EXPECT_FALSE(BoostAtLowTimeScale::IsActive());
  manager->SnapTimeScaleTo(1.0f);
  FrameLoop::RunFrames(5, kFrame);
  EXPECT_FLOAT_EQ(animator->speed(), 1.2f);
  EXPECT_TRUE(boost->IsBoosted());
  Press(KeyCode::F8);
  FrameLoop::RunFrames(2, kFrame);
  EXPECT_FALSE(boost->IsBoosted());
  EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
}
