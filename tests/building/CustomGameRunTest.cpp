// A custom game played: its run state, the wave timing, the floors that have no entry for a wave or
// no spot for a promotion, and the victory on the top floor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/EnemyType.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/assets/JsonFields.h"
#include "engine/base/Debug.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "flow/VictoryScreen.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "presentation/CameraManager.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/PassiveCards.h"
#include "progression/PlayerPromotion.h"
#include "states/CharacterMovementState.h"
#include "support/BuildingTestAccess.h"
#include "support/CustomGameTestAccess.h"
#include "support/DriverTest.h"
#include "support/TempDir.h"

namespace {
class CustomGameRunTest : public DriverTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    GameObject::Create("Camera")->AddComponent<CameraManager>();
  }
  void TearDown() override {
    DriverTest::TearDown();
    PlayerPrefs::Close();
    PersistentData::UseDefaultDir();
  }

  static DataManager* Data() {
    GameObject* go = GameObject::Create("Data");
    go->SetActive(false);
    auto* data = go->AddComponent<DataManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({"currentScence": "GamePlay",
        "playerMoves": ["move0", "move1", "move2", "move3"], "testMove1": "PunchLeft"})"),
                         *data, "test");
    go->SetActive(true);
    return data;
  }
  static GameProgressManager* Progress() {
    GameObject* go = GameObject::Create("Progress");
    go->SetActive(false);
    auto* progress = go->AddComponent<GameProgressManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({
        "startingArchitype": "Archetypes/Employee",
        "_allMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"],
        "_allPassives": ["PassiveCards/Big Head", "PassiveCards/Vampire"]})"),
                         *progress, "test");
    go->SetActive(true);
    return progress;
  }
  // A manager without a company to load, holding `company` as if it had loaded it.
  static CustomGameManager* Manager(const CustomGameData& company) {
    auto* manager = GameObject::Create("Custom")->AddComponent<CustomGameManager>();
    manager->SetLoadedGame(company);
    return manager;
  }
  // A custom floor at height 0 with no elevator, no windows, no doors and no present markers.
  static CustomGameFloor* BareFloor() {
    GameObject* go = GameObject::Create("Bare Floor");
    go->SetActive(false);
    go->AddComponent<FloorHolder>();
    auto* floor = go->AddComponent<CustomGameFloor>();
    go->SetActive(true);
    return floor;
  }
  static std::vector<std::string> Names(const std::vector<Ref<CharacterMovementState>>& moves) {
    std::vector<std::string> out;
    for (const auto& m : moves) out.push_back(m ? m->name() : "?");
    return out;
  }

  TempDir _dir;
};

