// The rule that ends a level: when the elevator up opens, and the entry cool-down it starts.
#include <functional>
#include <string>
#include <vector>

#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/ElevatorController.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "support/BuildingTestAccess.h"
#include "support/ElevatorTestAccess.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
// Its parts are public: each case of the table arranges the scene through them.
class ElevatorControllerTest : public SavedRunTest {
 public:
  void SetUp() override {
    SavedRunTest::SetUp();
    _data = MakeDataManager();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    // Four floors from y 0, the third (floor 2) ending the level with its elevator up.
    GameObject* go = GameObject::Create("Building");
    go->SetActive(false);
    _generator = go->AddComponent<LevelGenerator>();
    const Ref<GameObject> floor(Resources::Load<GameObject>("Templates/Floors/BossFloor"));
    std::vector<Ref<FloorInfo>> table;
    for (int i = 0; i < 4; i++) table.emplace_back(BuildingTestAccess::Info(i == 2, {floor}));
    BuildingTestAccess::SetTable(_generator, table, 400.0f);
    go->SetActive(true);
    _hero = MakeUnit("Hero", Vector3(0, 1, 0));
    _controller = GameObject::Create("Rule")->AddComponent<ElevatorController>();
  }

  // A bare unit (no body) at `at`, with hit points when `health` is given.
  static Unit* MakeUnit(const std::string& faction, Vector3 at, float health = 0.0f) {
    GameObject* go = GameObject::Create(faction + " unit");
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto* unit = go->AddComponent<Unit>();
    JsonFields::FromJson(nlohmann::ordered_json{{"_factionType", faction}}, *unit, "test");
    if (health > 0.0f) go->AddComponent<Health>()->maxHealth = health;
    go->SetActive(true);
    return unit;
  }
  static void Seconds(float s) { FrameLoop::RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  FloorHolder* Floor(int n) const { return _generator->Floors()[static_cast<size_t>(n)].get(); }
  Elevator* Target() const { return Floor(2)->GetElevator(); }

  DataManager* _data = nullptr;
  LevelGenerator* _generator = nullptr;
  Unit* _hero = nullptr;
  ElevatorController* _controller = nullptr;
};
}  // namespace

// The elevator up opens only once its floor and the two below hold no living unit but the heroes,
// the spawners are done, the delay has passed and the scene has run 1.5 s; then it is enterable.
TEST_F(ElevatorControllerTest, TheElevatorUpOpensOnceTheLevelIsClear) {
  struct Case {
    const char* name;
    std::function<void(ElevatorControllerTest&)> arrange;
    bool opens;
  };
  const Case cases[] = {
      {"clear", [](ElevatorControllerTest&) {}, true},
      {"enemy on the elevator's floor", [](ElevatorControllerTest&) { MakeUnit("Enemy", Vector3(3, 9, 0)); }, false},
      {"worker on the floor below", [](ElevatorControllerTest&) { MakeUnit("Neutral", Vector3(-3, 5, 0)); }, false},
      {"enemy two floors below", [](ElevatorControllerTest&) { MakeUnit("Enemy", Vector3(5, 1, 0)); }, false},
      {"enemy above the level", [](ElevatorControllerTest&) { MakeUnit("Enemy", Vector3(5, 13, 0)); }, true},
      {"the hero's floor still spawning",
       [](ElevatorControllerTest& t) {
         auto* spawner = t.Floor(0)->gameObject()->AddComponent<DelayedSpawnEnemies>();
         BuildingTestAccess::AddDelayedSpawner(t.Floor(0), spawner);
       },
       false},
      {"the elevator's own spawner still spawning",
       [](ElevatorControllerTest& t) {
         auto* spawner = t.Target()->gameObject()->AddComponent<DelayedSpawnEnemies>();
         ElevatorTestAccess::SetDelayedEnemies(t.Target(), spawner);
       },
       false},
      {"a spawner switched off",
       [](ElevatorControllerTest& t) {
         auto* spawner = t.Floor(0)->gameObject()->AddComponent<DelayedSpawnEnemies>();
         spawner->SetEnabled(false);
         BuildingTestAccess::AddDelayedSpawner(t.Floor(0), spawner);
       },
       true},
      {"a wave's delay", [](ElevatorControllerTest& t) { t._controller->DelayOpenElevatorUntil(3.0f); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    FrameLoop::RunFrames(1);
    c.arrange(*this);
    Seconds(1.3f);
    // Nothing opens in a scene's first 1.5 s, even on an empty level.
    EXPECT_FALSE(Target()->IsEnterable());
    Seconds(0.7f);
    EXPECT_EQ(_controller->HighestFloorBeforeElevator(), Floor(2));
    EXPECT_EQ(Target()->IsEnterable(), c.opens);
    EXPECT_EQ(_controller->CurrentlyOpenElevator(), c.opens ? Target() : nullptr);
  }
}

// Opening starts the 2 s entry cool-down: no collectible is used during it.
TEST_F(ElevatorControllerTest, OpeningStartsTheEntryCoolDown) {
  _data->SetDelayElevator(true);
  Seconds(1.4f);
  EXPECT_TRUE(_data->CanCollect());
  Seconds(0.2f);
  ASSERT_TRUE(Target()->IsEnterable());
  EXPECT_FALSE(_data->CanCollect());
  Seconds(1.8f);
  EXPECT_FALSE(_data->CanCollect());
  Seconds(0.3f);
  EXPECT_TRUE(_data->CanCollect());
}

// An opened elevator that stops being the target is shut at once, and opened again once it is the
// target again.
TEST_F(ElevatorControllerTest, AnOpenedElevatorIsShutWhenItStopsBeingTheTarget) {
  Seconds(1.6f);
  ASSERT_TRUE(Target()->IsEnterable());
  // The hero climbs past the level's elevator: the top floor is the target now.
  _hero->transform()->SetPosition(Vector3(0, 13, 0));
  Seconds(0.1f);
  EXPECT_EQ(_controller->HighestFloorBeforeElevator(), Floor(3));
  EXPECT_FALSE(Target()->IsEnterable());
  EXPECT_TRUE(Target()->IsClosing() || Target()->IsClosed());
  _hero->transform()->SetPosition(Vector3(0, 1, 0));
  Seconds(1.0f);
  EXPECT_TRUE(Target()->IsEnterable());
}

// The developer's clearing key kills every unit but the heroes on the level's three floors.
TEST_F(ElevatorControllerTest, TheDevelopmentKeyClearsTheLevel) {
  Unit* worker = MakeUnit("Neutral", Vector3(2, 5, 0), 10.0f);
  Unit* enemy = MakeUnit("Enemy", Vector3(-2, 9, 0), 10.0f);
  Unit* above = MakeUnit("Enemy", Vector3(2, 13, 0), 10.0f);
  FrameLoop::RunFrames(3);
  ElevatorTestAccess::ClearLevel(_controller);
  EXPECT_FALSE(worker->IsAlive());
  EXPECT_FALSE(enemy->IsAlive());
  EXPECT_TRUE(above->IsAlive());
  EXPECT_TRUE(_hero->IsAlive());
}
