// Chests: a shared pseudo-random count makes one object in ten a chest, evenly spread; a chest's
// test switch opens it at its first frame and its light fades in.
#include <gtest/gtest.h>

#include "building/BonusChest.h"
#include "building/PlayerMovementTrigger.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/Light.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class BonusChestTest : public EngineTest {};

TEST_F(BonusChestTest, EveryTenthObjectIsAChestFromWhereTheCountStarts) {
  // Starting at 0.95, the first step of 0.1 passes 1, so object 1 is expected to be a chest, and
  // the later ones follow ten calls apart.
  BonusChest::SetPseudoRandomCount(0.95f);
  std::vector<int> chests;
  for (int i = 1; i <= 30; i++)
    if (BonusChest::NextIsChest(0.1f)) chests.push_back(i);
  EXPECT_EQ(chests, (std::vector<int>{1, 11, 21}));
}

TEST_F(BonusChestTest, AChestCabinetOpensOnceAndItsLightFadesIn) {
  GameObject* original = Resources::Load<GameObject>("Templates/Props/ChestCabinet");
  ASSERT_TRUE(original);
  // The next object is a chest, the one after is not.
  BonusChest::SetPseudoRandomCount(0.9f);
  // The order of these two calls matters: the count is shared, so the first copy takes the chest
  // and the second must go without.
  GameObject* chestObject = Instantiate(original, Vector3(0, 0, 0), Quaternion::identity);
  GameObject* plainObject = Instantiate(original, Vector3(3, 0, 0), Quaternion::identity);
  FrameLoop::RunFrame(1.0f / 60.0f);
  auto* chest = chestObject->GetComponent<BonusChest>();
  auto* plain = plainObject->GetComponent<BonusChest>();
  ASSERT_TRUE(chest && plain);
  EXPECT_TRUE(chest->IsChest());
  EXPECT_FALSE(plain->IsChest());
  EXPECT_TRUE(chestObject->transform()->Find("Open Spot")->gameObject()->activeSelf());
  EXPECT_FALSE(plainObject->transform()->Find("Open Spot")->gameObject()->activeSelf()) << "nothing to open";
  Light* light = chestObject->transform()->Find("Glow")->GetComponent<Light>();
  EXPECT_FALSE(light->gameObject()->activeSelf());
  // The intensity the glow should end at; one frame after opening it must still be under half of
  // this, 1.25.
  const float full = 2.5f;

  EXPECT_TRUE(chest->CanUse());
  // The switch is set only after CanUse has been checked, and it takes effect in the next frame,
  // so the light has had a single frame to brighten when it is first measured.
  Author(*chest, "_testTrigger", true);
  FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_TRUE(chest->HasOpened());
  EXPECT_FALSE(chest->CanUse()) << "a chest opens once";
  EXPECT_TRUE(light->gameObject()->activeSelf());
  EXPECT_LT(light->intensity, full * 0.5f) << "the light starts dim";
  // Twenty more frames make a third of a second, comfortably past the quarter second the fade
  // takes.
  for (int i = 0; i < 20; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_NEAR(light->intensity, full, 1e-4f) << "full after a quarter second";
  EXPECT_FALSE(chestObject->transform()->Find("Open Spot")->gameObject()->activeSelf());
}

TEST(MovementTriggerCounter, LeadingZerosFollowTheDigits) {
  // The digits are a minimum width: 5 at width 3 gains two zeros, while 123 at width 2 is longer
  // already and must not be cut.
  const struct {
    int count, digits;
    const char* text;
  } cases[] = {{5, 3, "005"}, {42, 3, "042"}, {123, 3, "123"}, {5, 2, "05"}, {123, 2, "123"}, {5, 1, "5"}};
  for (const auto& c : cases)
    EXPECT_EQ(PlayerMovementTrigger::CounterText(c.count, c.digits, ""), c.text) << c.count << " " << c.digits;
  // The suffix is added after the padding and does not count towards the width.
  EXPECT_EQ(PlayerMovementTrigger::CounterText(7, 3, " cups"), "007 cups");
}
}  // namespace
