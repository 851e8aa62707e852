/*
 * Checks how the time manager drives the global time scale, and which points the camera manager
 * counts as on screen. A snap changes the scale at once, while easing only sets a target that
 * later frames approach, so several checks deliberately run no frame in between. Scale and physics
 * step are global, so the fixture puts both back; the camera test has no fixture and resets the
 * engine itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"
#include "presentation/TimeManager.h"
#include "support/EngineTest.h"

namespace {
class TimeManagerTest : public EngineTest {
 protected:
  TimeManager* manager = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    manager = GameObject::Create("Time")->AddComponent<TimeManager>();
    manager->fixTime = 0.8f;
    FrameLoop::RunFrame(1.0f / 60);  // its first frame
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    Time::SetFixedDeltaTime(0.02f);
    EngineTest::TearDown();
  }
};
}  // namespace

TEST_F(TimeManagerTest, AStutterHoldsTimeAndRestoresTheScaleFromBeforeTheFirst) {
  manager->SnapTimeScaleTo(0.5f);
  manager->Stutter();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  FrameLoop::RunFrame(0.03f);
  manager->Stutter(0.05f);  // a second stutter replaces the time left, keeps the remembered scale
  // The new 0.05 s has 0.02 left after this frame and runs out in the next. The scale then returns
  // to 0.5, not to the 0 in force when the second stutter began.
  FrameLoop::RunFrame(0.03f);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  FrameLoop::RunFrame(0.03f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(TimeManagerTest, PausedFollowsTheTargetAndEasingReachesIt) {
  EXPECT_FALSE(manager->IsPaused());
  manager->LerpTimeScaleTo(0.02f);
  EXPECT_TRUE(manager->IsPaused());  // already, while the scale is still easing down
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // The cap of 600 frames makes an ease that never arrives fail the check below instead of
  // hanging.
  for (int i = 0; i < 600 && Time::timeScale() > 0.02f; i++) FrameLoop::RunFrame(1.0f / 60);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.02f);
  manager->LerpTimeScaleTo(0.6f);
  EXPECT_FALSE(manager->IsPaused());
  EXPECT_TRUE(manager->IsSlowMo());
}

TEST_F(TimeManagerTest, TheFirstFrameInstallsTheStepAndAScaleOfOne) {
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f * 0.8f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  manager->SnapTimeScaleTo(0.5f);
  EXPECT_EQ(Time::timeScale(), 0.5f);
  manager->TrySnapTimeScaleTo(1.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  manager->LerpTimeScaleTo(0.05f);
  manager->TrySnapTimeScaleTo(0.66f);  // refused while the game is held
  // No frame has eased the scale yet, so it is still 1; the target of 0.05 alone makes the manager
  // refuse 0.66.
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(CameraManagerTest, OnScreenIsTheVisibleRectangleWidenedByTheBuffers) {
  Engine::ResetForTests();
  GameObject* go = GameObject::Create("Camera");
  go->transform()->SetPosition(Vector3(2, 1, -10));
  go->AddComponent<Camera>()->fieldOfView = 60;
  auto* cm = go->AddComponent<CameraManager>();
  cm->LateUpdate();
  EXPECT_NEAR((cm->MinX() + cm->MaxX()) / 2, 2.0f, 1e-3f);
  EXPECT_NEAR((cm->MinY() + cm->MaxY()) / 2, 1.0f, 1e-3f);
  // The camera is 10 from the z = 0 plane and half its view angle is 30 degrees, giving a height
  // of about 11.55.
  EXPECT_NEAR(cm->MaxY() - cm->MinY(), 2 * 10 * std::tan(30 * 3.14159265f / 180), 1e-2f);
  const Vector3 edge(cm->MaxX() + 0.5f, 1, 0);
  EXPECT_FALSE(cm->IsOnScreen(edge, 0, 0));
  EXPECT_TRUE(cm->IsOnScreen(edge, 1, 0));
  EXPECT_FALSE(cm->IsOnScreen(Vector3(2, 1, 0), -100, 0));
  Engine::ResetForTests();
}
