// The endless waves: their schedule, how they spread over the elevators near the camera, and what
// holds them back.
#include <algorithm>
#include <string>
#include <vector>

#include "building/Elevator.h"
#include "building/EnemySpawnPoint.h"
#include "building/EnemySpawner.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/time/Routine.h"
#include "progression/Experience.h"
#include "progression/PromotionDoor.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "support/EnemySpawnerAccess.h"
#include "support/EngineTest.h"

namespace {
class EnemySpawnerTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    EngineTest::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    camera = cam->transform();
    spawner = GameObject::Create("Spawner")->AddComponent<EnemySpawner>();
    EnemySpawnerAccess::SetTemplates(spawner, Template("Plain"), Template("Ranged"), Template("Big"));
  }
  // An empty object to copy; its copies are counted by name.
  static GameObject* Template(const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(0, -100, 0));
    return go;
  }
  // A point in front of its own elevator, registered at its first frame.
  static EnemySpawnPoint* Point(Vector3 at, bool levelExit = false) {
    GameObject* e = GameObject::Create("Elevator");
    e->transform()->SetPosition(at + Vector3(0, 0, 2));
    auto* elevator = e->AddComponent<Elevator>();
    if (levelExit) elevator->OpenLevelEndElevator(SceneReference("Run"));
    GameObject* p = GameObject::Create("Spawn Point");
    p->transform()->SetParent(e->transform());
    p->transform()->SetPosition(at);
    auto* point = p->AddComponent<EnemySpawnPoint>();
    point->SetElevator(elevator);
    return point;
  }
  static int Count(const std::string& name) {
    int n = 0;
    ObjectQueries::ForEachObject(true, [&](GameObject* go) {
      if (go->name() == name + "(Clone)") n++;
    });
    return n;
  }
  static int Released() { return Count("Plain") + Count("Ranged") + Count("Big"); }
  static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
  // One wave numbered `wave`, with the spawner's own schedule of waves switched off.
  RoutineHandle Wave(int wave) {
    spawner->SetEnabled(false);
    EnemySpawnerAccess::SetCurrentWave(spawner, wave - 1);
    return Routines::Start(spawner->SpawnMoreEnemies(), spawner);
  }

  Transform* camera = nullptr;
  EnemySpawner* spawner = nullptr;
};

// Ranged enemies join from wave 10 and big ones from wave 18, each on its own schedule.
TEST_F(EnemySpawnerTest, TheRangedAndBigSlotsFollowTheirSchedule) {
  const std::vector<int> ranged = {10, 13, 15, 16, 17, 19, 21, 22, 23, 25};
  const std::vector<int> big = {18, 21, 24, 25, 27, 29, 30, 31, 33};
  for (int wave = 1; wave <= 40; wave++) {
    SCOPED_TRACE(wave);
    const bool r = wave >= 26 || std::find(ranged.begin(), ranged.end(), wave) != ranged.end();
    const bool b = wave >= 35 || std::find(big.begin(), big.end(), wave) != big.end();
    EXPECT_EQ(EnemySpawner::HasRangedSlot(wave), r);
    EXPECT_EQ(EnemySpawner::HasBigSlot(wave), b);
  }
}

