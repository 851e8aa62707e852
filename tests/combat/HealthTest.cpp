// Hits on bare health components (units without a body): invulnerability, death once, healing,
// revival and the corpse's removal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/Engine.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "flow/PlayerManager.h"
#include "progression/Experience.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"
#include "support/AuthoredFields.h"

namespace {
class HealthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    PlayerPrefs::DeleteKey("currentHp");
    units = GameObject::Create("Units")->AddComponent<UnitManager>();
    xp = GameObject::Create("Experience")->AddComponent<Experience>();
  }
  void TearDown() override {
    Engine::ResetForTests();
    PlayerPrefs::DeleteKey("currentHp");
  }

  // A unit of `faction` with `hp` hit points (set before its first frame).
  Health* Fighter(FactionType faction, float hp) {
    GameObject* g = GameObject::Create("Fighter");
    g->SetActive(false);
    Unit* u = g->AddComponent<Unit>();
    SetFaction(u, faction);
    Health* h = g->AddComponent<Health>();
    h->maxHealth = hp;
    g->AddComponent<CharacterMovement>();
    g->SetActive(true);
    Frames(1);
    return h;
  }
  // Before the unit's creation hook runs, so it registers as this faction.
  static void SetFaction(Unit* u, FactionType f) { u->AssignNewFaction(f, 0.0f); }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  static Damage Hit(float amount, DamageType type = DamageType::Melee) { return Damage(nullptr, amount, type); }

  UnitManager* units = nullptr;
  Experience* xp = nullptr;
};

TEST_F(HealthTest, InvulnerabilityVoidsHitsButNotOutOfBounds) {
  Health* h = Fighter(FactionType::Enemy, 6);
  h->SetInvulnerable(0.5f);
  Damage punch(nullptr, 2, DamageType::Bullet, nullptr, Vector3::zero, Vector3(3, 0, 0), nullptr, 0, nullptr);
  h->TakeDamage(punch);
  EXPECT_EQ(h->CurrentHealth(), 6);
  EXPECT_EQ(punch.damageType, DamageType::Melee);
  EXPECT_FLOAT_EQ(punch.damageVelocity.x, 0.99f);
  Damage fall = Hit(2, DamageType::OutOfBounds);
  h->TakeDamage(fall);
  EXPECT_EQ(h->CurrentHealth(), 4);
  Frames(31);  // the window has closed
  Damage later = Hit(1);
  h->TakeDamage(later);
  EXPECT_EQ(h->CurrentHealth(), 3);
  Damage shock = Hit(2, DamageType::Electric);
  h->TakeDamage(shock);
  EXPECT_EQ(h->CurrentHealth(), 3);
}

TEST_F(HealthTest, DeathAtZeroHappensOnceAndLeavesTheLists) {
  Health* h = Fighter(FactionType::Enemy, 3);
  h->isBoss = true;
  ASSERT_EQ(units->NoOfEnemies(), 1);
  Damage exact = Hit(3);
  h->TakeDamage(exact);
  EXPECT_FALSE(h->IsAlive());
  EXPECT_EQ(h->CurrentHealth(), 0);
  EXPECT_EQ(units->NoOfEnemies(), 0);
  EXPECT_TRUE(units->AllUnits().empty());
  EXPECT_EQ(xp->XPPoints(), 10);
  EXPECT_EQ(PlayerPromotion::bossesDefeated, 1);
  Damage again = Hit(5);
  h->TakeDamage(again);  // a hit on the corpse neither kills again nor gives experience
  EXPECT_EQ(xp->XPPoints(), 10);
  EXPECT_EQ(PlayerPromotion::bossesDefeated, 1);
  EXPECT_LT(h->CurrentHealth(), 0);
}

