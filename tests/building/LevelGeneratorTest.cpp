// The building: floor numbers and slots, growth and trimming, signs and the path grid's ladders.
#include <string>
#include <vector>

#include "building/CustomGameCompanySign.h"
#include "building/CustomGameFloor.h"
#include "building/CustomGameManager.h"
#include "building/DelayedSpawnEnemies.h"
#include "building/Elevator.h"
#include "building/Ladder.h"
#include "building/LevelGenerator.h"
#include "building/PathGrid.h"
#include "building/WaterCooler.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
class LevelGeneratorTest : public SavedRunTest {
 protected:
  static Ref<GameObject> Template(const char* name) {
    return Ref<GameObject>(Resources::Load<GameObject>(std::string("Templates/Floors/") + name));
  }
  // A generator over `slots` descriptions (every third one ending a level), none with workers.
  static LevelGenerator* Generator(int slots, std::vector<Ref<GameObject>> templates, float endY = 400.0f) {
    GameObject* go = GameObject::Create("Building");
    go->SetActive(false);
    auto* generator = go->AddComponent<LevelGenerator>();
    std::vector<Ref<FloorInfo>> table;
    for (int i = 0; i < slots; i++) table.emplace_back(BuildingTestAccess::Info(i % 3 == 2, templates));
    BuildingTestAccess::SetTable(generator, table, endY);
    BuildingTestAccess::SetGroundPiece(generator, Template("FloorUnder").get());
    go->SetActive(true);
    return generator;
  }
  static std::vector<float> Bases(const LevelGenerator* g) {
    std::vector<float> bases;
    for (const Ref<FloorHolder>& f : g->Floors())
      if (f) bases.push_back(f->BaseY());
    return bases;
  }
};

// A new run at level 0 builds four floors from slots 0 to 3 with signs 1 to 4; at level 2 from 24
// with slots 6 to 9 and a ground piece under it.
TEST_F(LevelGeneratorTest, ANewRunBuildsFourFloorsFromItsLevel) {
  struct Case {
    int level;
    std::vector<float> bases;
    std::vector<std::string> signs;
  };
  const Case cases[] = {
      {0, {0, 4, 8, 12}, {"1 ST FLOOR", "2 ND FLOOR", "3 RD FLOOR", "4 TH FLOOR"}},
      {2, {24, 28, 32, 36}, {"7 TH FLOOR", "8 TH FLOOR", "9 TH FLOOR", "10 TH FLOOR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Engine::ResetForTests();
    MakeDataManager();
    DataManager::SetCurrentLevel(c.level);
    LevelGenerator* g = Generator(12, {Template("BossFloor")});
    FrameLoop::RunFrames(1);
    EXPECT_EQ(Bases(g), c.bases);
    for (size_t i = 0; i < c.signs.size(); i++) EXPECT_EQ(g->Floors()[i]->SignText(), c.signs[i]);
    // The floor ending a level (slot 2, 5, 8) leads up to the next floor's elevator.
    EXPECT_TRUE(g->Floors()[2]->HasElevatorUp());
    EXPECT_EQ(g->Floors()[2]->GetElevator()->FloorUpElevator(), g->Floors()[3]->GetElevator());
    EXPECT_FALSE(g->Floors()[1]->HasElevatorUp());
    const bool hasGround = GameObject::Find("Floor Under(Clone)") != nullptr;
    EXPECT_EQ(hasGround, c.level > 0);
  }
}

TEST_F(LevelGeneratorTest, FloorsAreFoundByNumberAndHeight) {
  MakeDataManager();
  LevelGenerator* g = Generator(4, {Template("BossFloor")});
  FrameLoop::RunFrames(1);
  struct Case {
    int number;
    int expectedIndex;  // -1: none
  };
  for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{4, -1}}) {
    SCOPED_TRACE(c.number);
    FloorHolder* f = g->GetFloor(c.number);
    EXPECT_EQ(f, c.expectedIndex < 0 ? nullptr : g->Floors()[static_cast<size_t>(c.expectedIndex)].get());
  }
  EXPECT_EQ(g->GetFloor(4.5f), g->Floors()[1].get());
  EXPECT_EQ(g->GetFloor(4.0f), nullptr);  // on a boundary no band holds it strictly
  EXPECT_EQ(g->GetFloor(17.0f), nullptr);
  // Floor 2 ends the level, so a hero below floor 3 goes for its elevator; above it the top floor.
  EXPECT_EQ(g->GetHighestFloorBeforeElevator(1), g->Floors()[2].get());
  EXPECT_EQ(g->GetHighestFloorBeforeElevator(5), g->Floors()[3].get());
}