// The Wait standing right before an enemy entry delays it and every later wave; others count not.
TEST_F(CustomGameRunTest, WaitEntriesDelayTheWavesThatFollowThem) {
  struct Case {
    const char* what;
    std::vector<CustomWaveData> entries;
    std::vector<float> delays;
  };
  const auto E = SpawnLocationType::Elevator;
  const Case cases[] = {
      {"two waves, no wait", {{"BasicEnemy", 2, E}, {"BasicEnemy", 2, E}}, {3, 3}},
      {"a wait first", {{"Wait", 10, E}, {"RangedEnemy", 1, E}}, {13}},
      {"only the last of two waits", {{"Wait", 5, E}, {"Wait", 10, E}, {"BasicEnemy", 1, E}}, {13}},
      {"a wait in the middle and one at the end",
       {{"BasicEnemy", 1, E}, {"Wait", 5, E}, {"BasicEnemy", 1, E}, {"FatEnemy", 1, E}, {"Wait", 4, E}},
       {3, 8, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomFloorData floor;
    floor.waves = c.entries;
    const std::vector<EnemyWave> waves = CustomGameFloor::BuildWaves(floor);
    ASSERT_EQ(waves.size(), c.delays.size());
    for (size_t i = 0; i < waves.size(); i++) {
      EXPECT_FLOAT_EQ(waves[i].delay, c.delays[i]) << "wave " << i;
      EXPECT_TRUE(waves[i].enemyType);
    }
  }
}

// The company's moves and passives make the run state; the run starts at level 0 whatever the touch
// run had saved, and nothing the company's run writes reaches the touch run's keys.
TEST_F(CustomGameRunTest, TheRunStateComesFromTheCompanyAndTheTouchRunIsLeftAlone) {
  Data();
  PlayerPrefs::SetInt(DataManager::kCurrentLevel, 4);
  PlayerPrefs::SetInt(DataManager::kHealthMaxBonus, 7);
  PlayerPrefs::SetString("move0", "punchleft");
  CustomGameData company;
  company.saveName = "two floors";
  company.playerMoves = {"kick", "PunchRight", "NoSuchMove"};
  company.playerPassives = {"Vampire"};
  company.floors.resize(2);
  ASSERT_TRUE(CustomGameManager::SaveCustomGameData(company));
  Progress();
  CustomGameManager::saveToLoad = "two floors";
  GameObject* go = GameObject::Create("Custom");
  auto* manager = go->AddComponent<CustomGameManager>();
  ASSERT_TRUE(manager->HasLoadedGame());
  EXPECT_EQ(manager->LoadedGame().floors.size(), 2u);

  const GameState* state = GameProgressManager::CurrentGameState();
  ASSERT_TRUE(state);
  EXPECT_TRUE(state->isCustomGame);
  ASSERT_EQ(state->NumPlayers(), 1);
  EXPECT_EQ(Names(state->playerList[0].movesList), (std::vector<std::string>{"Kick", "PunchRight"}));
  ASSERT_EQ(state->playerList[0].passivesList.size(), 1u);
  EXPECT_EQ(state->playerList[0].passivesList[0]->name(), "Vampire");

  EXPECT_EQ(DataManager::CurrentLevel(), 0);
  EXPECT_EQ(DataManager::HealthMaxBonus(), 0);
  EXPECT_EQ(DataManager::PromotionLevel(), 1);
  DataManager::SetCurrentLevel(1);
  DataManager::SetHealthMaxBonus(3);
  DataManager::SetCurrentHP(12.0f);
  DataManager::Instance()->SetPlayerMove(0, "kick");
  EXPECT_EQ(DataManager::CurrentLevel(), 1);
  EXPECT_EQ(DataManager::Instance()->GetPlayerMove(0), "kick");
  EXPECT_EQ(PlayerPrefs::GetInt(DataManager::kCurrentLevel), 4);
  EXPECT_EQ(PlayerPrefs::GetInt(DataManager::kHealthMaxBonus), 7);
  EXPECT_EQ(PlayerPrefs::GetString("move0"), "punchleft");

  Object::DestroyImmediate(go);
  EXPECT_EQ(DataManager::CurrentLevel(), 4);
  EXPECT_EQ(DataManager::Instance()->GetPlayerMove(0), "punchleft");
}

// The victory's restructure choice and the back-to-editor button open the editor on the company
// that was played; with no company game running the editor opens on its list.
TEST_F(CustomGameRunTest, TheEditorOpensNextOnTheCompanyBeingPlayed) {
  Data();
  CustomGameSetupUI::EditRunningCompanyNext();
  EXPECT_EQ(CustomGameSetupUI::saveToLoad, "");
  CustomGameData company;
  company.saveName = "acme";
  company.floors.resize(1);
  ASSERT_TRUE(CustomGameManager::SaveCustomGameData(company));
  Progress();
  CustomGameManager::saveToLoad = "acme";
  ASSERT_TRUE(GameObject::Create("Custom")->AddComponent<CustomGameManager>()->HasLoadedGame());
  CustomGameSetupUI::EditRunningCompanyNext();
  EXPECT_EQ(CustomGameSetupUI::saveToLoad, "acme");
}

TEST_F(CustomGameRunTest, WithoutACompanyToLoadNothingIsPlayed) {
  Data();
  PlayerPrefs::SetInt(DataManager::kCurrentLevel, 2);
  for (const char* name : {"", "missing"}) {
    SCOPED_TRACE(name);
    CustomGameManager::saveToLoad = name;
    LogCapture log;
    GameObject* go = GameObject::Create("Custom");
    auto* manager = go->AddComponent<CustomGameManager>();
    EXPECT_FALSE(manager->HasLoadedGame());
    EXPECT_GE(log.Count(LogLevel::Error, ""), 1);
    EXPECT_FALSE(DataManager::IsCustomRun());
    EXPECT_EQ(DataManager::CurrentLevel(), 2);
    Object::DestroyImmediate(go);
  }
}

// A floor without the entry a wave asks for (an elevator, windows, or a wave that waits on the
// floor) brings that wave in at a random place on the floor, with a warning, instead of asking
// for ever and keeping the elevator shut.
TEST_F(CustomGameRunTest, AWaveWithNoEntryOnItsFloorComesInOnTheFloor) {
  Manager(CustomGameData{});
  CustomGameFloor* floor = BareFloor();
  DelayedSpawnEnemies* onFloor = CustomGameTestAccess::OnFloorSpawner(floor);
  ASSERT_TRUE(onFloor);
  EXPECT_EQ(CustomGameTestAccess::SpawnerCount(floor), 1u);
  for (SpawnLocationType where :
       {SpawnLocationType::WaitingOnFloor, SpawnLocationType::Elevator, SpawnLocationType::LeftWindow,
        SpawnLocationType::RightWindow, SpawnLocationType::AllWindows, SpawnLocationType::Random}) {
    SCOPED_TRACE(static_cast<int>(where));
    LogCapture log;
    EnemyWave wave;
    wave.enemyType = Ref<EnemyType>(EnemyType::BasicEnemy());
    wave.enemyCount = 2;
    wave.spawnLocationType = where;
    EXPECT_EQ(floor->FindSpawnerForEnemyWave(wave), onFloor);
    EXPECT_EQ(log.Count(LogLevel::Warning, "random place on the floor"), 1);
  }
}

// The whole floor: the waiting wave comes, its enemy is beaten, the floor is complete, and with no
// door or present marker the floor's promotions are given straight away, each with a warning.
TEST_F(CustomGameRunTest, AFloorWithNoSpotsCompletesAndHandsItsPromotionsOverDirectly) {
  CharacterMovement* hero = Standing("Hero", -6.0f);
  ASSERT_TRUE(hero);
  GameObject::Create("Promotion")->AddComponent<PlayerPromotion>();
  GameObject::Create("Experience")->AddComponent<Experience>();
  CustomGameData company;
  company.promotionType = CustomGamePromotionType::Floor;
  company.promotionsPerFloor = 2.0f;
  company.floors.resize(3);
  company.floors[0].waves = {{"BasicEnemy", 1, SpawnLocationType::WaitingOnFloor}};
  CustomGameManager* manager = Manager(company);
  CustomGameFloor* floor = BareFloor();
  CustomGameTestAccess::SetCurrentFloor(manager, floor, 0);
  floor->SetupWavesAndStartSpawning(company.floors[0]);
  EXPECT_FALSE(manager->IsCurrentFloorComplete());

  LogCapture log;
  Frames(FramesFor(5.0f));
  EXPECT_EQ(floor->NumWavesSpawned(), 1);
  std::vector<Unit*> enemies;
  for (const Ref<Unit>& u : UnitManager::Instance()->AllUnits())
    if (u && !u->IsHero()) enemies.push_back(u.get());
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_FALSE(manager->IsCurrentFloorComplete());
  Damage damage(hero->GetUnit(), 10000.0f, DamageType::OutOfBounds);
  enemies[0]->GetHealth()->TakeDamage(damage);
  const int before = PlayerPromotion::Instance()->PromotionLevel();
  Frames(FramesFor(3.0f));
  EXPECT_TRUE(manager->IsCurrentFloorComplete());
  EXPECT_TRUE(manager->HasFinishedGivingPromotions());
  EXPECT_EQ(PlayerPromotion::Instance()->PromotionLevel(), before + 2);
  EXPECT_EQ(log.Count(LogLevel::Warning, "a promotion is given directly"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error, "waves pending"), 0);
}

// The top floor's completion is the victory: the hero is kept safe and no promotion is handed out.
TEST_F(CustomGameRunTest, CompletingTheTopFloorStartsTheVictory) {
  CharacterMovement* hero = Standing("Hero", -6.0f);
  ASSERT_TRUE(hero);
  GameObject::Create("Promotion")->AddComponent<PlayerPromotion>();
  auto* victory = GameObject::Create("Victory")->AddComponent<VictoryScreen>();
  CustomGameData company;
  company.promotionType = CustomGamePromotionType::Floor;
  company.floors.resize(1);
  CustomGameManager* manager = Manager(company);
  auto* generator = GameObject::Create("Building")->AddComponent<LevelGenerator>();
  CustomGameFloor* floor = BareFloor();
  BuildingTestAccess::AddFloor(generator, floor->FloorHolder());
  BuildingTestAccess::AddFloor(generator, floor->FloorHolder());
  CustomGameTestAccess::SetCurrentFloor(manager, floor, 0);
  LogCapture log;
  floor->SetupWavesAndStartSpawning(company.floors[0]);
  Frames(2);
  EXPECT_TRUE(floor->IsComplete());
  EXPECT_TRUE(victory->IsGameWon());
  EXPECT_EQ(log.Count(LogLevel::Info, "Victory"), 1);
  EXPECT_GT(hero->GetHealth()->InvulnerabilityTime(), 9000.0f);
  EXPECT_TRUE(manager->HasFinishedGivingPromotions());
  EXPECT_EQ(manager->PromotionCounter(), 0.0f);
}
}  // namespace

namespace {
// A company's building is its intro floor under one floor per custom floor, and no more.
TEST_F(CustomGameRunTest, TheBuildingIsTheIntroFloorUnderTheCustomFloors) {
  CustomGameData company;
  company.floors.resize(4);
  Manager(company);
  auto floorTemplate = [](const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<FloorHolder>();
    return Ref<GameObject>(go);
  };
  GameObject* go = GameObject::Create("Building");
  go->SetActive(false);
  auto* generator = go->AddComponent<LevelGenerator>();
  BuildingTestAccess::SetTable(generator,
                               {Ref<FloorInfo>(BuildingTestAccess::Info(false, {floorTemplate("Intro")})),
                                Ref<FloorInfo>(BuildingTestAccess::Info(true, {floorTemplate("Custom")}))},
                               400.0f);
  go->SetActive(true);
  Frames(1);
  std::vector<std::string> names;
  for (const Ref<FloorHolder>& f : generator->Floors()) names.push_back(f->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Intro(Clone)", "Custom(Clone)", "Custom(Clone)", "Custom(Clone)",
                                             "Custom(Clone)"}));
}
}  // namespace