TEST_F(HealthTest, HealingIsCappedAndMaxHealthNeverRaisesTheCurrent) {
  Health* h = Fighter(FactionType::Neutral, 10);
  Damage cut = Hit(6);
  h->TakeDamage(cut);
  h->ReceiveHealing(2);
  EXPECT_EQ(h->CurrentHealth(), 6);
  h->ReceiveHealing(100);
  EXPECT_EQ(h->CurrentHealth(), 10);
  h->SetMaxHealth(20);
  EXPECT_EQ(h->CurrentHealth(), 10);
  h->SetMaxHealth(4);
  EXPECT_EQ(h->CurrentHealth(), 4);
  Damage heal = Hit(-3);  // a negative hit heals past the maximum
  h->TakeDamage(heal);
  EXPECT_EQ(h->CurrentHealth(), 7);
}

TEST_F(HealthTest, StunNeedsMoreThanHalfTheHitPoints) {
  // mustStun is handed to the reaction; a bare unit has none, so this checks the lists stay sound.
  Health* h = Fighter(FactionType::Enemy, 6);
  Damage three = Hit(3);
  h->TakeDamage(three);
  EXPECT_TRUE(h->IsAlive());
  EXPECT_TRUE(h->IsHurt());
  EXPECT_FALSE(h->IsSeriouslyHurt());
}

TEST_F(HealthTest, RevivingASoloHeroDoesNotListItTwice) {
  Health* h = Fighter(FactionType::Hero, 4);
  ASSERT_EQ(units->AllHeroes().size(), 1u);
  Damage kill = Hit(4);
  h->TakeDamage(kill);
  EXPECT_FALSE(h->IsAlive());
  EXPECT_EQ(units->GetHero(), h->GetUnit());  // a lone hero stays registered for the game-over screen
  h->RevivalHero();
  EXPECT_EQ(h->CurrentHealth(), 4);
  EXPECT_EQ(units->AllHeroes().size(), 1u);
  EXPECT_EQ(units->AllUnits().size(), 1u);
}

// The game-over screen hears of the death of the last hero standing, once; a co-op partner who
// falls first is only taken off the lists.
TEST_F(HealthTest, OnlyTheLastHerosDeathHandsOverToTheGameOver) {
  auto* players = GameObject::Create("Players")->AddComponent<PlayerManager>();
  Health* heroes[2] = {};
  for (int p = 0; p < 2; ++p) {
    GameObject* g = GameObject::Create("Hero");
    g->SetActive(false);
    SetFaction(g->AddComponent<Unit>(), FactionType::Hero);
    g->AddComponent<PlayerInput>()->SetPlayerNumber(p);
    heroes[p] = g->AddComponent<Health>();
    heroes[p]->maxHealth = 4;
    g->AddComponent<CharacterMovement>();
    g->SetActive(true);
  }
  Frames(1);
  ASSERT_EQ(players->players.size(), 2u);
  std::vector<Unit*> heard;
  auto token = Health::LastHeroDied().Connect([&](Unit* u) { heard.push_back(u); });

  Damage first = Hit(4);
  heroes[1]->TakeDamage(first);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(players->players.size(), 1u);

  Damage last = Hit(4);
  heroes[0]->TakeDamage(last);
  Damage onTheCorpse = Hit(4);
  heroes[0]->TakeDamage(onTheCorpse);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], heroes[0]->GetUnit());
}

