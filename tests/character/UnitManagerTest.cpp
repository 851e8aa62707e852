// Factions and the unit manager's lists and queries on a small scene of bodiless units.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "progression/Experience.h"
#include "support/ExperienceAccess.h"

namespace {
using F = FactionType;

struct Hostility {
  F looker, other;
  bool hostile;
};
class HostilityTest : public ::testing::TestWithParam<Hostility> {};

TEST_P(HostilityTest, Rule) {
  EXPECT_EQ(UnitManager::IsEnemy(GetParam().looker, GetParam().other), GetParam().hostile);
}
INSTANTIATE_TEST_SUITE_P(Table, HostilityTest,
                         ::testing::Values(Hostility{F::Enemy, F::Enemy, false}, Hostility{F::Enemy, F::Hero, true},
                                           Hostility{F::Enemy, F::Neutral, true}, Hostility{F::Enemy, F::None, true},
                                           Hostility{F::Hero, F::Enemy, true}, Hostility{F::Hero, F::None, true},
                                           Hostility{F::Hero, F::Neutral, false}, Hostility{F::Hero, F::Hero, false},
                                           Hostility{F::Neutral, F::Enemy, true}, Hostility{F::Neutral, F::None, true},
                                           Hostility{F::Neutral, F::Hero, false}, Hostility{F::None, F::Enemy, false},
                                           Hostility{F::None, F::Hero, false}, Hostility{F::None, F::Neutral, false}));

class UnitManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetWorld();
    Time::UseFrameClock(true);
    units = GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  void TearDown() override {
    FrameLoop::ResetWorld();
    PlayerPrefs::DeleteKey("currentHp");  // a hero's hit points go to the saved run
  }

