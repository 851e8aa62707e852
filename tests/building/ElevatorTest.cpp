// Elevators on the game's own floors with real heroes: the doors, the start-of-run arrival, the ride
// to the next level and the return of a hero who fell out of play.
#include <string>
#include <vector>

#include "building/Elevator.h"
#include "building/LevelGenerator.h"
#include "building/TeleportPlayerToHighestElevator.h"
#include "character/CharacterPhysics.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"
#include "engine/platform/PersistentData.h"
#include "flow/GameOverUI.h"
#include "flow/PauseMenuContoller.h"
#include "presentation/CameraManager.h"
#include "progression/DataManager.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "support/DriverTest.h"
#include "support/ElevatorTestAccess.h"
#include "support/GameOverUITestAccess.h"
#include "support/TempDir.h"

namespace {
class ElevatorTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
  }
  void TearDown() override {
    DriverTest::TearDown();
    PlayerPrefs::Close();
    PersistentData::UseDefaultDir();
  }

  // A run at level 0 with `players` heroes on the street: four floors of the game's own office
  // template, floor 2 ending the level. The first hero arrives out of floor 0's elevator.
  void Run(int players) {
    Reset(0.008f);
    PlayerManager::Instance()->totalPlayers = players;
    _data = GameObject::Create("Data")->AddComponent<DataManager>();
    _data->SetCurrentScence(CurrentScence::GamePlay);
    // Each case starts a new run; the previous case's ride saved the next level.
    DataManager::SetCurrentLevel(0);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    // Heroes use what they stand at only while a promotion menu could be shut.
    GameObject::Create("Promotion")->AddComponent<PauseMenuContoller>();
    _heroes.clear();
    for (int p = 0; p < players; p++) _heroes.push_back(Spawn(p == 0 ? "Hero" : "Hero2", -2.0f - p));
    GameObject* go = GameObject::Create("Building");
    go->SetActive(false);
    _generator = go->AddComponent<LevelGenerator>();
    const Ref<GameObject> floor(Resources::Load<GameObject>("Templates/Floors/PlainOffice"));
    std::vector<Ref<FloorInfo>> table;
    for (int i = 0; i < 4; i++) table.emplace_back(BuildingTestAccess::Info(i == 2, {floor}));
    BuildingTestAccess::SetTable(_generator, table, 400.0f);
    go->SetActive(true);
  }
  Elevator* ElevatorOf(int floor) const { return _generator->Floors()[static_cast<size_t>(floor)]->GetElevator(); }
  // Stands the hero on floor `floor` at `x`, facing the camera, and lets it settle.
  static void PlaceOnFloor(CharacterMovement* hero, int floor, float x) {
    const Vector3 at(x, 4.0f * static_cast<float>(floor) + 1.1f, 0);
    hero->GetCharacterPhysics()->TeleportToPosition(Quaternion::Euler(0, 180, 0), at, true);
    hero->GetCharacterPhysics()->SetLegCorrection(true, x);
  }
  static bool InsideElevator(const CharacterMovement* c) { return TorsoPosition(c).z > 2.5f; }

  TempDir _dir;
  DataManager* _data = nullptr;
  LevelGenerator* _generator = nullptr;
  std::vector<CharacterMovement*> _heroes;
};
}  // namespace

