// Renderers switched off far from the screen: the band around the screen, renderers that other code
// switched off, and checks that go on through a hit-stop.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "presentation/CameraManager.h"
#include "presentation/DisableRenderersOffScreen.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class DisableRenderersOffScreenTest : public EngineTest {
 protected:
  DisableRenderersOffScreen* hider = nullptr;
  MeshRenderer* body = nullptr;
  MeshRenderer* hat = nullptr;
  GameObject* go = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    // The screen spans x -10..10 and y 0..10.
    GameObject::Create("Camera")->AddComponent<CameraManager>()->SetVisibleArea(-10, 10, 0, 10);
    go = GameObject::Create("Prop");
    go->SetActive(false);
    body = go->AddComponent<MeshRenderer>();
    GameObject* top = GameObject::Create("Hat");
    top->transform()->SetParent(go->transform());
    hat = top->AddComponent<MeshRenderer>();
    hider = go->AddComponent<DisableRenderersOffScreen>();
    Author(*hider, "_extraSize", 1.0f);
    go->SetActive(true);
  }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) FrameLoop::RunFrame(1.0f / 60);
  }
  void At(float y) { go->transform()->SetPosition(Vector3(0, y, 0)); }
};
}  // namespace

TEST_F(DisableRenderersOffScreenTest, ShownWithinTheBandAboveTheScreen) {
  struct Case {
    float y;
    bool visible;
  };
  // The band above the top edge is the extra size plus 3.5: up to y 14.5.
  for (const Case c :
       {Case{20, false}, Case{14.4f, true}, Case{14.6f, false}, Case{5, true}, Case{-4.4f, true}, Case{-4.6f, false}}) {
    At(c.y);
    Seconds(1.0f);
    EXPECT_EQ(hider->AreRenderersVisible(), c.visible) << c.y;
    EXPECT_EQ(body->enabled(), c.visible) << c.y;
    EXPECT_EQ(hat->enabled(), c.visible) << c.y;
  }
}

TEST_F(DisableRenderersOffScreenTest, ARendererSwitchedOffElsewhereStaysOff) {
  At(5);
  Seconds(1.0f);
  hat->SetEnabled(false);
  At(30);
  Seconds(1.0f);
  EXPECT_FALSE(body->enabled());
  At(5);
  Seconds(1.0f);
  EXPECT_TRUE(body->enabled());
  EXPECT_FALSE(hat->enabled());
}

TEST_F(DisableRenderersOffScreenTest, ChecksRunThroughAHitStop) {
  At(5);
  Seconds(1.0f);
  Time::SetTimeScale(0.0f);
  At(30);
  Seconds(1.0f);
  EXPECT_FALSE(body->enabled());
  Time::SetTimeScale(1.0f);
}
