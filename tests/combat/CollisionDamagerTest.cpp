// Hit volumes: what the sweep and the contact hit, what they leave alone, and when a damager
// disarms itself.
#include <vector>

#include "combat/DamagerFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {
// A breakable thing that counts the hits it takes.
class CountingProp : public Behaviour, public IDamageableProp {
  CO_OBJECT(CountingProp, Behaviour)
 public:
  int hits = 0;
  void TakeDamage(Damage&) override { hits++; }
};
CO_REGISTER(CountingProp, Behaviour) {}
}  // namespace

// At 60 m/s the fist moves 1.2 m in one 50 Hz step: from in front of a thin body to behind it. The
// overlap at the fist's pose never meets the body; the sweep along its path does.
TEST_F(DamagerTest, AFastFistPassingThroughABodyWithinOneStepStillHitsIt) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 0, 0), Vector3(0.1f, 1, 1));
  CollisionDamager* fist = Fist(hero, Vector3(0.4f, 0, 0));
  DamageData* kind = Kind();
  Arm(hero, fist, kind);
  Step(fist, Vector3(60, 0, 0));
  const Vector3 passed = fist->transform()->position();
  ASSERT_GT(passed.x, 1.5f);
  EXPECT_TRUE(Physics::OverlapSphere(passed, kind->range, 1 << kEnemy).empty());
  EXPECT_EQ(Lost(enemy), 0);
  Step(fist, Vector3(60, 0, 0));
  EXPECT_EQ(Lost(enemy), kind->GetDamage(0, 0));
  // A sweep hit counts toward the combo like a contact hit.
  EXPECT_EQ(Combo(), 1);
}

TEST_F(DamagerTest, ADisarmedFistHitsNothing) {
  enum class How { NeverArmed, Disabled, RanOut };
  for (How how : {How::NeverArmed, How::Disabled, How::RanOut}) {
    SCOPED_TRACE(static_cast<int>(how));
    SetUp();  // a fresh world for each case
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 0, 0));
    CollisionDamager* fist = Fist(hero, Vector3(0.5f, 0, 0));
    if (how != How::NeverArmed) Arm(hero, fist, Kind());
    if (how == How::Disabled) fist->Disable();
    if (how == How::RanOut) Step(fist, Vector3::zero, 16);
    EXPECT_FALSE(fist->IsArmed());
    Step(fist, Vector3(6, 0, 0), 10);  // sweeps in reach and then touches the body
    EXPECT_EQ(Lost(enemy), 0);
  }
}

// A hit needs another faction than the attacker's, whichever way it is found and whatever layer
// the victim's body is on.
TEST_F(DamagerTest, OnlyAnotherFactionIsHit) {
  struct Case {
    FactionType attacker, victim;
    int victimLayer;
    bool hit;
  } cases[] = {
      {FactionType::Hero, FactionType::Enemy, kEnemy, true},   {FactionType::Hero, FactionType::Neutral, kEnemy, true},
      {FactionType::Hero, FactionType::Hero, kEnemy, false},  // an ally whose body kept its old layer
      {FactionType::Hero, FactionType::Hero, kPlayer, false},  {FactionType::Enemy, FactionType::Hero, kPlayer, true},
      {FactionType::Enemy, FactionType::Enemy, kEnemy, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.attacker) * 10 + static_cast<int>(c.victim));
    SetUp();  // a fresh world for each case
    Fighter attacker = Character("Attacker", c.attacker, Vector3(0, 2, 0));
    Fighter victim = Character("Victim", c.victim, Vector3(1, 0, 0), Vector3(0.3f, 1, 0.3f), -1, c.victimLayer);
    CollisionDamager* fist = Fist(attacker, Vector3(0.5f, 0, 0));
    DamageData* kind = Kind(c.attacker == FactionType::Hero);
    Arm(attacker, fist, kind);
    Step(fist, Vector3(6, 0, 0), 10);
    EXPECT_EQ(Lost(victim), c.hit ? kind->GetDamage(0, 0) : 0.0f);
  }
}

// The fist keeps pressing on the body, so every step's sweep finds it: one hit per arming.
TEST_F(DamagerTest, EachVictimIsHitOncePerArming) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 0, 0));
  CollisionDamager* fist = Fist(hero, Vector3(0.5f, 0, 0));
  DamageData* kind = Kind();
  Arm(hero, fist, kind);
  Step(fist, Vector3(6, 0, 0), 12);
  EXPECT_TRUE(fist->HasAlreadyHit(enemy.health));
  EXPECT_EQ(Lost(enemy), kind->GetDamage(0, 0));
  fist->Enable(0.3f);
  EXPECT_FALSE(fist->HasAlreadyHit(enemy.health));
  Step(fist, Vector3(6, 0, 0), 3);
  EXPECT_EQ(Lost(enemy), 2 * kind->GetDamage(0, 0));
}

// The victim's centre is behind the attacker, the point the fist comes down on in front of it: the
// sweep drops the hit, a contact lands it only for kinds that always damage on contact.
TEST_F(DamagerTest, AVictimBehindIsHitOnlyOnContactByKindsThatAlwaysDamageOnContact) {
  for (bool always : {false, true}) {
    SCOPED_TRACE(always);
    SetUp();  // a fresh world for each case
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(-0.3f, 0, 0), Vector3(1.4f, 0.3f, 0.3f));
    CollisionDamager* fist = Fist(hero, Vector3(0.2f, 0.6f, 0));
    DamageData* kind = Kind();
    kind->alwaysDamageOnContact = always;
    Arm(hero, fist, kind);
    Step(fist, Vector3(0, -6, 0), 3);  // in the sweep's reach, not yet touching
    EXPECT_EQ(Lost(enemy), 0);
    Step(fist, Vector3(0, -6, 0), 5);
    EXPECT_EQ(Lost(enemy), always ? kind->GetDamage(0, 0) : 0.0f);
    EXPECT_EQ(Combo(), always ? 1 : 0);
  }
}

