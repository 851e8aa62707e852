// The hero's crowd moves on real fighters: who in the crowd reacts (range, facing side, floor,
// faction, bosses, an AI to steer) and how, and the moves' answers to a building without floors.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "building/Elevator.h"
#include "building/EnemyAI.h"
#include "building/EnemySpawner.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/DelayedTalking.h"
#include "combat/Health.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "support/DriverAccess.h"
#include "support/EnemySpawnerAccess.h"
#include "support/RigEventTest.h"

namespace {
class CrowdMovesTest : public RigEventTest {
 protected:
  void SetUp() override {
    RigEventTest::SetUp();
    Fresh(false);
  }
  // A new world for the next case of a table (the first comes from SetUp).
  void Fresh(bool reset = true) {
    if (reset) Reset(0.008f);
    Random::InitState(7);
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }

  // The hero at x = 0, facing +x.
  CharacterMovement* Hero() {
    CharacterMovement* hero = Fighter("Hero");
    if (hero) hero->ForceFacingDirection(1);
    return hero;
  }
  // Enemies with an AI at these x, the listed ones made bosses; settled on their feet.
  std::vector<Unit*> Enemies(const std::vector<float>& xs, const std::vector<int>& bosses = {}, bool withAI = true) {
    std::vector<Unit*> units;
    for (size_t i = 0; i < xs.size(); i++) {
      CharacterMovement* c = Spawn("Enemy", xs[i]);
      if (!c) return {};
      if (withAI) c->gameObject()->AddComponent<EnemyAI>();
      if (std::find(bosses.begin(), bosses.end(), static_cast<int>(i)) != bosses.end())
        JsonFields::FromJson({{"_isBoss", true}}, *c->GetUnit(), "test");
      units.push_back(c->GetUnit());
    }
    Frames(FramesFor(0.5f));
    return units;
  }
  static EnemyAI* AI(const Unit* u) { return u->GetComponent<EnemyAI>(); }
  static int CountNeutral(const std::vector<Unit*>& units) {
    return static_cast<int>(
        std::count_if(units.begin(), units.end(), [](const Unit* u) { return u->Faction() == FactionType::Neutral; }));
  }
  static int CountPaused(const std::vector<Unit*>& units) {
    return static_cast<int>(std::count_if(units.begin(), units.end(), [](const Unit* u) {
      return AI(u) && std::abs(AI(u)->PauseTime() - 0.4f) < 1e-4f;
    }));
  }
  // The characters of the scene that started out neutral: workers called in from an elevator.
  static int Workers() {
    const auto& all = UnitManager::Instance()->AllUnits();
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [](const Ref<Unit>& u) { return u && u->OriginalFaction() == FactionType::Neutral; }));
  }
  // A building of one floor holder with this number at the ground floor, optionally with an
  // elevator, and a spawner whose waves are the given template.
  static void Building(int floorNumber, bool elevator, const std::string& wave) {
    GameObject* floorObject = GameObject::Create("Floor holder");
    if (elevator) {
      GameObject* e = GameObject::Create("Elevator");
      e->transform()->SetParent(floorObject->transform());
      e->transform()->SetPosition(Vector3(6, 1.5f, 0));
      e->AddComponent<Elevator>();
    }
    FloorHolder* holder = floorObject->AddComponent<FloorHolder>();
    BuildingTestAccess::SetFloorNumber(holder, floorNumber);
    BuildingTestAccess::AddFloor(Generator(), holder);
    EnemySpawner* spawner = GameObject::Create("Spawner")->AddComponent<EnemySpawner>();
    GameObject* prefab = Resources::Load<GameObject>("Templates/Characters/" + wave);
    EnemySpawnerAccess::SetTemplates(spawner, prefab);
  }
  static LevelGenerator* Generator() {
    if (!LevelGenerator::HasInstance()) GameObject::Create("Level")->AddComponent<LevelGenerator>();
    return LevelGenerator::Instance();
  }
  static AnimationMessageData* Data(const std::string& name) {
    return Resources::Load<AnimationMessageData>("AnimationMessageData/" + name);
  }
};
}  // namespace

