// The interface's shake: a panel's rectangle bounces and rumbles about its resting place on scaled
// time (frozen while time stands still), requests extend a running shake, and it comes to rest
// exactly where it started.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "presentation/UIShake.h"
#include "support/EngineTest.h"

namespace {
class UIShakeTest : public EngineTest {
 protected:
  UIShake* shake = nullptr;
  RectTransform* rect = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* panel = GameObject::Create("Panel");
    rect = panel->AddComponent<RectTransform>();
    rect->SetAnchoredPosition(Vector2(40, -1000));
    shake = panel->AddComponent<UIShake>();
    shake->yDistance = 30;
    shake->perlinDistance = 20;
    Frame();
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  Vector2 Moved() const { return rect->anchoredPosition() - Vector2(40, -1000); }
};

TEST_F(UIShakeTest, ABounceFreezesWithTimeAndSettlesWhereThePanelRests) {
  shake->ShakeY(0.1f, 1.8f);
  EXPECT_FLOAT_EQ(shake->yShakeTime, 0.3f) << "a bounce lasts at least 0.3 s";
  for (int i = 0; i < 3; i++) Frame();
  const Vector2 at = Moved();
  EXPECT_GT(std::fabs(at.y), 1.0f);
  EXPECT_FLOAT_EQ(at.x, 0.0f) << "a bounce alone moves up and down only";
  // Time stands still: so does the interface's shake.
  Time::SetTimeScale(0);
  for (int i = 0; i < 10; i++) Frame();
  EXPECT_EQ(Moved(), at);
  Time::SetTimeScale(1);
  for (int i = 0; i < 30; i++) Frame();
  EXPECT_LT(Moved().magnitude(), 1e-3f) << "back where it rests";
}

TEST_F(UIShakeTest, ARequestDuringARunningShakeExtendsItAndKeepsTheStrongerOne) {
  shake->ShakeY(0.7f, 1.8f);
  for (int i = 0; i < 6; i++) Frame();
  const float phase = shake->yShakeCounter;
  shake->ShakeY(0.4f, 0.5f);
  EXPECT_FLOAT_EQ(shake->yShakeCounter, phase) << "a running bounce keeps its phase";
  EXPECT_NEAR(shake->yShakeTime, 0.6f, 1e-4f) << "the longer time left wins";
  EXPECT_FLOAT_EQ(shake->yStengthM, 1.8f);
  // The rumble: weakened by distance, moved at once, and gone with no distance left.
  shake->ShakeRumble(0.5f, 1.0f, 1.0f, 0.5f);
  EXPECT_FLOAT_EQ(shake->rumbleShakeTime, 0.25f);
  EXPECT_FLOAT_EQ(shake->rumbleStengthM, 0.5f);
  shake->ShakeRumble(0.5f, 3.0f, 1.0f, 0.0f);
  EXPECT_FLOAT_EQ(shake->rumbleStengthM, 0.5f);
  for (int i = 0; i < 60; i++) Frame();
  EXPECT_LT(Moved().magnitude(), 0.05f);
}
}  // namespace