// Doors slide 1.4 apart in 0.5 s, stay open for the time asked and close; asked to open again
// while open they start again from closed.
TEST_F(ElevatorTest, TheDoorsOpenForATimeAndClose) {
  GameObject* copy = Instantiate(Resources::Load<GameObject>("Templates/Props/Elevator"), Vector3(0, 1.5f, 2.5f),
                                 Quaternion::identity);
  auto* elevator = copy->GetComponent<Elevator>();
  Frames(1);
  Transform* left = elevator->Door(0);
  Transform* right = elevator->Door(1);
  const float closedLeft = left->localPosition().x;
  const float closedRight = right->localPosition().x;
  ASSERT_TRUE(elevator->IsClosed());
  elevator->OpenDoorsForDuration(1.5f, true);
  Frames(FramesFor(0.55f));
  EXPECT_NEAR(left->localPosition().x, closedLeft - 1.4f, 1e-4f);
  EXPECT_NEAR(right->localPosition().x, closedRight + 1.4f, 1e-4f);
  Frames(FramesFor(1.3f));
  EXPECT_FALSE(elevator->IsClosed());
  EXPECT_NEAR(left->localPosition().x, closedLeft - 1.4f, 1e-4f);
  Frames(FramesFor(0.8f));
  EXPECT_TRUE(elevator->IsClosed());
  EXPECT_NEAR(left->localPosition().x, closedLeft, 1e-4f);
  elevator->OpenGlowingElevator();
  Frames(FramesFor(0.6f));
  EXPECT_TRUE(elevator->IsEnterable());
  elevator->HoldDoorsOpen(true);
  Frames(1);
  EXPECT_LT(closedLeft - left->localPosition().x, 0.1f);
}