// Three descriptions and ten floors: from the third on every floor takes the last description.
TEST_F(LevelGeneratorTest, FloorsPastTheTableTakeTheLastDescription) {
  MakeDataManager(CurrentScence::Menu);
  LevelGenerator* g = Generator(3, {Template("BossFloor")}, 40.0f);
  FrameLoop::RunFrames(1);
  ASSERT_EQ(g->Floors().size(), 10u);
  for (size_t i = 2; i < 10; i++) EXPECT_EQ(g->Floors()[i]->GetFloorInfo(), g->Floors()[2]->GetFloorInfo());
  // In the menu every sign shows the current level's floor: level 0, the ground floor.
  EXPECT_EQ(g->Floors()[5]->SignText(), "GROUND FLOOR");
}

// The debug build stacks floors of one slot's description, every one signed as the first floor.
TEST_F(LevelGeneratorTest, TheDebugBuildUsesOneSlotForEveryFloor) {
  MakeDataManager();
  LevelGenerator* g = Generator(6, {Template("BossFloor")});
  FrameLoop::RunFrames(1);
  ASSERT_EQ(g->Floors().size(), 4u);
  g->GenerateBuildingUntil(28.0f, 4);
  ASSERT_EQ(Bases(g), (std::vector<float>{0, 4, 8, 12, 16, 20, 24}));
  EXPECT_NE(g->Floors()[4]->GetFloorInfo(), g->Floors()[3]->GetFloorInfo());
  for (size_t i = 4; i < 7; i++) {
    EXPECT_EQ(g->Floors()[i]->GetFloorInfo(), g->Floors()[4]->GetFloorInfo()) << i;
    EXPECT_EQ(g->Floors()[i]->SignText(), "1 ST FLOOR") << i;
  }
  LogCapture log;
  g->GenerateBuildingUntil(40.0f, 6);
  EXPECT_EQ(log.Count(LogLevel::Error, "no floor description in slot 6"), 1);
  EXPECT_EQ(g->Floors().size(), 7u);
}

// A floor description keeps its music and colour look for the systems that will play them.
TEST_F(LevelGeneratorTest, AFloorDescriptionKeepsItsMusic) {
  auto* info = ScriptableObject::CreateInstance<FloorInfo>();
  JsonFields::FromJson(nlohmann::ordered_json::parse(R"({"musicClip": "MusicLoop", "musicTransitionduration": 2.5,
      "musicAlternativeTransitionduration": 0.5})"),
                       *info, "test");
  ASSERT_TRUE(info->MusicClip());
  EXPECT_FLOAT_EQ(info->MusicTransitionduration(), 2.5f);
  EXPECT_FLOAT_EQ(info->MusicAlternativeTransitionduration(), 0.5f);
  EXPECT_FALSE(info->MusicStingClip());
}

