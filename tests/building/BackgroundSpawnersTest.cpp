// Background spawners: the menu's rows of troops, drops that home in on the heroes, the looping car.
#include <algorithm>
#include <cmath>
#include <vector>

#include "building/LoopingCar.h"
#include "building/MenuTroopsSpawner.h"
#include "building/ThingSpawner.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "support/DamagerTest.h"
#include "support/EngineTest.h"
#include "support/PropsTestAccess.h"

namespace {
class BackgroundSpawnersTest : public EngineTest {
 protected:
  static void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(dt);
  }
  static std::vector<float> ChildXs(Transform* parent) {
    std::vector<float> xs;
    for (int i = 0; i < parent->childCount(); i++) xs.push_back(parent->GetChild(i)->position().x);
    return xs;
  }
};
class ThingSpawnerTest : public DamagerTest {};
}  // namespace

TEST_F(BackgroundSpawnersTest, TroopsComeInRowsAtFiveThreeOneMinusOneMinusThree) {
  GameObject* go = GameObject::Create("Troops");
  go->SetActive(false);
  auto* s = go->AddComponent<MenuTroopsSpawner>();
  PropsTestAccess::SetThing(s, GameObject::Create("Troop"));
  go->SetActive(true);
  // A long first frame counts as a thirtieth of a second, so it brings no burst.
  Frames(1, 5.0f);
  EXPECT_EQ(s->SpawnCount(), 0);
  Frames(6 * 2 * 60 + 90);
  ASSERT_GE(s->SpawnCount(), 6);
  const std::vector<float> xs = ChildXs(go->transform());
  EXPECT_EQ(std::vector<float>(xs.begin(), xs.begin() + 6), (std::vector<float>{5, 3, 1, -1, -3, 5}));
}

// From the eighth drop on every drop falls at the heroes' x.
TEST_F(ThingSpawnerTest, DropsAimMoreAndMoreAtTheHeroes) {
  Character("Hero", FactionType::Hero, Vector3(4, 1, 0));
  const float heroX = UnitManager::Instance()->GetHeroCenter().x;
  ASSERT_NEAR(heroX, 4.0f, 0.5f);
  GameObject* go = GameObject::Create("Drops");
  go->transform()->SetPosition(Vector3(0, 10, 0));
  auto* s = go->AddComponent<ThingSpawner>();
  PropsTestAccess::SetThing(s, GameObject::Create("Mug"));
  for (int i = 0; i < 60 * 2 * 10 + 30; i++) FrameLoop::RunFrame(1.0f / 60);
  std::vector<float> xs;
  for (int i = 0; i < go->transform()->childCount(); i++) xs.push_back(go->transform()->GetChild(i)->position().x);
  ASSERT_GE(xs.size(), 10u);
  for (size_t i = 0; i < xs.size(); i++) {
    EXPECT_LE(std::fabs(xs[i]), 9.0f + 4.0f) << i;
    if (i >= 7) {
      EXPECT_NEAR(xs[i], heroX, 1e-4f) << i;
    }
  }
}

// Driving towards -z at 10 with the loop's end at -2 and length 7, the car jumps from just below -2
// to just below 5.
TEST_F(BackgroundSpawnersTest, TheCarLoopsBackAlongTheDepthAxis) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<LoopingCar>();
  float lowest = 100, highest = -100;
  for (int i = 0; i < 240; i++) {
    FrameLoop::RunFrame(1.0f / 60);
    const float z = car->transform()->position().z;
    lowest = std::min(lowest, z);
    highest = std::max(highest, z);
  }
  EXPECT_GE(lowest, -2.0f);
  EXPECT_LT(lowest, -1.8f);
  EXPECT_LT(highest, 5.0f);
  EXPECT_GT(highest, 4.8f);
}