  // A unit of `faction` at (x, y) with 1 hit point; floors are 4 m tall.
  Unit* Add(F faction, float x, float y = 1.0f) {
    GameObject* g = GameObject::Create("Unit");
    g->SetActive(false);
    g->transform()->SetPosition(Vector3(x, y, 0));
    Unit* u = g->AddComponent<Unit>();
    u->AssignNewFaction(faction, 0.0f);
    g->AddComponent<Health>();
    g->AddComponent<CharacterMovement>();
    g->SetActive(true);
    Frames(1);
    return u;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  static void Kill(Unit* u) {
    Damage d(nullptr, 100, DamageType::Melee);
    u->GetHealth()->TakeDamage(d);
  }

  UnitManager* units = nullptr;
};

TEST_F(UnitManagerTest, NoHeroMeansNoneAndNoCrash) {
  EXPECT_EQ(units->GetHero(), nullptr);
  EXPECT_EQ(units->GetHero(0), nullptr);
  EXPECT_EQ(units->GetOtherHero(0), nullptr);
  EXPECT_EQ(units->GetHighestHero(), nullptr);
  EXPECT_EQ(units->GetHeroCenter(), Vector3::zero);
  EXPECT_EQ(units->GetMoveIndex(0), std::nullopt);
  EXPECT_EQ(units->GetCurrentlyPerformingMoveOrMoveIndex(0), std::nullopt);
}

// After a death the hero may stay registered: once it has been dead a while no centre counts, so
// the per-frame callers skip their step instead of turning toward the origin.
TEST_F(UnitManagerTest, ADeadHeroLeavesNoCentre) {
  Unit* hero = Add(F::Hero, 6, 5);
  ASSERT_TRUE(units->FindHeroCenter().has_value());
  Kill(hero);
  Frames(90);
  EXPECT_EQ(units->FindHeroCenter(), std::nullopt);
  EXPECT_EQ(units->GetHeroCenter(), Vector3::zero);
}

TEST_F(UnitManagerTest, MoveQueriesAskTheChosenHeroElseTheFirst) {
  Unit* hero = Add(F::Hero, 0);
  hero->Movement()->SetMoveListIndexTo(2);
  EXPECT_EQ(units->GetMoveIndex(1), 2) << "no hero of player 1: the first hero answers";
  EXPECT_EQ(units->GetCurrentlyPerformingMoveOrMoveIndex(1), 2) << "no move in progress: the next move";
}

TEST_F(UnitManagerTest, QueriesOnASmallFloor) {
  Unit* hero = Add(F::Hero, 0);
  Unit* near = Add(F::Enemy, 2);
  Unit* behind = Add(F::Enemy, -3);
  Unit* edge = Add(F::Enemy, 5);
  Unit* upstairs = Add(F::Enemy, 1, 5);
  Unit* worker = Add(F::Neutral, 1);
  Unit* gone = Add(F::Enemy, 0.5f);
  Unit* dead = Add(F::Enemy, 4);
  Object::DestroyImmediate(gone->gameObject());
  Frames(1);
  Kill(dead);
  EXPECT_EQ(units->NoOfEnemies(), 4);

  EXPECT_EQ(units->GetHero(), hero);
  EXPECT_EQ(units->FindNearestEnemyUnit(hero, 1, 0), near);
  EXPECT_EQ(units->FindNearestEnemyUnit(hero, -1, 0), behind);
  EXPECT_EQ(units->FindNearestEnemyUnit(hero, 0, 1), upstairs);
  EXPECT_EQ(units->FindNearestEnemyUnit(hero, 0, 2.0f, 1.0f), nullptr);  // direction 0 finds nothing
  EXPECT_EQ(units->GetAllEnemiesOnFloor(hero, false), (std::vector<Unit*>{near, behind, edge}));
  EXPECT_EQ(units->GetNearbyEnemiesOnFloor(hero, 3, false), (std::vector<Unit*>{near, behind}));  // 3 stays
  EXPECT_EQ(units->GetNearbyEnemy(hero, 2, false), nullptr);  // exactly 2 away is not below 2
  EXPECT_EQ(units->GetFurthestEnemyOnFloor(hero, 1), edge);
  EXPECT_EQ(units->GetClosestEnemyOnFloor(hero, 1), near);
  EXPECT_EQ(units->GetClosestEnemyOnFloor(hero, 0), nullptr);
  EXPECT_EQ(units->NumberOfEnemiesOnFloor(0, 2, F::Hero), 4);
  EXPECT_EQ(units->NumberOfEnemiesOnFloor(0, 0, F::Hero), 0);
  EXPECT_EQ(units->NumberOfOthersOnFloor(0, 1, F::Enemy), 2);  // the hero and the worker
  // An enemy sees the hero and the worker; a worker sees the enemies.
  EXPECT_EQ(units->GetAllEnemiesOnFloor(near, false), (std::vector<Unit*>{hero, worker}));
  EXPECT_EQ(units->GetAllEnemiesOnFloor(0, F::None, true), std::vector<Unit*>{});
}

TEST_F(UnitManagerTest, ATemporarilyNeutralEnemyStillCountsAndLeavesWhenRemoved) {
  Unit* enemy = Add(F::Enemy, 1);
  enemy->AssignNewFaction(F::Neutral, 0.5f);
  EXPECT_EQ(units->NoOfEnemies(), 1);
  Frames(31);
  EXPECT_EQ(enemy->Faction(), F::Enemy);
  enemy->AssignNewFaction(F::Neutral, 10.0f);
  Kill(enemy);  // killed while neutral: the floor can still count as cleared
  EXPECT_EQ(units->NoOfEnemies(), 0);
  EXPECT_TRUE(units->AllUnits().empty());
}

TEST_F(UnitManagerTest, RegisteringTwiceListsOnce) {
  Unit* hero = Add(F::Hero, 0);
  units->RegisterUnit(hero);
  EXPECT_EQ(units->AllHeroes().size(), 1u);
  EXPECT_EQ(units->AllUnits().size(), 1u);
}

TEST_F(UnitManagerTest, TheHighestHeroStaysAtEqualHeight) {
  Unit* a = Add(F::Hero, 0);
  Unit* b = Add(F::Hero, 3);
  EXPECT_EQ(units->GetHighestHero(), a);
  b->transform()->SetPosition(Vector3(3, 2, 0));
  EXPECT_EQ(units->GetHighestHero(), b);
  a->transform()->SetPosition(Vector3(0, 2, 0));
  EXPECT_EQ(units->GetHighestHero(), b);
}
// Skipping three enemies heals a hero 2 short of its maximum by 2 in all, and gives their
// experience; coming back down takes both back.
TEST_F(UnitManagerTest, SkippedEnemiesCreditAndUndo) {
  auto* xp = GameObject::Create("Experience")->AddComponent<Experience>();
  ExperienceAccess::SetMax(xp, 100);
  Unit* hero = Add(F::Hero, 0);
  hero->GetHealth()->maxHealth = 5;
  hero->GetHealth()->SetCurrentHealth(3);
  Add(F::Enemy, 2);
  Add(F::Enemy, 3);
  Add(F::Enemy, 4);
  units->TriggerSkippedEnemies(hero, 0, 2);
  EXPECT_EQ(hero->GetHealth()->CurrentHealth(), 5);
  EXPECT_EQ(xp->XPPoints(), 30);
  units->TriggerSkippedEnemies(hero, 0, 2);  // already recorded: nothing more
  EXPECT_EQ(xp->XPPoints(), 30);
  units->CheckForAlreadySkippedEnemiesOnOldFloor(hero, 0);
  EXPECT_EQ(hero->GetHealth()->CurrentHealth(), 3);
  EXPECT_EQ(xp->XPPoints(), 0);
}
}  // namespace