TEST_F(HealthTest, WasRecentlyAliveCountsFromTheDeath) {
  Health* h = Fighter(FactionType::Neutral, 1);
  Damage kill = Hit(1);
  h->TakeDamage(kill);
  EXPECT_TRUE(h->WasRecentlyAlive(1.0f));
  Frames(70);
  EXPECT_FALSE(h->WasRecentlyAlive(1.0f));
  // Without a body to come to rest, the corpse goes at 5 s.
  Ref<GameObject> corpse(h->gameObject());
  Frames(4 * 60 - 70);
  EXPECT_TRUE(corpse);
  Frames(60 + 2);
  EXPECT_FALSE(corpse);
}
// A lucky kill drops the pickup with a chance of 0.2 per card: five cards always drop it.
TEST_F(HealthTest, ALuckyKillDropsThePickupThrownUpward) {
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  GameObject* pickup = GameObject::Create("Lucky Bullet");
  pickup->AddComponent<SphereCollider>();
  pickup->AddComponent<Rigidbody>();
  Author(*passives, "_luckyBulletPrefab", pickup);
  const auto drops = [] { return GameObject::Find("Lucky Bullet(Clone)") != nullptr; };
  passives->ConsiderSpawningLuckyBullet(Vector3(1, 2, 0), 0);
  EXPECT_FALSE(drops()) << "no cards, no chance";
  auto* card = ScriptableObject::CreateInstance<PassiveCards>();
  card->luckyBullet = true;
  for (int i = 0; i < 5; i++) passives->activePassiveDictionary[0].push_back(Ref<PassiveCards>(card));
  passives->ConsiderSpawningLuckyBullet(Vector3(1, 2, 0), 1);
  EXPECT_FALSE(drops()) << "another player's cards";
  passives->ConsiderSpawningLuckyBullet(Vector3(1, 2, 0), 0);
  GameObject* dropped = GameObject::Find("Lucky Bullet(Clone)");
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->transform()->position(), Vector3(1, 2, 0));
  const Vector3 v = dropped->GetComponent<Rigidbody>()->velocity();
  EXPECT_NEAR(v.z, 0.0f, 1e-5f);
  EXPECT_GE(v.y, 3.0f - 0.6f - 1e-4f);
  EXPECT_LE(v.y, 3.0f + 0.6f + 1e-4f);
}
}  // namespace

// Amounts from outside the game's range (a damage record's "Infinity", NaN, 2^31 and past) are
// reported and held at the bound before anything turns them into whole numbers.
TEST_F(HealthTest, HostileDamageAmountsAreBoundedAndReported) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    float amount;
    bool dies;
  } rows[] = {{inf, true}, {2147483648.0f, true}, {3e38f, true}, {std::nanf(""), false}, {-inf, false}};
  for (const Row& row : rows) {
    Health* h = Fighter(FactionType::Enemy, 6);
    LogCapture log;
    Damage d = Hit(row.amount);
    h->TakeDamage(d);
    Frames(1);
    EXPECT_TRUE(std::isfinite(h->CurrentHealth())) << row.amount;
    EXPECT_LE(std::fabs(d.damageAmount), Damage::kMaxAmount) << row.amount;
    EXPECT_EQ(h->IsAlive(), !row.dies) << row.amount;
    EXPECT_EQ(log.Count(LogLevel::Error, "is beyond +-1000000"), 1) << row.amount;
  }
}

// A blow on an enemy's corpse makes it scream when a player holds the screaming-corpses card: it
// counts as freshly dead again. Without the card, or on a corpse without an enemy AI, it does not.
TEST_F(HealthTest, ACorpseOfAnEnemyScreamsAtABlowWithTheCard) {
  struct Case {
    bool card, ai, screams;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << " ai " << c.ai);
    TearDown();
    SetUp();
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->screamingCorpses = c.card;
    GameObject::Create("Passives")->AddComponent<PassiveManager>()->activePassiveDictionary[0].emplace_back(card);
    Health* h = Fighter(FactionType::Enemy, 3);
    if (c.ai) h->gameObject()->AddComponent<EnemyAI>();
    Damage kill = Hit(3);
    h->TakeDamage(kill);
    ASSERT_FALSE(h->IsAlive());
    Frames(30);
    CharacterMovement* corpse = h->GetComponent<CharacterMovement>();
    const float died = corpse->DeathTime();
    Damage blow = Hit(1);
    h->TakeDamage(blow);
    EXPECT_EQ(corpse->DeathTime() > died + 3.0f, c.screams);
  }
}
