// A boss fight's waves: released once the hero is on the floor, picked by the boss's health window.
#include <string>

#include "building/SpawnWavesOfEnemies.h"
#include "engine/scene/ObjectQueries.h"
#include "support/DamagerTest.h"
#include "support/PropsTestAccess.h"

namespace {
class SpawnWavesOfEnemiesTest : public DamagerTest {
 protected:
  static int Count(const std::string& name) {
    int n = 0;
    for (Transform* t : FindObjectsOfType<Transform>(true))
      if (t->gameObject()->name() == name + "(Clone)") n++;
    return n;
  }
  static EnemyWaveData Wave(const std::string& name, float above, float below, GameObject* henchman) {
    EnemyWaveData w;
    w.name = name;
    w.count = 2;
    w.whileNormalizedHealthAbove = above;
    w.whileNormalizedHealthBelow = below;
    w.delay = 0.5f;
    w.enemyPrefabs.emplace_back(henchman);
    return w;
  }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 50) FrameLoop::RunFrame(1.0f / 50);
  }
  static GameObject* Template(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    return go;
  }

  SpawnWavesOfEnemies* Spawner(Health* boss) {
    GameObject* go = GameObject::Create("Waves");
    go->SetActive(false);
    auto* s = go->AddComponent<SpawnWavesOfEnemies>();
    GameObject* at = GameObject::Create("Spawn Point");
    at->transform()->SetPosition(Vector3(3, 0.5f, 0));
    PropsTestAccess::SetWaves(s, boss,
                              {Wave("Upper", 0.5f, 1, Template("Upper")), Wave("Lower", 0, 0.5f, Template("Lower"))},
                              {Ref<Transform>(at->transform())});
    go->SetActive(true);
    return s;
  }
};
}  // namespace

// Above half health only the upper set comes; below it only the lower; at exactly half both qualify
// and the wave count picks between them in turn.
TEST_F(SpawnWavesOfEnemiesTest, WavesFollowTheBossHealthWindows) {
  Fighter boss = Character("Boss", FactionType::Enemy, Vector3(0, 1, 0));
  Character("Hero", FactionType::Hero, Vector3(-3, 1, 0));
  SpawnWavesOfEnemies* s = Spawner(boss.health);
  Frames(4);
  EXPECT_GE(Count("Upper"), 4);
  EXPECT_EQ(Count("Lower"), 0);
  boss.health->SetCurrentHealth(40);
  const int upper = Count("Upper") + 2;
  Frames(4);
  EXPECT_LE(Count("Upper"), upper) << "at most the wave under way finishes";
  EXPECT_GE(Count("Lower"), 2);
  boss.health->SetCurrentHealth(50);
  std::string last;
  int switches = 0;
  for (int i = 0; i < 400; i++) {
    Frames(0.02f);
    if (const EnemyWaveData* w = s->CurrentWave(); w && w->name != last) {
      if (!last.empty()) switches++;
      last = w->name;
    }
  }
  EXPECT_GE(switches, 2) << "alternates between both sets";
}

// No waves before the hero is on the floor; once the boss is dead and no wave qualifies the spawner
// stops for good.
TEST_F(SpawnWavesOfEnemiesTest, WavesWaitForTheHeroAndEndWithTheBoss) {
  Fighter boss = Character("Boss", FactionType::Enemy, Vector3(0, 1, 0));
  SpawnWavesOfEnemies* s = Spawner(boss.health);
  Frames(2);
  EXPECT_FALSE(s->IsSpawning());
  EXPECT_EQ(Count("Upper"), 0);
  Character("Hero", FactionType::Hero, Vector3(-3, 1, 0));
  Frames(0.3f);
  EXPECT_TRUE(s->IsSpawning());
  Frames(2);
  EXPECT_GT(Count("Upper"), 0);
  boss.health->SetCurrentHealth(0);
  Frames(3);
  EXPECT_FALSE(s->enabled());
  const int released = Count("Upper");
  Frames(2);
  EXPECT_EQ(Count("Upper"), released);
}
