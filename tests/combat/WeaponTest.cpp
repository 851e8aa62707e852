// Held weapons on bare bodies: bursts of shots in scaled time, who owns a shot, the spawn probe,
// the melee sweep through the arm's damager, and the aiming couple on the holding arm.
#include <algorithm>
#include <vector>

#include "building/BreakableProp.h"
#include "combat/Ammo.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "engine/assets/JsonFields.h"
#include "engine/scene/ObjectQueries.h"
#include "presentation/CameraShake.h"
#include "support/DamagerTest.h"
#include "support/DriverAccess.h"

namespace {
class WeaponTest : public DamagerTest {
 protected:
  // A weapon held in `fist`, its muzzle at `muzzle` looking along +x, not shown yet.
  static Weapon* Held(CollisionDamager* fist, Vector3 muzzle, GameObject* shot = nullptr) {
    GameObject* go = GameObject::Create("Held");
    go->SetActive(false);
    go->transform()->SetParent(fist->transform());
    go->transform()->SetPosition(fist->transform()->position());
    GameObject* point = GameObject::Create("FirePoint");
    point->transform()->SetParent(go->transform());
    point->transform()->SetPosition(muzzle);
    point->transform()->SetForward(Vector3::right);
    auto* w = go->AddComponent<Weapon>();
    w->firePoint = Ref<Transform>(point->transform());
    w->projectile = Ref<GameObject>(shot);
    return w;
  }
  // Shown as the hand's slots show it: this is when it takes its target and its melee kind.
  static Weapon* Show(Weapon* w) {
    w->gameObject()->SetActive(true);
    return w;
  }
  // An inactive shot template: its copies stay where they were made, so each can be inspected.
  static GameObject* ShotTemplate() {
    GameObject* go = GameObject::Create("Shot");
    go->SetActive(false);
    go->AddComponent<SphereCollider>()->SetRadius(0.05f);
    auto* p = go->AddComponent<Projectile>();
    p->SetDamage(Kind(false));
    EXPECT_TRUE(JsonFields::FromJson({{"_disableOnCollision", false}, {"_enemyHits", 5}}, *p, "test"));
    return go;
  }
  // The shots made so far, oldest first.
  static std::vector<Projectile*> Shots(const GameObject* shotTemplate) {
    std::vector<Projectile*> out;
    for (Projectile* p : FindObjectsOfType<Projectile>(true))
      if (p->gameObject() != shotTemplate) out.push_back(p);
    return out;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(Time::fixedDeltaTime());
  }
};

TEST_F(WeaponTest, HasAmmoOnlyWithUnitsLeftOrUnlimited) {
  struct Case {
    int current, max;
    bool has;
  };
  auto* ammo = GameObject::Create("Ammo")->AddComponent<Ammo>();
  for (const Case c : {Case{0, 0, true}, Case{1, 5, true}, Case{0, 5, false}, Case{3, -1, false}}) {
    ammo->currentAmmo = c.current;
    ammo->maxAmmo = c.max;
    EXPECT_EQ(ammo->HasAmmo(), c.has) << c.current << "/" << c.max;
  }
}

// Each shot comes 0.1 s of game time after the last, also in slow motion, and each rumbles the camera.
TEST_F(WeaponTest, ABurstFiresItsCountAtTheFireRateInScaledTime) {
  struct Case {
    int ammoCount;
    float timeScale;
    int shots;
  };
  for (const Case c : {Case{3, 1.0f, 3}, Case{3, 0.5f, 3}, Case{0, 1.0f, 0}, Case{-2, 1.0f, 0}}) {
    SCOPED_TRACE(testing::Message() << c.ammoCount << " at scale " << c.timeScale);
    TearDown();
    SetUp();
    auto* shake = GameObject::Create("Camera")->AddComponent<CameraShake>();
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 1, 0));
    GameObject* shot = ShotTemplate();
    Weapon* w = Show(Held(Fist(hero, Vector3(0.3f, 1.2f, 0)), Vector3(0.6f, 1.2f, 0), shot));
    ASSERT_TRUE(JsonFields::FromJson({{"_ammoCount", c.ammoCount}, {"_fireRate", 0.1f}}, *w, "test"));
    Time::SetTimeScale(c.timeScale);
    Frames(1);
    float lastRumble = shake->rumbleShakeTime;
    w->Fire(hero.movement);
    std::vector<float> at, unscaledAt;
    size_t seen = 0;
    int rumbles = 0;
    for (int i = 0; i < 40; i++) {
      if (Shots(shot).size() > seen) {
        seen = Shots(shot).size();
        at.push_back(Time::time());
        unscaledAt.push_back(Time::unscaledTime());
      }
      if (shake->rumbleShakeTime > lastRumble) rumbles++;
      lastRumble = shake->rumbleShakeTime;
      Frames(1);
    }
    Time::SetTimeScale(1.0f);
    ASSERT_EQ(static_cast<int>(at.size()), c.shots);
    EXPECT_EQ(rumbles, c.shots);
    // A wait ends in the first frame at or after its length: at most one frame late.
    const float frame = Time::fixedDeltaTime();
    for (size_t i = 1; i < at.size(); i++) {
      const float scaled = at[i] - at[i - 1], unscaled = unscaledAt[i] - unscaledAt[i - 1];
      EXPECT_GE(scaled, 0.1f - 1e-4f);
      EXPECT_LE(scaled, 0.1f + frame * c.timeScale + 1e-4f);
      EXPECT_GE(unscaled, 0.1f / c.timeScale - 1e-4f);
      EXPECT_LE(unscaled, 0.1f / c.timeScale + frame + 1e-4f);
    }
  }
}