// A company that turned water coolers off gets none among its props; the running index still
// walks the shortened list.
TEST_F(LevelGeneratorTest, ACompanyWithoutWaterCoolersPlacesNone) {
  struct Case {
    bool custom;
    bool addWaterCoolers;
    int coolers;
  };
  for (const Case& c : {Case{false, false, 1}, Case{true, true, 1}, Case{true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.custom << c.addWaterCoolers);
    Engine::ResetForTests();
    if (c.custom) {
      CustomGameData company;
      company.addWaterCoolers = c.addWaterCoolers;
      GameObject::Create("Custom")->AddComponent<CustomGameManager>()->SetLoadedGame(company);
    }
    GameObject* cooler = GameObject::Create("Cooler");
    GameObject* tank = GameObject::Create("Tank");
    tank->transform()->SetParent(cooler->transform());
    tank->AddComponent<WaterCooler>();
    GameObject* plant = GameObject::Create("Plant");
    GameObject* go = GameObject::Create("Floor");
    go->SetActive(false);
    auto* floor = go->AddComponent<FloorHolder>();
    std::vector<Object*> points;
    for (float x : {-3.0f, 3.0f}) {
      GameObject* point = GameObject::Create("Point");
      point->transform()->SetPosition(Vector3(x, 0, 0));
      points.push_back(point->transform());
    }
    Author(*floor, "_leftEdgeDummies", points);
    go->SetActive(true);
    floor->SpawnProps(0, {Ref<GameObject>(cooler), Ref<GameObject>(plant)}, {}, {});
    EXPECT_EQ(go->GetComponentsInChildren<WaterCooler>(true).size(), static_cast<size_t>(c.coolers));
    EXPECT_EQ(go->transform()->childCount(), 2);
  }
}

// A custom floor that hides its ladders has them put away when it is built.
TEST_F(LevelGeneratorTest, ACustomFloorCanHideItsLadders) {
  for (const bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    Engine::ResetForTests();
    MakeDataManager(CurrentScence::Menu);
    GameObject* custom = GameObject::Create("Custom Floor");
    custom->SetActive(false);
    custom->AddComponent<FloorHolder>();
    Author(*custom->AddComponent<CustomGameFloor>(), "_hideLadders", hide);
    GameObject* ladder = GameObject::Create("Ladder");
    ladder->transform()->SetParent(custom->transform());
    ladder->AddComponent<Ladder>();
    custom->SetActive(true);
    GameObject* go = GameObject::Create("Building");
    go->SetActive(false);
    auto* g = go->AddComponent<LevelGenerator>();
    BuildingTestAccess::SetTable(g, {Ref<FloorInfo>(BuildingTestAccess::Info(false, {Ref<GameObject>(custom)}))}, 4.0f);
    go->SetActive(true);
    FrameLoop::RunFrames(1);
    ASSERT_EQ(g->Floors().size(), 1u);
    EXPECT_EQ(g->Floors()[0]->GetComponentsInChildren<Ladder>(false).size(), hide ? 0u : 1u);
  }
}

// A floor's delayed spawners are all done once each is switched off or has released its enemies.
TEST_F(LevelGeneratorTest, AFloorWaitsForItsDelayedSpawners) {
  GameObject* go = GameObject::Create("Floor");
  go->SetActive(false);
  auto* floor = go->AddComponent<FloorHolder>();
  DelayedSpawnEnemies* spawners[2] = {};
  for (auto*& spawner : spawners) {
    GameObject* child = GameObject::Create("Spawner");
    child->transform()->SetParent(go->transform());
    spawner = child->AddComponent<DelayedSpawnEnemies>();
  }
  Author(*spawners[0], "_delay", 0.0f);
  Author(*spawners[0], "_enemyCount", 0);
  go->SetActive(true);
  EXPECT_FALSE(floor->HaveAllDelayedEnemiesSpawned());
  spawners[1]->SetEnabled(false);
  EXPECT_TRUE(floor->HaveAllDelayedEnemiesSpawned());
  EXPECT_TRUE(GameObject::Create("Empty")->AddComponent<FloorHolder>()->HaveAllDelayedEnemiesSpawned());
}

// The company sign names the company being played, and otherwise keeps its own text.
TEST_F(LevelGeneratorTest, TheCompanySignNamesTheCompanyBeingPlayed) {
  for (const bool custom : {true, false}) {
    SCOPED_TRACE(custom);
    Engine::ResetForTests();
    if (custom) {
      CustomGameData company;
      company.saveName = "Acme Paper";
      GameObject::Create("Custom")->AddComponent<CustomGameManager>()->SetLoadedGame(company);
    }
    GameObject* go = GameObject::Create("Sign");
    go->SetActive(false);
    auto* text = go->AddComponent<TextMesh>();
    text->SetText("OFFICE");
    BuildingTestAccess::SetCompanyNameText(go->AddComponent<CustomGameCompanySign>(), text);
    go->SetActive(true);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(text->text(), custom ? "Acme Paper" : "OFFICE");
  }
}

// A random description that may not repeat never takes the same of its two templates twice running.
TEST_F(LevelGeneratorTest, ARandomChoiceWithoutRepeatsAlternatesBetweenTwoTemplates) {
  MakeDataManager(CurrentScence::Menu);
  GameObject* go = GameObject::Create("Building");
  go->SetActive(false);
  auto* g = go->AddComponent<LevelGenerator>();
  FloorInfo* info = BuildingTestAccess::Info(false, {Template("BossFloor"), Template("LadderFloor")});
  BuildingTestAccess::SetSelection(info, true, true, false);
  BuildingTestAccess::SetTable(g, {Ref<FloorInfo>(info)}, 80.0f);
  go->SetActive(true);
  FrameLoop::RunFrames(1);
  ASSERT_EQ(g->Floors().size(), 20u);
  for (size_t i = 1; i < 20; i++)
    EXPECT_NE(g->Floors()[i]->gameObject()->name(), g->Floors()[i - 1]->gameObject()->name()) << i;
}

// The hero climbing to floor 5 grows the building to 20 units above that floor and drops the floors
// lying wholly more than 11 units below the hero; the one under the lowest kept floor stays, since
// its ceiling is that floor's ground. Growth never passes the top of the building.
TEST_F(LevelGeneratorTest, TheBuildingGrowsAboveAClimbingHeroAndIsTrimmedBelow) {
  MakeDataManager();
  GameObject::Create("Units")->AddComponent<UnitManager>();
  LevelGenerator* g = Generator(12, {Template("BossFloor")}, 36.0f);
  FrameLoop::RunFrames(1);
  GameObject* heroObject = GameObject::Create("Hero");
  heroObject->SetActive(false);
  auto* unit = heroObject->AddComponent<Unit>();
  JsonFields::FromJson(nlohmann::ordered_json::parse(R"({"_factionType": "Hero"})"), *unit, "test");
  heroObject->SetActive(true);
  FrameLoop::RunFrames(2);
  heroObject->transform()->SetPosition(Vector3(0, 21, 0));
  g->ConsiderAlteringLevel();
  FrameLoop::RunFrames(2);
  EXPECT_EQ(Bases(g), (std::vector<float>{8, 12, 16, 20, 24, 28, 32}));
  EXPECT_EQ(g->CurrentBuildingY(), 36.0f);
}

// A hero flung far above its level (a ragdoll thrown by a hit) trims the floors below it, but never
// the floor of the highest elevator reached, where a lost hero is brought back, nor the one under it
// whose ceiling is that floor's ground.
TEST_F(LevelGeneratorTest, TrimmingBelowAFlungHeroKeepsTheRespawnElevatorsFloor) {
  struct Case {
    const char* name;
    float respawnBase;  // the floor whose elevator is the highest reached; below 0 for none
    std::vector<float> bases;
  };
  const Case cases[] = {
      {"the respawn elevator on floor 3", 12, {8, 12, 16, 20, 24, 28, 32, 36}},
      {"no elevator reached yet", -1, {32, 36}},
      {"the respawn elevator above the line", 36, {32, 36}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetForTests();
    MakeDataManager(CurrentScence::Menu);
    LevelGenerator* g = Generator(12, {Template("PlainOffice")}, 40.0f);
    FrameLoop::RunFrames(1);
    ASSERT_EQ(Bases(g), (std::vector<float>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));
    Elevator::SetHighestElevator(nullptr);
    for (const Ref<FloorHolder>& f : g->Floors())
      if (f->BaseY() == c.respawnBase) Elevator::SetHighestElevator(f->GetElevator());
    ASSERT_EQ(Elevator::HighestElevator() != nullptr, c.respawnBase >= 0);
    g->RemoveFloorsBelow(45.0f - 11.0f);
    FrameLoop::RunFrames(1);
    EXPECT_EQ(Bases(g), c.bases);
  }
}

// Floor 0's ladder leads to floor 1, floor 1's to floor 2: the only way up goes through both.
TEST_F(LevelGeneratorTest, APathFromTheGroundFloorToFloorTwoClimbsTheLadders) {
  MakeDataManager();
  GameObject* go = GameObject::Create("Building");
  go->SetActive(false);
  auto* g = go->AddComponent<LevelGenerator>();
  go->AddComponent<PathGrid>();
  BuildingTestAccess::SetTable(g,
                               {Ref<FloorInfo>(BuildingTestAccess::Info(false, {Template("PlainOffice")})),
                                Ref<FloorInfo>(BuildingTestAccess::Info(false, {Template("DesksAndChairs")})),
                                Ref<FloorInfo>(BuildingTestAccess::Info(true, {Template("BossFloor")}))},
                               400.0f);
  GameObject* street = GameObject::Create("Street");
  street->SetLayer(LayerMasks::kGroundLayer);
  street->transform()->SetPosition(Vector3(0, -0.25f, 0.5f));
  street->transform()->SetLocalScale(Vector3(40, 0.5f, 4));
  street->AddComponent<BoxCollider>();
  go->SetActive(true);
  FrameLoop::RunFrames(2);
  PathGrid* grid = PathGrid::Instance();
  grid->Rescan();
  const std::vector<PathNode*> path = grid->FindPath(Vector3(0, 0.5f, 0), Vector3(0, 8.5f, 0));
  ASSERT_FALSE(path.empty());
  bool climbedFirst = false, climbedSecond = false;
  for (const PathNode* n : path) {
    if (n->position.y > 1 && n->position.y < 4) climbedFirst = climbedFirst || (n->ladder && n->position.x < 0);
    if (n->position.y > 5 && n->position.y < 8) climbedSecond = climbedSecond || (n->ladder && n->position.x > 0);
    // Between floors the path is only ever inside a ladder.
    EXPECT_TRUE(n->standing || n->ladder);
  }
  EXPECT_TRUE(climbedFirst);
  EXPECT_TRUE(climbedSecond);
  // The boss floor has no ladder: floor 3 is out of reach from below.
  EXPECT_TRUE(grid->FindPath(Vector3(0, 0.5f, 0), Vector3(0, 12.5f, 0)).empty());
}
}  // namespace