// What each wave releases: three plain enemies up to wave 5, then a size drawn from the range (its
// top excluded), with its ranged and big slots filled.
TEST_F(EnemySpawnerTest, EachWaveReleasesItsSizeAndSlots) {
  struct Case {
    int wave;
    int plain, ranged, big;
  };
  const Case cases[] = {
      {1, 3, 0, 0},  {5, 3, 0, 0},  {6, 4, 0, 0},  {8, 4, 0, 0},  {10, 3, 1, 0},
      {14, 4, 0, 0}, {18, 3, 0, 1}, {21, 2, 1, 1}, {26, 3, 1, 0}, {35, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    Engine::ResetForTests();
    SetUp();
    EnemySpawnerAccess::SetCountRange(spawner, 4, 5);
    for (float x : {-30.0f, -20.0f, 20.0f, 30.0f}) Point(Vector3(x, 0, 0));
    FrameLoop::RunFrame(kFrame);
    RoutineHandle wave = Wave(c.wave);
    Seconds(1.2f);
    EXPECT_EQ(Count("Plain"), c.plain);
    EXPECT_EQ(Count("Ranged"), c.ranged);
    EXPECT_EQ(Count("Big"), c.big);
    // Its last pass is followed by the usual wait, then it ends.
    Seconds(1.5f);
    EXPECT_FALSE(wave.IsRunning());
  }
}

// A wave larger than the points comes in passes 1.6 s apart, one enemy per point, turn about.
TEST_F(EnemySpawnerTest, AWaveOfFiveOverTwoPointsComesTwoTwoAndOne) {
  EnemySpawnerAccess::SetCountRange(spawner, 5, 6);
  EnemySpawnPoint* a = Point(Vector3(-12, 0, 0));
  EnemySpawnPoint* b = Point(Vector3(12, 0, 0));
  FrameLoop::RunFrame(kFrame);
  Wave(6);
  Seconds(1.05f);
  std::vector<int> perPass;
  std::vector<float> xs, zs;
  for (int pass = 0; pass < 3; pass++) {
    perPass.push_back(Released());
    Seconds(1.6f);
  }
  EXPECT_EQ(perPass, (std::vector<int>{2, 4, 5}));
  ObjectQueries::ForEachObject(true, [&](GameObject* go) {
    if (go->name() != "Plain(Clone)") return;
    xs.push_back(go->transform()->position().x);
    zs.push_back(go->transform()->position().z);
  });
  ASSERT_EQ(xs.size(), 5u);
  // Turn about from a random first point: the first two differ, and so on.
  for (size_t i = 1; i < xs.size(); i++) EXPECT_NE(xs[i], xs[i - 1]);
  for (float x : xs) EXPECT_TRUE(x == a->transform()->position().x || x == b->transform()->position().x);
  // Stepped out at the play plane, not at the elevator's depth.
  EXPECT_EQ(zs, std::vector<float>(5, 0.0f));
}

// Only points near the camera's height, away from the heroes and not at a level exit are used.
TEST_F(EnemySpawnerTest, PointsBesideTheHeroesOrFarFromTheViewAreLeftOut) {
  camera->SetPosition(Vector3(0, 0, -12));
  Point(Vector3(6, 0, 0));
  EnemySpawnPoint* justOver = Point(Vector3(6.01f, 0, 0));
  Point(Vector3(20, 6.5f, 0));
  EnemySpawnPoint* low = Point(Vector3(20, -6.4f, 0));
  Point(Vector3(-20, 0, 0), true);
  FrameLoop::RunFrame(kFrame);
  ASSERT_EQ(spawner->SpawnPoints().size(), 5u);
  // No hero registered: the heroes' centre is the origin.
  EXPECT_EQ(spawner->GetAvailableSpawnPoints(), (std::vector<EnemySpawnPoint*>{justOver, low}));
  // A destroyed point leaves the list at the next look.
  Object::DestroyImmediate(low->gameObject());
  EXPECT_EQ(spawner->GetAvailableSpawnPoints(), (std::vector<EnemySpawnPoint*>{justOver}));
  EXPECT_EQ(spawner->SpawnPoints().size(), 4u);
}

// With no point to use a wave ends at once, so waves that keep starting every 3 s never pile up.
TEST_F(EnemySpawnerTest, AWaveWithNoPointEnds) {
  RoutineHandle wave = Wave(1);
  Seconds(1.1f);
  EXPECT_FALSE(wave.IsRunning());
  EXPECT_EQ(Released(), 0);

  spawner->SetEnabled(true);
  Seconds(30.0f);
  EXPECT_GE(spawner->CurrentWave(), 9);
  EXPECT_LE(Routines::RunningCount(), 1u);
}

// While a promotion door waits, seven more waves start; the eighth waits until the door is used.
TEST_F(EnemySpawnerTest, TheEighthWaveDuringAnOpenDoorWaitsForTheDoor) {
  auto* xp = GameObject::Create("Experience")->AddComponent<Experience>();
  auto* door = GameObject::Create("Door")->AddComponent<PromotionDoor>();
  FrameLoop::RunFrame(kFrame);
  xp->RevealPromotionDoor(door);
  ASSERT_TRUE(xp->AnyPromotionDoorsActive());
  Seconds(40.0f);
  EXPECT_EQ(spawner->CurrentWave(), 7);
  xp->CloseActivePromotionDoors();
  Seconds(1.5f);
  EXPECT_EQ(spawner->CurrentWave(), 8);
  EXPECT_EQ(spawner->WavesPastPromotion(), 0);
}

// Waves wait while the time scale is low (the promotion menu) and for a second after.
TEST_F(EnemySpawnerTest, NoWaveStartsWhileTimeIsAlmostStopped) {
  Time::SetTimeScale(0.1f);
  Seconds(20.0f);
  EXPECT_EQ(spawner->CurrentWave(), 0);
  Time::SetTimeScale(1.0f);
  Seconds(0.9f);
  EXPECT_EQ(spawner->CurrentWave(), 0);
  Seconds(0.2f);
  EXPECT_EQ(spawner->CurrentWave(), 1);
}

// A floor's ground is the ceiling of the floor under it, so once that floor is taken down nothing
// holds a fighter up below the base of the next one.
TEST_F(EnemySpawnerTest, TheLowestGroundIsUnderTheLowestFloorThatKeptItsFloorBelow) {
  const auto floorAt = [](float y) {
    GameObject* go = GameObject::Create("Floor");
    go->transform()->SetPosition(Vector3(0, y, 0));
    return Ref<FloorHolder>(go->AddComponent<FloorHolder>());
  };
  const Ref<FloorHolder> none;
  struct Case {
    const char* name;
    std::vector<Ref<FloorHolder>> floors;
    float ground;
  };
  const Case cases[] = {
      {"whole building", {floorAt(0), floorAt(4), floorAt(8)}, 0.0f},
      {"two taken down", {none, none, floorAt(8), floorAt(12)}, 12.0f},
      {"one left of those over a gap", {none, floorAt(4)}, 4.0f},
      {"none", {none, none}, -std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EnemySpawner::LowestGroundY(c.floors), c.ground);
  }
}

// Fighters left on floors taken down under the hero fall (or hang, frozen off screen) out of the
// building: they leave the game, so that they neither hold back the waves nor keep a level's
// elevator shut. The hero, a boss and those still over ground stay.
TEST_F(EnemySpawnerTest, FightersThatFellOutOfTheBuildingLeaveTheGame) {
  auto* units = GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* building = GameObject::Create("Building")->AddComponent<LevelGenerator>();
  FrameLoop::RunFrame(kFrame);
  for (float y : {0.0f, 4.0f, 8.0f, 12.0f}) {
    GameObject* go = GameObject::Create("Floor");
    go->transform()->SetPosition(Vector3(0, y, 0));
    BuildingTestAccess::AddFloor(building, go->AddComponent<FloorHolder>());
  }
  const auto fighter = [](FactionType faction, float y, bool boss = false) {
    GameObject* go = GameObject::Create("Fighter");
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(0, y, 0));
    Unit* u = go->AddComponent<Unit>();
    u->AssignNewFaction(faction, 0.0f);
    if (boss) Author(*u, "_isBoss", true);
    go->AddComponent<Health>()->maxHealth = 5;
    go->SetActive(true);
    return Ref<Unit>(u);
  };
  // The two lowest floors are taken down: the third one lost its ground with them.
  const Ref<Unit> hung = fighter(FactionType::Enemy, 1.0f);
  const Ref<Unit> onGroundless = fighter(FactionType::Enemy, 9.0f);
  const Ref<Unit> falling = fighter(FactionType::Neutral, -30.0f);
  const Ref<Unit> standing = fighter(FactionType::Enemy, 13.0f);
  const Ref<Unit> lying = fighter(FactionType::Enemy, 11.2f);
  const Ref<Unit> hero = fighter(FactionType::Hero, 1.0f);
  const Ref<Unit> boss = fighter(FactionType::Enemy, 1.0f, true);
  FrameLoop::RunFrame(kFrame);
  ASSERT_EQ(units->NoOfEnemies(), 5);
  building->RemoveFloorsBelow(10.0f);
  Seconds(0.6f);
  EXPECT_FALSE(hung);
  EXPECT_FALSE(onGroundless);
  EXPECT_FALSE(falling);
  EXPECT_TRUE(standing);
  EXPECT_TRUE(lying);
  EXPECT_TRUE(hero);
  EXPECT_TRUE(boss);
  EXPECT_EQ(units->NoOfEnemies(), 3);
}
}  // namespace