// Two fists that yield to counters meet: both disarm and neither fighter is hurt, whichever
// sweeps first. Fists that do not yield hit each other's owner through the fist.
TEST_F(DamagerTest, TwoCounterFistsMeetingBothDisarmWithoutDamage) {
  for (bool counter : {true, false}) {
    SCOPED_TRACE(counter);
    SetUp();  // a fresh world for each case
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 0, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(2, 0, 0), Vector3(0.3f, 1, 0.3f), -1);
    CollisionDamager* heroFist = Fist(hero, Vector3(0.7f, 0, 0), "HeroFist");
    CollisionDamager* enemyFist = Fist(enemy, Vector3(1.3f, 0, 0), "EnemyFist");
    DamageData* heroKind = Kind(true);
    DamageData* enemyKind = Kind(false);
    heroKind->canBeOverridenByCounterDamage = enemyKind->canBeOverridenByCounterDamage = counter;
    Arm(hero, heroFist, heroKind);
    Arm(enemy, enemyFist, enemyKind);
    for (int i = 0; i < 6; i++) {
      heroFist->GetRigidbody()->SetVelocity(Vector3(6, 0, 0));
      enemyFist->GetRigidbody()->SetVelocity(Vector3(-6, 0, 0));
      FrameLoop::RunFrame(Time::fixedDeltaTime());
    }
    EXPECT_EQ(heroFist->IsArmed(), !counter);
    EXPECT_EQ(enemyFist->IsArmed(), !counter);
    EXPECT_EQ(Lost(hero), counter ? 0.0f : enemyKind->GetDamage(0, 0));
    EXPECT_EQ(Lost(enemy), counter ? 0.0f : heroKind->GetDamage(0, 0));
  }
}

// A kind that ends when travelling the wrong way keeps its damager armed until the fist has once
// moved fast along the kind's push, and then disarms it when it slows or turns.
TEST_F(DamagerTest, AWrongWayKindDisarmsOnceTheFistHasMovedTrueAndThenSlowsOrTurns) {
  struct Case {
    const char* name;
    bool flag;
    Vector3 first, then;
    bool armed;
  } cases[] = {
      {"true, then slow", true, {6, 0, 0}, {1, 0, 0}, false},
      {"true, then back", true, {6, 0, 0}, {-6, 0, 0}, false},
      {"true throughout", true, {6, 1, 0}, {3, 0, 0}, true},
      {"never true", true, {-6, 0, 0}, {1, 0, 0}, true},
      {"never fast enough to sweep", true, {3.5f, 0, 0}, {-6, 0, 0}, true},
      {"without the flag", false, {6, 0, 0}, {-6, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh world for each case
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
    CollisionDamager* fist = Fist(hero, Vector3(0.5f, 0, 0));
    DamageData* kind = Kind();
    kind->endDamagerWhenTravellingWrongDirection = c.flag;
    Arm(hero, fist, kind);
    Step(fist, c.first, 3);
    EXPECT_TRUE(fist->IsArmed());
    Step(fist, c.then, 2);
    EXPECT_EQ(fist->IsArmed(), c.armed);
  }
}

// A slow fist (under the sweep's speed) lands by contact; a fast one is found by the sweep first, so
// its contact finds the victim already hit. Either way: one hit, counted once toward the combo.
TEST_F(DamagerTest, EveryHitCountsOnceTowardTheComboWhicheverPathFindsIt) {
  struct Case {
    float speed;
    int combo;
  } cases[] = {{3, 1}, {6, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    SetUp();  // a fresh world for each case
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 0, 0));
    CollisionDamager* fist = Fist(hero, Vector3(0.6f, 0, 0));
    DamageData* kind = Kind();
    Arm(hero, fist, kind);
    Step(fist, Vector3(c.speed, 0, 0), 12);
    EXPECT_EQ(Lost(enemy), kind->GetDamage(0, 0));
    EXPECT_EQ(Combo(), c.combo);
  }
}

// A contact with a breakable prop that belongs to a hostile body damages both.
TEST_F(DamagerTest, AContactDamagesAPropAndTheBodyItBelongsTo) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1, 0, 0));
  auto* prop = enemy.torso->gameObject()->AddComponent<CountingProp>();
  CollisionDamager* fist = Fist(hero, Vector3(0.6f, 0, 0));
  DamageData* kind = Kind();
  Arm(hero, fist, kind);
  Step(fist, Vector3(3, 0, 0), 12);
  EXPECT_EQ(Lost(enemy), kind->GetDamage(0, 0));
  EXPECT_EQ(prop->hits, 1);
}

// Arming shows the part's armed look; disarming leaves it on, as the look is authored to do.
TEST_F(DamagerTest, ArmingShowsTheArmedLookAndDisarmingKeepsIt) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
  CollisionDamager* fist = Fist(hero, Vector3(0.5f, 0, 0));
  auto* look = fist->gameObject()->AddComponent<MeshRenderer>();
  auto normal = Material::Create(), armed = Material::Create();
  look->SetSharedMaterial(normal);
  fist->SetLooks(look, normal, armed);
  Arm(hero, fist, Kind());
  EXPECT_EQ(look->sharedMaterial(), armed);
  fist->Disable();
  EXPECT_EQ(look->sharedMaterial(), armed);
}