TEST_F(WeaponTest, AStunnedShooterHandsTheRestOfItsBurstToTheHero) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(-5, 1, 0));
  Fighter shooter = Character("Shooter", FactionType::Enemy, Vector3(0, 1, 0));
  GameObject* shot = ShotTemplate();
  Weapon* w = Show(Held(Fist(shooter, Vector3(0.3f, 1.2f, 0)), Vector3(0.6f, 1.2f, 0), shot));
  ASSERT_TRUE(JsonFields::FromJson({{"_ammoCount", 3}, {"_fireRate", 0.1f}}, *w, "test"));
  Frames(1);
  w->Fire(shooter.movement);
  ASSERT_EQ(Shots(shot).size(), 1u);
  DriverAccess::StunTime(shooter.movement) = 5.0f;
  Frames(15);
  const std::vector<Projectile*> shots = Shots(shot);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0]->GetUnit(), shooter.movement->GetUnit());
  EXPECT_EQ(shots[0]->Faction(), FactionType::Enemy);
  for (size_t i = 1; i < 3; i++) {
    EXPECT_EQ(shots[i]->GetUnit(), hero.movement->GetUnit()) << i;
    EXPECT_EQ(shots[i]->Faction(), FactionType::Hero) << i;
  }
}

// With the wider check a shot is first probed 0.2 behind the muzzle, and only probed again at the
// muzzle when that found nothing; the narrow one probes at the muzzle alone.
TEST_F(WeaponTest, TheSpawnProbeLooksBehindTheMuzzleOnlyWithTheWiderRange) {
  struct Case {
    const char* name;
    float range;
    float enemyX;  // the enemy's centre; the muzzle is at x 1, the point behind it at 0.8
    int hits;
  };
  for (const Case c : {Case{"covers both, wide", 0.3f, 0.9f, 1}, Case{"covers both, narrow", 0.2f, 0.9f, 1},
                       Case{"behind only, wide", 0.3f, 0.62f, 1}, Case{"behind only, narrow", 0.2f, 0.62f, 0},
                       Case{"muzzle only, wide", 0.3f, 1.18f, 1}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Fighter hero = Character("Hero", FactionType::Hero, Vector3(-3, 1, 0));
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(c.enemyX, 1, 0), Vector3(0.1f, 1, 0.3f));
    GameObject* shot = ShotTemplate();
    Weapon* w = Show(Held(Fist(hero, Vector3(-2.5f, 1, 0)), Vector3(1, 1, 0), shot));
    ASSERT_TRUE(
        JsonFields::FromJson({{"_projectileInitialOverlapRange", c.range}, {"_screenshake", 0.0f}}, *w, "test"));
    // A hit only counts as one once the game has run a little.
    Frames(10);
    w->Fire(hero.movement);
    ASSERT_EQ(Shots(shot).size(), 1u);
    EXPECT_FLOAT_EQ(Lost(enemy), 5.0f * static_cast<float>(c.hits));
  }
}

