// An enemy waiting for the player: its driver and AI stay off until the hero reaches its floor.
#include "building/EnemyAI.h"
#include "building/WaitUntilPlayerArrives.h"
#include "character/UnitManager.h"
#include "presentation/CameraManager.h"
#include "support/DriverTest.h"

namespace {
class WaitUntilPlayerArrivesTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject::Create("Camera")->AddComponent<CameraManager>();
  }
};
}  // namespace

// A waiting enemy's driver and AI stay off until the hero reaches its floor plus the offset.
TEST_F(WaitUntilPlayerArrivesTest, AWaitingEnemyStartsWhenTheHeroReachesItsFloor) {
  CharacterMovement* hero = Standing("Hero", -3);
  ASSERT_TRUE(hero);
  GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
  GameObject* copy = Instantiate(original, Vector3(3, 4, 0), Quaternion::identity);
  auto* ai = copy->GetComponent<EnemyAI>();
  auto* wait = copy->AddComponent<WaitUntilPlayerArrives>();
  CharacterMovement* enemy = copy->GetComponent<CharacterMovement>();
  Frames(2);
  EXPECT_FALSE(enemy->enabled());
  EXPECT_FALSE(ai->enabled());
  EXPECT_FALSE(wait->WaitIsOver());
  wait->offsetFloor = -1;
  Frames(1);
  EXPECT_TRUE(enemy->enabled());
  EXPECT_TRUE(ai->enabled());
  EXPECT_TRUE(wait->WaitIsOver());
}
