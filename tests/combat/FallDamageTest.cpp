// A fighter dropped from high up is hurt by the landing; a drop of a metre is not.
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "support/FighterFixture.h"

namespace {
class FallDamageTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  static CharacterMovement* DropFrom(float y, float x) {
    GameObject* copy =
        Instantiate(Resources::Load<GameObject>("Templates/Characters/Enemy"), Vector3(x, y, 0), Quaternion::identity);
    return copy ? copy->GetComponent<CharacterMovement>() : nullptr;
  }
};

TEST_F(FallDamageTest, AHighDropHurtsAndALowOneDoesNot) {
  CharacterMovement* high = DropFrom(10, 0);
  CharacterMovement* low = DropFrom(1, 6);
  ASSERT_TRUE(high && low);
  UnitManager* units = UnitManager::Instance();
  ASSERT_EQ(units->noOfEnemies, 2);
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
  EXPECT_EQ(units->noOfEnemies, 1);
}
}  // namespace