// The sweep overlaps the opponents' layer only and skips its own faction wherever it stands.
TEST_F(WeaponTest, AHeroMeleeToolNeverHurtsAHero) {
  struct Case {
    const char* name;
    FactionType faction;
    int layer;
    bool hurt;
  };
  for (const Case c : {Case{"enemy", FactionType::Enemy, kEnemy, true}, Case{"hero", FactionType::Hero, kPlayer, false},
                       Case{"hero on the enemy layer", FactionType::Hero, kEnemy, false},
                       Case{"enemy on the player layer", FactionType::Enemy, kPlayer, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Fighter wielder = Character("Wielder", FactionType::Hero, Vector3(-2, 1, 0));
    Fighter victim = Character("Victim", c.faction, Vector3(1, 1, 0), Vector3(0.3f, 1, 0.3f), 1, c.layer);
    CollisionDamager* fist = Fist(wielder, Vector3(-1.5f, 1, 0));
    Arm(wielder, fist, Kind());
    fist->Enable(5.0f);
    Weapon* w = Held(fist, Vector3(1, 1, 0));
    ASSERT_TRUE(JsonFields::FromJson({{"_isMelee", true}, {"_doesntNeedToBeFast", true}}, *w, "test"));
    Show(w);
    Step(fist, Vector3::zero, 5);
    EXPECT_EQ(Lost(victim) > 0.0f, c.hurt);
  }
}

TEST_F(WeaponTest, AMeleeToolWithoutTheSpeedOrTheDamageKindSweepsNothing) {
  struct Case {
    const char* name;
    bool needsSpeed, kind;
    float speed;
    bool hurt;
  };
  for (const Case c : {Case{"fast enough", true, true, 8, true}, Case{"too slow", true, true, 4, false},
                       Case{"no damage kind", false, false, 0, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Fighter wielder = Character("Wielder", FactionType::Hero, Vector3(-2, 1, 0));
    Fighter victim = Character("Victim", FactionType::Enemy, Vector3(1, 1, 0));
    CollisionDamager* fist = Fist(wielder, Vector3(-1.5f, 1, 0));
    if (c.kind) Arm(wielder, fist, Kind());
    fist->Enable(5.0f);
    Weapon* w = Held(fist, Vector3(1, 1, 0));
    ASSERT_TRUE(JsonFields::FromJson({{"_isMelee", true}, {"_doesntNeedToBeFast", !c.needsSpeed}}, *w, "test"));
    Show(w);
    // Up and down, so the tip stays about the victim.
    for (int i = 0; i < 6; i++) Step(fist, Vector3(0, i % 2 ? c.speed : -c.speed, 0));
    EXPECT_EQ(Lost(victim) > 0.0f, c.hurt);
  }
}

// After the first clearing at the rate, each later one comes 0.85 to 1.15 rates later, counted in
// armed time only: the counter keeps its value while the fist is disarmed.
TEST_F(WeaponTest, RepeatedMeleeHitsComeAboutOncePerRateOfArmedTime) {
  Fighter wielder = Character("Wielder", FactionType::Hero, Vector3(-2, 1, 0));
  Fighter victim = Character("Victim", FactionType::Enemy, Vector3(1, 1, 0));
  victim.health->maxHealth = 1000;
  victim.health->SetCurrentHealth(1000);
  CollisionDamager* fist = Fist(wielder, Vector3(-1.5f, 1, 0));
  Arm(wielder, fist, Kind());
  fist->Enable(50.0f);
  Weapon* w = Held(fist, Vector3(1, 1, 0));
  ASSERT_TRUE(JsonFields::FromJson(
      {{"_isMelee", true}, {"_doesntNeedToBeFast", true}, {"_multiMeleeHit", true}, {"_multiMeleeHitRate", 0.25f}}, *w,
      "test"));
  Show(w);
  std::vector<float> hits;
  float armedTime = 0.0f;
  float health = victim.health->CurrentHealth();
  for (int i = 0; i < 150; i++) {
    if (i == 60) {
      const float kept = w->MultiMeleeHitCounter();
      fist->Disable();
      Step(fist, Vector3::zero, 20);
      EXPECT_FLOAT_EQ(w->MultiMeleeHitCounter(), kept);
      fist->Enable(50.0f);
      // Re-arming clears the damager's own list; the next hit of the sweep is that one's.
      Step(fist, Vector3::zero);
      armedTime += Time::fixedDeltaTime();
      health = victim.health->CurrentHealth();
      hits.clear();
      continue;
    }
    Step(fist, Vector3::zero);
    armedTime += Time::fixedDeltaTime();
    if (victim.health->CurrentHealth() < health) hits.push_back(armedTime);
    health = victim.health->CurrentHealth();
  }
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); i++) {
    EXPECT_GE(hits[i] - hits[i - 1], 0.2125f - 0.021f) << i;
    EXPECT_LE(hits[i] - hits[i - 1], 0.2875f + 0.021f) << i;
  }
}

// The couple turns the arm's hand end toward the target's chest, and without a target levels it
// out along the facing.
TEST_F(WeaponTest, AimingTurnsTheHoldingArmsHandEndTowardTheTarget) {
  for (const bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget ? "at a target above" : "level without a target");
    TearDown();
    SetUp();
    Fighter wielder = Character("Wielder", FactionType::Hero, Vector3(-5, 1, 0));
    Fighter target;
    if (withTarget) target = Character("Target", FactionType::Enemy, Vector3(3, 3, 0));
    Frames(1);
    // A free arm hanging down: its hand end is local -y.
    CollisionDamager* fist = Fist(wielder, Vector3(0, 1, 0));
    Weapon* w = Held(fist, Vector3(0, 0.8f, 0));
    ASSERT_TRUE(JsonFields::FromJson({{"_targettingForce", 0.05f}}, *w, "test"));
    Show(w);
    ASSERT_TRUE(w->IsTargetting());
    ASSERT_EQ(w->TargetUnit(), withTarget ? target.movement->GetUnit() : nullptr);
    Frames(150);
    Vector3 want = Vector3::right;
    if (withTarget) {
      want = target.torso->worldCenterOfMass() + Vector3(0, 0.42f, 0) - w->firePoint->position();
      want.z = 0;
      want = want.normalized();
    }
    const Vector3 hand = -(fist->transform()->up());
    EXPECT_GT(Vector3::Dot(hand, want), 0.95f) << hand.x << " " << hand.y;
  }
}
}  // namespace

