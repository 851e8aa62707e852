// A fighter dropped from high up is hurt by the landing; a drop of a metre is not. The hit points a
// landing takes follow its height and speed.
#include <string>

#include "character/UnitManager.h"
#include "combat/Health.h"
#include "support/DriverTest.h"

namespace {
class FallDamageTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  static CharacterMovement* DropFrom(float y, float x, const std::string& kind = "Enemy") {
    GameObject* copy = Instantiate(Resources::Load<GameObject>("Templates/Characters/" + kind), Vector3(x, y, 0),
                                   Quaternion::identity);
    return copy ? copy->GetComponent<CharacterMovement>() : nullptr;
  }
};

TEST_F(FallDamageTest, AHighDropHurtsAndALowOneDoesNot) {
  CharacterMovement* high = DropFrom(10, 0);
  CharacterMovement* low = DropFrom(1, 6);
  ASSERT_TRUE(high && low);
  UnitManager* units = UnitManager::Instance();
  ASSERT_EQ(units->NoOfEnemies(), 2);
  float lowest = 100;
  for (int i = 0; i < FramesFor(3.0f); i++) {
    Frames(1);
    if (high->Torso()) lowest = std::min(lowest, high->Torso()->velocity().y);
  }
  EXPECT_LT(lowest, -6.0f);
  // Two hit points, and a fall at more than 6 m/s takes two: the enemy dies and leaves the lists.
  EXPECT_FALSE(high->GetHealth()->IsAlive());
  EXPECT_TRUE(low->GetHealth()->IsAlive());
  EXPECT_EQ(low->GetHealth()->CurrentHealth(), low->GetHealth()->maxHealth);
  EXPECT_EQ(units->NoOfEnemies(), 1);
}

// Heights are of the drop's feet above the floor; the torso's fall is counted only after the first
// 0.7 s, so a drop from 10 lands at about 14 m/s and one from 36 at about 25.
TEST_F(FallDamageTest, TheLandingTakesHitPointsByHeightSpeedAndSide) {
  struct Case {
    const char* kind;
    float height;
    float taken;
  };
  for (const Case& c : {Case{"Enemy", 4, 0}, Case{"Enemy", 10, 2}, Case{"Hero", 10, 1}, Case{"Enemy", 36, 3}}) {
    SCOPED_TRACE(std::string(c.kind) + " from " + std::to_string(c.height));
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    CharacterMovement* dropped = DropFrom(c.height, 0, c.kind);
    ASSERT_TRUE(dropped);
    Health* health = dropped->GetHealth();
    health->SetMaxHealth(10);
    health->SetCurrentHealth(10);
    Frames(FramesFor(4.0f));
    EXPECT_EQ(health->CurrentHealth(), 10 - c.taken);
  }
}
}  // namespace