// Gossip reaches the hostile characters in front of the hero within its range: a third of them,
// rounded up and never a boss, turn neutral; the rest are confused and paused.
TEST_F(CrowdMovesTest, GossipTurnsAThirdOfTheCrowdInFrontNeutralAndConfusesTheRest) {
  struct Case {
    const char* name;
    std::vector<float> xs;
    std::vector<int> bosses;
    int neutral, paused;
  };
  const std::vector<Case> cases = {
      {"four with a boss", {1.0f, 1.6f, 2.2f, 2.8f}, {0}, 2, 4},
      {"two bosses only", {1.2f, 2.4f}, {0, 1}, 0, 0},
      {"one alone keeps its side", {1.5f}, {}, 0, 1},
      {"behind and out of reach", {-1.5f, 5.5f}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    CharacterMovement* hero = Hero();
    std::vector<Unit*> crowd = Enemies(c.xs, c.bosses);
    ASSERT_TRUE(hero && crowd.size() == c.xs.size());
    Rig(hero)->CauseGossip(Data("Gossip"));
    EXPECT_EQ(CountNeutral(crowd), c.neutral);
    EXPECT_EQ(CountPaused(crowd), c.paused);
    for (int b : c.bosses) EXPECT_EQ(crowd[static_cast<size_t>(b)]->Faction(), FactionType::Enemy);
    for (const Unit* u : crowd) {
      if (u->Faction() == FactionType::Neutral) {
        EXPECT_EQ(StateName(u->Movement()), "Gossiping");
      }
    }
  }
}

// Pointing scares only the hostile characters ahead on the hero's floor that have an AI, each for its own
// time, and each says its line a moment later; a scared enemy runs away from the hero.
TEST_F(CrowdMovesTest, PointingSendsTheEnemiesAheadOnTheFloorFleeingEachForItsOwnTime) {
  CharacterMovement* hero = Hero();
  GameObject* shelf = GameObject::Create("Upper floor");
  shelf->SetLayer(kGround);
  shelf->transform()->SetPosition(Vector3(6, 4.0f, 0));
  shelf->AddComponent<BoxCollider>()->SetSize(Vector3(3, 0.5f, 4));
  std::vector<Unit*> ahead = Enemies({2.0f, 3.5f});
  std::vector<Unit*> behind = Enemies({-2.5f});
  std::vector<Unit*> mindless = Enemies({4.5f}, {}, false);
  GameObject* upstairs =
      Instantiate(Resources::Load<GameObject>("Templates/Characters/Enemy"), Vector3(6, 4.3f, 0), Quaternion::identity);
  EnemyAI* upstairsAI = upstairs->GetComponent<EnemyAI>();
  CharacterMovement* worker = Spawn("Worker", 3.0f);
  ASSERT_TRUE(worker);
  EnemyAI* workerAI = worker->gameObject()->AddComponent<EnemyAI>();
  Frames(FramesFor(0.5f));
  ASSERT_TRUE(hero && upstairs);
  const Unit* upper = upstairs->GetComponent<Unit>();
  ASSERT_EQ(upper->Floor(), 1);

  AnimationMessageData* data = Data("Point");
  Rig(hero)->Point(data);
  for (const Unit* u : ahead) {
    ASSERT_TRUE(AI(u)->IsFleeing());
    EXPECT_GE(AI(u)->FleeTime(), data->time * 1.25f);
    EXPECT_LE(AI(u)->FleeTime(), data->time * 1.7f);
    EXPECT_TRUE(u->GetComponent<DelayedTalking>());
  }
  EXPECT_NE(AI(ahead[0])->FleeTime(), AI(ahead[1])->FleeTime());
  EXPECT_FALSE(AI(behind[0])->IsFleeing());
  EXPECT_FALSE(upstairsAI->IsFleeing());
  // A neutral colleague is nobody's enemy.
  EXPECT_FALSE(workerAI->IsFleeing());
  EXPECT_FALSE(mindless[0]->GetComponent<DelayedTalking>());

  const float startX = ahead[0]->Position().x;
  Frames(FramesFor(1.5f));
  EXPECT_GT(ahead[0]->Position().x, startX + 0.5f);
  // The line was said and its component removed itself.
  EXPECT_FALSE(ahead[0]->GetComponent<DelayedTalking>());
}

// Mob justice makes the farthest non-boss ahead the scapegoat: it turns neutral and flees for
// good, and every other enemy of its floor hunts it (a boss for a shorter while).
TEST_F(CrowdMovesTest, MobJusticeTurnsTheFloorOnTheFarthestNonBossAhead) {
  CharacterMovement* hero = Hero();
  std::vector<Unit*> crowd = Enemies({2.0f, 4.0f, 3.0f, -3.0f}, {2});
  ASSERT_TRUE(hero && crowd.size() == 4);
  AnimationMessageData* data = Data("MobJustice");
  Rig(hero)->CauseMobJustice(data);

  Unit* target = crowd[1];
  EXPECT_EQ(target->Faction(), FactionType::Neutral);
  EXPECT_TRUE(AI(target)->IsFleeing());
  EXPECT_EQ(AI(target)->FleeTime(), std::numeric_limits<float>::infinity());
  for (Unit* u : {crowd[0], crowd[2], crowd[3]}) {
    EXPECT_EQ(u->Faction(), FactionType::Enemy);
    EXPECT_EQ(AI(u)->TargetUnit(), target);
    const float hunt = u->IsBoss() ? data->time / 2.5f : data->time;
    EXPECT_NEAR(AI(u)->ThinkCounter(), 0.4f - hunt, 1e-4f);
  }
  EXPECT_EQ(CountPaused(crowd), 4);

  // With a boss farthest ahead the scapegoat is drawn at random, and is never a boss.
  Fresh();
  hero = Hero();
  crowd = Enemies({2.0f, 3.0f, 4.0f}, {2});
  Rig(hero)->CauseMobJustice(data);
  EXPECT_EQ(CountNeutral(crowd), 1);
  EXPECT_EQ(crowd[2]->Faction(), FactionType::Enemy);
}

// The neutral colleagues come out of the floor's elevator once per new highest floor, and every
// time while a boss is on the floor: 2 on odd floors up to 10, 1 on even ones, one more above 10.
TEST_F(CrowdMovesTest, MobJusticeCallsANeutralWaveOnANewFloorOrWhileABossIsThere) {
  struct Case {
    int floorNumber;
    bool boss;
    int workers;  // after two moves
  };
  for (const Case& c : std::vector<Case>{{1, false, 2}, {12, false, 2}, {11, false, 3}, {2, true, 2}}) {
    SCOPED_TRACE(c.floorNumber);
    Fresh();
    CharacterMovement* hero = Hero();
    if (c.boss) Enemies({3.0f}, {0});
    Building(c.floorNumber, true, "Worker");
    Frames(1);
    Rig(hero)->CauseMobJustice(Data("MobJustice"));
    Rig(hero)->CauseMobJustice(Data("MobJustice"));
    EXPECT_EQ(Rig(hero)->HighestMobJusticeFloor(), c.floorNumber);
    Frames(FramesFor(3.0f));
    EXPECT_EQ(Workers(), c.workers);
  }
}

// A yawn: of the grounded enemies in reach, the farthest and then a few at random sleep deeply
// (two seconds longer); the rest doze for the move's time and any hit interrupts them.
TEST_F(CrowdMovesTest, AYawnSendsTheFarthestAndAFewMoreIntoDeepSleep) {
  struct Case {
    int enemies, deep, dozing;
  };
  for (const Case& c : std::vector<Case>{{6, 3, 3}, {5, 2, 3}}) {
    SCOPED_TRACE(c.enemies);
    Fresh();
    CharacterMovement* hero = Hero();
    std::vector<float> xs;
    for (int i = 0; i < c.enemies; i++) xs.push_back(1.0f + 0.7f * static_cast<float>(i));
    std::vector<Unit*> crowd = Enemies(xs);
    ASSERT_TRUE(hero && static_cast<int>(crowd.size()) == c.enemies);
    // The authored yawn, with the reach of the whole row.
    AnimationMessageData* data = Data("Yawn");
    const float range = data->range;
    data->range = 12.0f;
    Rig(hero)->CauseSleepiness(data);
    data->range = range;
    int deep = 0, dozing = 0;
    for (const Unit* u : crowd) {
      const float stun = DriverAccess::StunTime(u->Movement());
      if (std::abs(stun - (data->time + 2.0f)) < 1e-4f) deep++;
      if (std::abs(stun - data->time) < 1e-4f) {
        dozing++;
        EXPECT_FLOAT_EQ(u->GetHealth()->VulnerableTime(), data->time);
      }
    }
    EXPECT_EQ(deep, c.deep);
    EXPECT_EQ(dozing, c.dozing);
    EXPECT_NEAR(DriverAccess::StunTime(crowd.back()->Movement()), data->time + 2.0f, 1e-4f);
  }
}

// Firing: the nearest enemy ahead at once, then the rest of the count at random among the others
// ahead, 0.11 s apart; nobody behind.
TEST_F(CrowdMovesTest, FiringHitsTheNearestAheadAtOnceAndTheRestOfTheCountInTurn) {
  CharacterMovement* hero = Hero();
  std::vector<Unit*> ahead = Enemies({1.5f, 2.5f, 3.5f, 4.5f, 5.5f});
  std::vector<Unit*> behind = Enemies({-2.0f});
  ASSERT_TRUE(hero && ahead.size() == 5 && behind.size() == 1);
  const auto fired = [&ahead] {
    return static_cast<int>(std::count_if(ahead.begin(), ahead.end(), [](const Unit* u) {
      return u->GetHealth()->CurrentHealth() < u->GetHealth()->maxHealth;
    }));
  };
  AnimationMessageData* data = Data("FireEmployee");
  ASSERT_EQ(data->count, 3);
  Rig(hero)->FireEmployee(data);
  EXPECT_EQ(fired(), 1);
  EXPECT_LT(ahead[0]->GetHealth()->CurrentHealth(), ahead[0]->GetHealth()->maxHealth);
  Frames(FramesFor(0.05f));
  EXPECT_EQ(fired(), 1);
  Frames(FramesFor(0.3f));
  EXPECT_EQ(fired(), 3);
  Frames(FramesFor(0.5f));
  EXPECT_EQ(fired(), 3);
  EXPECT_EQ(behind[0]->GetHealth()->CurrentHealth(), behind[0]->GetHealth()->maxHealth);
}

// A building whose generator has no floor for the character: mob justice skips its wave (said
// once) and still turns the floor on a scapegoat; calling enemies releases none (said once).
TEST_F(CrowdMovesTest, WithoutAFloorTheWaveIsSkippedAndSaidOnce) {
  CharacterMovement* hero = Hero();
  std::vector<Unit*> crowd = Enemies({2.0f, 3.0f});
  Generator();
  EnemySpawnerAccess::SetTemplates(GameObject::Create("Spawner")->AddComponent<EnemySpawner>(),
                                   Resources::Load<GameObject>("Templates/Characters/Enemy"));
  AnimationMessageData spawn;
  spawn.count = 3;
  LogCapture log;
  Rig(hero)->CauseMobJustice(Data("MobJustice"));
  Rig(hero)->CauseMobJustice(Data("MobJustice"));
  Rig(hero)->SpawnEnemies(&spawn);
  Rig(hero)->SpawnEnemies(&spawn);
  Frames(FramesFor(2.5f));
  EXPECT_EQ(log.Count(LogLevel::Warning, "CauseMobJustice: no floor holder"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "SpawnEnemies: no floor"), 1);
  EXPECT_EQ(CountNeutral(crowd), 1);
  EXPECT_EQ(UnitManager::Instance()->AllEnemies().size(), 2u);
}

// With a floor and its elevator, the summoned enemies walk out of it, as many as the data says.
TEST_F(CrowdMovesTest, SummonedEnemiesComeOutOfTheFloorsElevator) {
  CharacterMovement* hero = Hero();
  ASSERT_TRUE(hero);
  Building(0, true, "Enemy");
  Frames(1);
  AnimationMessageData spawn;
  spawn.count = 3;
  Rig(hero)->SpawnEnemies(&spawn);
  Frames(FramesFor(0.9f));
  EXPECT_EQ(UnitManager::Instance()->AllEnemies().size(), 0u);
  Frames(FramesFor(1.6f));
  EXPECT_EQ(UnitManager::Instance()->AllEnemies().size(), 3u);
}