// Every shot of a gun with a muzzle flash leaves one at the muzzle, looking along the shot, gone
// a moment later.
TEST_F(WeaponTest, EachShotFlashesAtTheMuzzleForAMoment) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 1, 0));
  GameObject* shot = ShotTemplate();
  Weapon* w = Show(Held(Fist(hero, Vector3(0.3f, 1.2f, 0)), Vector3(0.6f, 1.2f, 0), shot));
  ASSERT_TRUE(JsonFields::FromJson(
      {{"_ammoCount", 2}, {"_fireRate", 0.05f}, {"_muzzleFlash", "Templates/Effects/MuzzleFlash"}}, *w, "test"));
  const auto flashes = [] {
    std::vector<GameObject*> out;
    ObjectQueries::ForEachObject(false, [&](GameObject* g) {
      if (g->name().starts_with("Muzzle Flash") && !g->IsDestroyRequested()) out.push_back(g);
    });
    return out;
  };
  Frames(1);
  w->Fire(hero.movement);
  Frames(1);
  std::vector<GameObject*> first = flashes();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_LT(Vector3::Distance(first[0]->transform()->position(), Vector3(0.6f, 1.2f, 0)), 0.01f);
  EXPECT_GT(Vector3::Dot(first[0]->transform()->forward(), Vector3::right), 0.9f);
  std::vector<GameObject*> seen = first;
  for (int i = 0; i < 60; i++) {
    Frames(1);
    for (GameObject* g : flashes())
      if (std::find(seen.begin(), seen.end(), g) == seen.end()) seen.push_back(g);
  }
  EXPECT_EQ(seen.size(), 2u) << "one for each shot";
  EXPECT_TRUE(flashes().empty());
}

// The flash stays at the end of the gun while the arm that holds it moves on.
TEST_F(WeaponTest, TheMuzzleFlashStaysOnTheMuzzleAsTheGunMoves) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 1, 0));
  GameObject* shot = ShotTemplate();
  Weapon* w = Show(Held(Fist(hero, Vector3(0.3f, 1.2f, 0)), Vector3(0.6f, 1.2f, 0), shot));
  ASSERT_TRUE(JsonFields::FromJson({{"_ammoCount", 1}, {"_muzzleFlash", "Templates/Effects/MuzzleFlash"}}, *w, "test"));
  Frames(1);
  w->Fire(hero.movement);
  GameObject* flash = nullptr;
  ObjectQueries::ForEachObject(false, [&](GameObject* g) {
    if (g->name().starts_with("Muzzle Flash")) flash = g;
  });
  ASSERT_NE(flash, nullptr);
  Ref<GameObject> alive(flash);
  // The gun kicks up and turns.
  Transform* gun = w->transform();
  gun->SetPositionAndRotation(gun->position() + Vector3(0, 0.3f, 0), Quaternion::Euler(0, 0, 30) * gun->rotation());
  ASSERT_TRUE(alive);
  EXPECT_LT(Vector3::Distance(flash->transform()->position(), w->firePoint->position()), 0.01f);
  EXPECT_GT(Vector3::Dot(flash->transform()->forward(), w->firePoint->forward()), 0.99f);
}

// A shot that is a breakable prop (a thrown stapler, a mug) is credited to whoever fired it.
TEST_F(WeaponTest, AFiredBreakablePropIsCreditedToItsShooter) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 1, 0));
  GameObject* shot = ShotTemplate();
  shot->AddComponent<BreakableProp>();
  Weapon* w = Show(Held(Fist(hero, Vector3(0.3f, 1.2f, 0)), Vector3(0.6f, 1.2f, 0), shot));
  ASSERT_TRUE(JsonFields::FromJson({{"_ammoCount", 1}}, *w, "test"));
  Frames(1);
  w->Fire(hero.movement);
  const std::vector<Projectile*> shots = Shots(shot);
  ASSERT_EQ(shots.size(), 1u);
  const BreakableProp* prop = shots[0]->GetComponent<BreakableProp>();
  ASSERT_TRUE(prop);
  EXPECT_EQ(prop->Thrower(), hero.movement);
}
