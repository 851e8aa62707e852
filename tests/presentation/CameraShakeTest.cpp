// The camera's rumble and its vertical bounce: requests extend them, the rumble runs through
// hit-stops, and the camera ends exactly where its rig put it.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "support/EngineTest.h"

namespace {
class CameraShakeTest : public EngineTest {
 protected:
  CameraShake* shake = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetPosition(Vector3(2, 3, -9));
    shake = camera->AddComponent<CameraShake>();
    Frame();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  float Height() const { return shake->transform()->position().y - 3.0f; }
};

TEST_F(CameraShakeTest, RequestsExtendTheRumbleAndKeepTheLargerStrength) {
  struct Request {
    float duration, strength, speed, distance;
  };
  struct Case {
    const char* name;
    std::vector<Request> requests;
    float time, strength, speed;
  };
  const Case cases[] = {
      {"a very short one lasts 0.06 s", {{0.01f, 0.5f, 1, 1}}, 0.06f, 0.5f, 22},
      {"the distance shortens and weakens", {{0.4f, 0.8f, 2, 0.5f}}, 0.2f, 0.4f, 44},
      {"no distance, nothing", {{0.4f, 0.8f, 1, 0}}, 0, 0, 30},
      {"no duration, nothing", {{0, 0.8f, 1, 1}}, 0, 0, 30},
      {"a weaker, shorter one keeps both", {{0.3f, 0.8f, 1, 1}, {0.1f, 0.2f, 1, 1}}, 0.3f, 0.8f, 22},
  };
  for (const Case& c : cases) {
    shake->rumbleShakeTime = 0;
    shake->rumbleStengthM = 0;
    shake->rumbleShakeSpeed = 30;
    for (const Request& r : c.requests) shake->ShakeRumble(r.duration, r.strength, r.speed, r.distance);
    EXPECT_FLOAT_EQ(shake->rumbleShakeTime, c.time) << c.name;
    EXPECT_FLOAT_EQ(shake->rumbleStengthM, c.strength) << c.name;
    EXPECT_FLOAT_EQ(shake->rumbleShakeSpeed, c.speed) << c.name;
  }
}

TEST_F(CameraShakeTest, TheCameraShakesThroughAHitStopAndSettlesWhereItsRigPutIt) {
  shake->ShakeRumble(0.3f, 1, 1, 1);
  Time::SetTimeScale(0);
  float moved = 0;
  for (int i = 0; i < 10; i++) {
    Frame();
    moved = std::max(moved, (shake->transform()->position() - Vector3(2, 3, -9)).magnitude());
  }
  EXPECT_GT(moved, 0.01f);
  Time::SetTimeScale(1);
  // The rig moves the camera between frames; the rumble rides on top and never accumulates.
  shake->transform()->SetPosition(shake->transform()->position() + Vector3(1, 0, 0));
  for (int i = 0; i < 120; i++) Frame();
  const Vector3 p = shake->transform()->position();
  EXPECT_NEAR(p.x, 3, 1e-4f);
  EXPECT_NEAR(p.y, 3, 1e-4f);
  EXPECT_NEAR(p.z, -9, 1e-4f);
}

// The vertical bounce: its least length, its start direction, a request joining a running bounce.
TEST_F(CameraShakeTest, ABounceLastsAtLeastItsLeastTimeAndAJoiningOneKeepsPhaseAndLength) {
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
TEST_F(CameraShakeTest, AReversedBounceStartsDownwardAndTheCameraSettlesBack) {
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

namespace {
// Far sources shake less: 1 within 13 units, half at 20, nothing from 27; height counts at 0.3.
TEST_F(CameraShakeTest, TheDistanceFactorWeakensFarSourcesAndHeightCountsLess) {
  struct Case {
    Vector3 source;
    float factor;
  };
  const Vector3 centre(0, 0, 0);
  for (const Case& c :
       {Case{{5, 0, 0}, 1}, Case{{20, 0, 0}, 0.5f}, Case{{27, 0, 0}, 0}, Case{{0, 20, 0}, 1}, Case{{-30, 0, 0}, 0}})
    EXPECT_NEAR(CameraShake::CalculateDistanceM(c.source, centre), c.factor, 1e-5f) << c.source.x << "," << c.source.y;
  // The camera stands at (2, 3): a source 20 units to its side halves length and strength.
  shake->ShakeRumble(0.8f, 1.0f, 1, Vector3(22, 3, 0));
  EXPECT_FLOAT_EQ(shake->rumbleShakeTime, 0.4f);
  EXPECT_FLOAT_EQ(shake->rumbleStengthM, 0.5f);
  shake->ShakeY(Vector3(40, 3, 0), 1, 1);
  EXPECT_LE(shake->yShakeTime, 0.0f) << "too far: no bounce";
  shake->ShakeY(Vector3(2, 3, 0), 0.5f, 1.5f);
  EXPECT_FLOAT_EQ(shake->yShakeTime, 0.5f);
  EXPECT_FLOAT_EQ(shake->yStengthM, 1.5f);
}
}  // namespace
