// A floor's delayed spawner: it polls for the hero every 0.2 s, waits its delay, then releases its
// enemies at its rate, cycling templates and positions; one that asks for a higher difficulty
// counts as finished from the start.
#include <gtest/gtest.h>

#include "building/DelayedSpawnEnemies.h"
#include "building/LunchBreakTimer.h"
#include "character/UnitManager.h"
#include "presentation/CameraManager.h"
#include "progression/PlayerPromotion.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"

namespace {
// Drives a delayed spawner frame by frame and reads its results from the scene hierarchy. The
// fixture makes two inactive crate templates and three positions, and hangs each spawner under a
// shared level object, where the released enemies are expected to appear as siblings. Count, delay
// and rate are not authored here, so the expected times and the four enemies rest on the
// component's own defaults. The last test needs no scene and checks the lunch timer's text alone.
class DelayedSpawnEnemiesTest : public DriverTest {
 protected:
  GameObject* level = nullptr;
  std::vector<GameObject*> templates;
  std::vector<Transform*> positions;

  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject::Create("Camera")->AddComponent<CameraManager>();
    level = GameObject::Create("Level");
    for (const char* name : {"Crate A", "Crate B"}) {
      GameObject* t = GameObject::Create(name);
      // Templates stay at the scene root, outside the level, so Released() does not count them.
      t->SetActive(false);
      templates.push_back(t);
    }
    // Three positions against two templates make the cycles drift apart: the fourth enemy (index
    // 3) takes template 3 % 2 = 1 but position 3 % 3 = 0.
    for (float x : {-2.0f, 0.0f, 2.0f}) {
      GameObject* p = GameObject::Create("Spawn Position");
      p->transform()->SetPosition(Vector3(x, 1.0f, 0));
      positions.push_back(p->transform());
    }
  }
  DelayedSpawnEnemies* Spawner(float y) {
    GameObject* go = GameObject::Create("Spawner");
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(Vector3(0, y, 0));
    auto* s = go->AddComponent<DelayedSpawnEnemies>();
    // Authored before the next frame runs, so the spawner's first update already sees its
    // templates and positions.
    Author(*s, "_enemyPrefabs", std::vector<Object*>(templates.begin(), templates.end()));
    Author(*s, "_spawnPositions", std::vector<Object*>(positions.begin(), positions.end()));
    return s;
  }
  // The level's children other than the spawner: the released enemies, in order.
  std::vector<Transform*> Released() const {
    std::vector<Transform*> out;
    for (int i = 0; i < level->transform()->childCount(); i++) {
      Transform* c = level->transform()->GetChild(i);
      // The spawner is a child of the level too, so it is left out by name.
      if (c->gameObject()->name() != "Spawner") out.push_back(c);
    }
    return out;
  }
};
}  // namespace

TEST_F(DelayedSpawnEnemiesTest, ReleasesAtItsRateAfterThePollAndTheDelayCyclingTemplatesAndPositions) {
  ASSERT_TRUE(Standing("Hero", -5.0f));
  DelayedSpawnEnemies* spawner = Spawner(0.0f);
  std::vector<float> times;
  float t = 0.0f;
  // The 6 s limit ends the loop if enemies stop coming; the size check below then fails.
  while (times.size() < 4 && t < 6.0f) {
    Frames(1);
    t += kFrame;
    if (Released().size() > times.size()) times.push_back(t);
  }
  ASSERT_EQ(times.size(), 4u);
  // The poll finds the hero at 0.2 s, the delay ends at 1.2 s, then one every 0.5 s.
  const float expected[] = {1.7f, 2.2f, 2.7f, 3.2f};
  // The first enemy also waits one full interval: 0.2 + 1.0 + 0.5 = 1.7 s.
  for (size_t i = 0; i < 4; i++) EXPECT_NEAR(times[i], expected[i], 0.05f) << "enemy " << i;
  EXPECT_TRUE(spawner->HasFinished());
  EXPECT_FALSE(spawner->enabled());
  const std::vector<Transform*> released = Released();
  const std::pair<const char*, float> where[] = {
      {"Crate A", -2.0f}, {"Crate B", 0.0f}, {"Crate A", 2.0f}, {"Crate B", -2.0f}};
  for (size_t i = 0; i < 4; i++) {
    // rfind from position 0 is a prefix test, so a suffix on the copy's name does no harm.
    EXPECT_EQ(released[i]->gameObject()->name().rfind(where[i].first, 0), 0u) << released[i]->gameObject()->name();
    EXPECT_NEAR(released[i]->position().x, where[i].second, 1e-4f);
  }
  Frames(FramesFor(2.0f));
  EXPECT_EQ(Released().size(), 4u) << "no more than its count";
}

TEST_F(DelayedSpawnEnemiesTest, WaitsForAHeroOnItsFloorAndSkipsWhenTheDifficultyIsTooLow) {
  ASSERT_TRUE(Standing("Hero", -5.0f));
  // The spawner is 8 units above the hero, and 4 s would cover all four releases had the poll
  // succeeded.
  DelayedSpawnEnemies* upstairs = Spawner(8.0f);
  Frames(FramesFor(4.0f));
  EXPECT_TRUE(Released().empty()) << "the hero never came up";
  EXPECT_FALSE(upstairs->HasFinished()) << "so the floor's elevator stays shut";
  EXPECT_FALSE(upstairs->IsSpawning());

  PlayerPromotion::difficultyLevel = 0;
  Object::DestroyImmediate(upstairs->gameObject());
  DelayedSpawnEnemies* hard = Spawner(0.0f);
  Author(*hard, "_requireDifficulty", 1);
  // One frame is shorter than the 0.2 s poll, so the finish cannot come from spawning.
  Frames(1);
  EXPECT_TRUE(hard->HasFinished());
  Frames(FramesFor(4.0f));
  EXPECT_TRUE(Released().empty());
}

TEST(LunchBreakTimerText, TheTimeIsTakenUpToTheNextWholeSecond) {
  EXPECT_EQ(LunchBreakTimer::Format(61.2f), "01:02");
  EXPECT_EQ(LunchBreakTimer::Format(0.4f), "00:01");
  // An exact second is not pushed up to 10:01.
  EXPECT_EQ(LunchBreakTimer::Format(600.0f), "10:00");
}
