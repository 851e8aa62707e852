// The HUD's health bar: it eases toward the health fraction in real time (also in slow motion),
// shows whole hit points, and flashes white for a moment when a hit takes it into the danger zone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/HealthBar.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
constexpr float kFrame = 1.0f / 60;
const Color kFill(0.9f, 0.2f, 0.2f, 1);
const Color kBack(0.1f, 0.1f, 0.2f, 1);

class HealthBarTest : public EngineTest {
 protected:
  // The pointers are set in SetUp and belong to the scene. Each list the bar is given there has a
  // single entry, so index 0 is the one player that has a bar.
  HealthBar* bar = nullptr;
  Image *fill = nullptr, *back = nullptr;
  Text *health = nullptr, *maxHealth = nullptr;
  // Two separate materials, so that comparing pointers tells the flash's look from the normal one.
  std::shared_ptr<Material> glow = std::make_shared<Material>();
  std::shared_ptr<Material> normal = std::make_shared<Material>();

  void SetUp() override {
    EngineTest::SetUp();
    GameObject* hud = GameObject::Create("HUD");
    // The HUD stays inactive until its fields are authored, so the bar wakes with its images,
    // texts and glow material already in place.
    hud->SetActive(false);
    back = GameObject::Create("Bar")->AddComponent<Image>();
    back->SetColor(kBack);
    fill = GameObject::Create("Fill")->AddComponent<Image>();
    fill->SetColor(kFill);
    fill->material = normal;
    // A bar that took its start from the layout would show 0.2, not the full 1 that the first test
    // expects.
    fill->transform()->SetLocalScale(Vector3(0.2f, 1, 1));
    health = GameObject::Create("Health")->AddComponent<Text>();
    maxHealth = GameObject::Create("Max")->AddComponent<Text>();
    bar = hud->AddComponent<HealthBar>();
    Author(*bar, "_healthBar", std::vector<Object*>{fill->transform()});
    Author(*bar, "_healthBarFill", std::vector<Object*>{fill});
    Author(*bar, "_healthBarBackground", std::vector<Object*>{back});
    Author(*bar, "_healthText", std::vector<Object*>{health});
    Author(*bar, "_maxHealthText", std::vector<Object*>{maxHealth});
    Author(*bar, "_healthGlowMaterial", glow);
    hud->SetActive(true);
    // At a tenth of the speed, a bar running on game time would ease only 0.05 in a real second
    // instead of 0.5.
    Time::SetTimeScale(0.1f);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  static void Seconds(float s) {
    // The added half rounds to the nearest frame, so a quotient just under a whole number loses
    // none: 0.1 s gives 6 frames.
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); i++) FrameLoop::RunFrame(kFrame);
  }
};

TEST_F(HealthBarTest, ADropIntoDangerFlashesForItsTimeAndTheBarEasesInRealTime) {
  EXPECT_FLOAT_EQ(bar->ShownFraction(0), 1.0f) << "bars start full";
  bar->UpdateHealthBar(5, 10, 0);
  Seconds(1);  // 0.5 per second of real time, whatever the time scale
  EXPECT_NEAR(bar->ShownFraction(0), 0.5f, 1e-4f);
  EXPECT_EQ(fill->color(), kFill) << "half health is not in danger";

  // 3.7 of 10.9 is about 0.34, down from 0.5, so this call crosses into danger. The look changes
  // within the call: no frame runs before the checks.
  bar->UpdateHealthBar(3.7f, 10.9f, 0);
  EXPECT_EQ(health->text(), "3");
  EXPECT_EQ(maxHealth->text(), "10");
  EXPECT_TRUE(bar->IsFlashing(0));
  EXPECT_EQ(fill->color(), Color::white);
  EXPECT_EQ(fill->material, glow);
  EXPECT_EQ(back->color(), Color(0.6f, 0.6f, 0.6f, 1));
  Seconds(0.1f);
  EXPECT_TRUE(bar->IsFlashing(0)) << "0.15 s of real time, not of game time";
  EXPECT_NEAR(bar->ShownFraction(0), 0.5f - 0.05f, 1e-4f);
  // 0.2 s in all, past the flash's 0.15 s. On game time only 0.02 s would have gone by.
  Seconds(0.1f);
  EXPECT_FALSE(bar->IsFlashing(0));
  EXPECT_EQ(fill->color(), kFill);
  EXPECT_EQ(fill->material, normal);
  EXPECT_EQ(back->color(), kBack);
}

TEST_F(HealthBarTest, HealingInDangerKeepsTheLookAndAnEmptyMaximumKeepsTheFraction) {
  bar->UpdateHealthBar(3, 10, 0);
  // Longer than the flash that the drop to 0.3 starts, so its end cannot overwrite the red set
  // next.
  Seconds(0.5f);
  fill->SetColor(Color::red);  // a look the bar must leave alone
  bar->UpdateHealthBar(3.5f, 10, 0);
  EXPECT_FALSE(bar->IsFlashing(0));
  EXPECT_EQ(fill->color(), Color::red);
  // With a maximum of 0 there is no fraction to work out, so the target stays at 3.5 / 10 = 0.35
  // while both texts still change.
  bar->UpdateHealthBar(4, 0, 0);
  EXPECT_FLOAT_EQ(bar->TargetFraction(0), 0.35f);
  EXPECT_EQ(health->text(), "4");
  EXPECT_EQ(maxHealth->text(), "0");
  bar->UpdateHealthBar(4, 10, 0);
  EXPECT_EQ(fill->color(), kFill) << "at 0.4 the normal look is back";
  bar->UpdateHealthBar(1, 10, 1);  // no bar for a second player: ignored
  EXPECT_FLOAT_EQ(bar->TargetFraction(0), 0.4f);
}
}  // namespace