// The ride: once every living player stands in the open elevator, the level rises by one (saved)
// and the riders come out of the elevator above, side by side; the floor-cleared panel holds them
// inside until it is closed. A second request during the ride is refused.
TEST_F(ElevatorTest, EveryPlayerInTheElevatorRidesToTheNextLevel) {
  struct Case {
    const char* name;
    int players;
    bool secondStepsInLate;
    bool secondRequest;
  };
  const Case cases[] = {
      {"one player", 1, false, false},
      {"two players, one missing at first", 2, true, false},
      {"a second request during the ride", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run(c.players);
    auto* ui = GameObject::Create("Screens")->AddComponent<GameOverUI>();
    GameObject* panel = GameObject::Create("Floor Cleared");
    GameOverUITestAccess::SetPanel(ui, panel);
    Frames(FramesFor(1.5f));
    // The start of the run: the first hero came out of floor 0's elevator, which is now the
    // respawn point.
    CharacterMovement* first = _heroes[0];
    EXPECT_NEAR(TorsoPosition(first).x, ElevatorOf(0)->transform()->position().x - 0.1f, 0.3f);
    EXPECT_LT(std::abs(TorsoPosition(first).z), 0.2f);
    EXPECT_TRUE(first->enabled());
    EXPECT_EQ(Elevator::HighestElevator(), ElevatorOf(0));

    const float x = ElevatorOf(2)->transform()->position().x;
    PlaceOnFloor(first, 2, x);
    for (size_t p = 1; p < _heroes.size(); p++) PlaceOnFloor(_heroes[p], 2, c.secondStepsInLate ? x - 8 : x);
    Frames(FramesFor(0.6f));
    _data->SetDelayElevator(true);
    ElevatorOf(2)->OpenGlowingElevator();
    LogCapture log;
    Frames(FramesFor(1.0f));
    if (c.secondStepsInLate) {
      EXPECT_EQ(DataManager::CurrentLevel(), 0);
      EXPECT_FALSE(InsideElevator(first));
      PlaceOnFloor(_heroes[1], 2, x + 0.4f);
      Frames(FramesFor(1.0f));
    }
    ASSERT_TRUE(ElevatorOf(2)->IsRiding());
    for (CharacterMovement* hero : _heroes) {
      EXPECT_TRUE(InsideElevator(hero));
      EXPECT_FALSE(hero->enabled());
    }
    if (c.secondRequest) ElevatorOf(2)->TriggerElevatorTranstion({Ref<CharacterMovement>(first)}, 1.2f);
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
    Frames(FramesFor(1.5f));
    // Carried up and held inside while the panel shows.
    EXPECT_TRUE(ui->IsFloorClearedShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    for (CharacterMovement* hero : _heroes) {
      EXPECT_TRUE(InsideElevator(hero));
      EXPECT_EQ(hero->Floor(), 3);
    }
    ui->Next();
    Frames(FramesFor(1.5f));
    const float n = static_cast<float>(_heroes.size());
    for (size_t p = 0; p < _heroes.size(); p++) {
      CharacterMovement* hero = _heroes[p];
      // Side by side, riders brush each other as they step out and brace where they are pushed.
      EXPECT_NEAR(TorsoPosition(hero).x, x + static_cast<float>(p) - (n - 1) * 0.5f, 0.4f);
      EXPECT_LT(std::abs(TorsoPosition(hero).z), 0.2f);
      EXPECT_EQ(hero->Floor(), 3);
      EXPECT_TRUE(hero->enabled());
    }
    EXPECT_EQ(DataManager::CurrentLevel(), 1);
    EXPECT_EQ(log.Count("Why has this been called twice?"), c.secondRequest ? 1 : 0);
    EXPECT_EQ(Elevator::HighestElevator(), ElevatorOf(3));
    EXPECT_FALSE(ElevatorOf(2)->IsEnterable());
  }
}

// A hero who falls below the view while the highest elevator is above comes back out of it within
// 0.15 s, and is not looked at again for 2 s.
TEST_F(ElevatorTest, AHeroFallenBelowTheViewReturnsToTheHighestElevator) {
  Run(1);
  auto* camera = GameObject::Create("Camera")->AddComponent<CameraManager>();
  camera->SetVisibleArea(-15, 15, -3, 12);
  Frames(FramesFor(1.5f));
  CharacterMovement* hero = _heroes[0];
  Elevator* highest = Elevator::HighestElevator();
  ASSERT_EQ(highest, ElevatorOf(0));
  auto* rescue = hero->GetComponent<TeleportPlayerToHighestElevator>();
  ASSERT_TRUE(rescue);
  LogCapture log;
  auto dropBelow = [&] {
    hero->GetCharacterPhysics()->TeleportToPosition(Quaternion::identity, Vector3(0, -30, 0), true);
  };
  dropBelow();
  Frames(FramesFor(0.16f));
  EXPECT_EQ(log.Count("Teleport back Hero"), 1);
  EXPECT_TRUE(InsideElevator(hero));
  EXPECT_NEAR(TorsoPosition(hero).x, highest->transform()->position().x, 0.3f);
  Frames(FramesFor(0.8f));
  EXPECT_FALSE(InsideElevator(hero));
  EXPECT_TRUE(hero->enabled());
  EXPECT_GT(TorsoPosition(hero).y, 0.5f);
  // Lost again at once: the next look comes only two seconds after the return.
  dropBelow();
  Frames(FramesFor(0.9f));
  EXPECT_EQ(log.Count("Teleport back Hero"), 1);
  Frames(FramesFor(0.5f));
  EXPECT_EQ(log.Count("Teleport back Hero"), 2);
}

// An elevator set to become the exit by itself opens glowing once no enemy is left, but not while
// a spawner is still at work, and logs "end0" as it does.
TEST_F(ElevatorTest, AnElevatorSetToDoSoBecomesTheExitOnceNoEnemyIsLeft) {
  Reset(0.008f);
  GameObject::Create("Units")->AddComponent<UnitManager>();
  CharacterMovement* enemy = Spawn("Enemy", 4.0f);
  ASSERT_TRUE(enemy);
  GameObject* copy = Instantiate(Resources::Load<GameObject>("Templates/Props/Elevator"), Vector3(0, 1.5f, 2.5f),
                                 Quaternion::identity);
  auto* elevator = copy->GetComponent<Elevator>();
  Author(*elevator, "_becomeExitWhenAllEnemiesDead", true);
  Frames(FramesFor(1.0f));
  EXPECT_FALSE(elevator->IsLevelExit()) << "an enemy is left";

  Object::DestroyImmediate(enemy->gameObject());
  LogCapture log;
  for (int i = 0; i < FramesFor(2.0f); i++) {
    elevator->DelayElevator();
    Frames(1);
  }
  EXPECT_FALSE(elevator->IsLevelExit()) << "a spawner at work holds it";
  Frames(FramesFor(1.3f));
  EXPECT_TRUE(elevator->IsLevelExit());
  EXPECT_TRUE(elevator->IsEnterable());
  EXPECT_EQ(log.Count(LogLevel::Error, "end0"), 1);
}
