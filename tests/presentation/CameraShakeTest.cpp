// The camera shake: requests that cannot shake do nothing, and a shake leaves the camera where it
// found it once it is over.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "presentation/CameraShake.h"
#include "support/EngineTest.h"

namespace {
class CameraShakeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = GameObject::Create("Camera");
    camera->transform()->SetPosition(Vector3(1, 2, -9));
    shake = camera->AddComponent<CameraShake>();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  GameObject* camera = nullptr;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, RequestsWithoutTimeOrDistanceDoNothing) {
  CameraShake::ShakeRumble(0.0f, 1.0f, 1.0f, 1.0f);
  CameraShake::ShakeRumble(0.5f, 1.0f, 1.0f, 0.0f);
  CameraShake::ShakeY(0.0f, 1.0f, 1.0f, false);
  EXPECT_FALSE(shake->IsShaking());
}

// Both shakes move the camera while they run and put it back exactly when they end, so a shake
// never drifts the view.
TEST_F(CameraShakeTest, AShakeMovesTheCameraAndLeavesItWhereItWas) {
  CameraShake::ShakeRumble(0.4f, 0.6f, 1.5f, 1.0f);
  CameraShake::ShakeY(1.0f, 2.0f, 0.4f, true);
  Frames(3);
  EXPECT_TRUE(shake->IsShaking());
  EXPECT_GT((camera->transform()->position() - Vector3(1, 2, -9)).magnitude(), 0.001f);
  Frames(70);
  EXPECT_FALSE(shake->IsShaking());
  const Vector3 p = camera->transform()->position();
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, 2.0f, 1e-5f);
  EXPECT_NEAR(p.z, -9.0f, 1e-5f);
}

// A very short rumble still lasts its least time of 0.06 s.
TEST_F(CameraShakeTest, ARumbleLastsAtLeastItsLeastTime) {
  CameraShake::ShakeRumble(0.01f, 1.0f, 1.0f, 1.0f);
  Frames(3);  // 0.05 s
  EXPECT_TRUE(shake->IsShaking());
  Frames(1);
  EXPECT_FALSE(shake->IsShaking());
}
}  // namespace
