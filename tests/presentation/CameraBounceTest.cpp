// The camera's vertical bounce: its least length, its start direction, a request joining a running
// bounce, and the camera left where its rig put it.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "presentation/CameraShake.h"
#include "support/EngineTest.h"

namespace {
class CameraBounceTest : public EngineTest {
 protected:
  CameraShake* shake = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition(Vector3(2, 3, -9));
    shake = camera->AddComponent<CameraShake>();
    Frame();
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  float Height() const { return shake->transform()->position().y - 3.0f; }
};

TEST_F(CameraBounceTest, ABounceLastsAtLeastItsLeastTimeAndAJoiningOneKeepsPhaseAndLength) {
  const float idle = shake->yShakeTime;
  shake->ShakeY(0, 1, 1, false);
  EXPECT_FLOAT_EQ(shake->yShakeTime, idle);
  shake->ShakeY(0.1f, 1, 1, false);
  EXPECT_FLOAT_EQ(shake->yShakeTime, 0.3f);
  for (int i = 0; i < 20; i++) Frame();
  shake->ShakeY(1, 1, 1, true);
  EXPECT_FLOAT_EQ(shake->yShakeCounter, 3.14159274f);
  Frame();
  const float phase = shake->yShakeCounter;
  shake->ShakeY(0.2f, 0.5f, 2, false);
  EXPECT_FLOAT_EQ(shake->yShakeCounter, phase);
  EXPECT_FLOAT_EQ(shake->yShakeTime, 1.0f - 1.0f / 60);
  EXPECT_FLOAT_EQ(shake->yStengthM, 1.0f);
  EXPECT_FLOAT_EQ(shake->yShakeSpeed, 60.0f);
}

// A reversed bounce first drops the camera, a plain one first lifts it; either way the camera ends
// where it started.
TEST_F(CameraBounceTest, AReversedBounceStartsDownwardAndTheCameraSettlesBack) {
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "plain");
    shake->ShakeY(1, 2, 0.4f, reversed);
    Frame();
    if (reversed) EXPECT_LT(Height(), 0.0f);
    else EXPECT_GT(Height(), 0.0f);
    for (int i = 0; i < 90; i++) Frame();
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
  }
}
}  // namespace
