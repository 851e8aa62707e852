// Shots: a fast one stops at a thin wall instead of skipping it; what a hit does follows the
// projectile's kind (end, bounce, pass on, embed); the hostility rule decides who can be hurt.
#include "character/ConsiderStickingBodyPart.h"
#include "character/FollowTransform.h"
#include "character/LayerMasks.h"
#include "combat/Explosion.h"
#include "combat/Projectile.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectsController.h"
#include "support/DamagerTest.h"

namespace {
class ProjectileTest : public DamagerTest {
 protected:
  static constexpr int kGround = LayerMasks::kGroundLayer;
  static constexpr int kPlayerProjectile = LayerMasks::kPlayerProjectileLayer;

  // A small ball shot flying along +x from `at`, set up for `shooter`.
  // `authored` adds to the shot's authored fields, read before its first frame.
  Projectile* Shot(const Fighter& shooter, Vector3 at, float speed,
                   JsonFields::json authored = JsonFields::json::object()) {
    GameObject* go = GameObject::Create("Shot");
    go->SetActive(false);
    go->SetLayer(kPlayerProjectile);
    go->transform()->SetPosition(at);
    go->transform()->SetForward(Vector3::right);
    go->AddComponent<SphereCollider>()->SetRadius(0.05f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(0.1f);
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    auto* p = go->AddComponent<Projectile>();
    authored["_speed"] = speed;
    EXPECT_TRUE(JsonFields::FromJson(authored, *p, "test"));
    p->SetDamage(Kind(false));
    go->SetActive(true);
    p->Setup(shooter.movement);
    return p;
  }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(Time::fixedDeltaTime());
  }
};

TEST_F(ProjectileTest, AFastShotNeverTunnelsAThinWall) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  ASSERT_FALSE(Physics::GetIgnoreLayerCollision(kPlayerProjectile, kGround));
  Box("Wall", Vector3(6, 1, 0), Vector3(0.05f, 4, 4), 0, kGround);
  // 200 units a second covers 4 units per step, eighty times the wall's thickness.
  Projectile* p = Shot(hero, Vector3(0, 1, 0), 200);
  Ref<GameObject> go(p->gameObject());
  float furthest = 0;
  for (int i = 0; i < 10 && go; i++) {
    Frames(1);
    if (go) furthest = std::max(furthest, go->transform()->position().x);
  }
  EXPECT_FALSE(go);
  EXPECT_LT(furthest, 6.0f);
}

// The hit throws the shooter's sparks after the shot, and its trail stops following where it sticks;
// both go with it when its time is up.
TEST_F(ProjectileTest, AnEmbeddingShotHurtsAndJoinsItsVictim) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(3, 1, 0));
  auto* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
  GameObject* sparksObject = GameObject::Create("Hero Sparks");
  auto* sparks = sparksObject->AddComponent<ParticleSystem>();
  sparks->emission.enabled = false;
  effects->heroSparks = Ref<ParticleSystem>(sparks);
  Projectile* p = Shot(hero, Vector3(0, 1, 0), 20);
  ASSERT_TRUE(
      JsonFields::FromJson({{"_destroyOnCollision", false}, {"_embedOnCollision", true}, {"_life", 0.5}}, *p, "test"));
  auto* follower = GameObject::Create("Trail")->AddComponent<FollowTransform>();
  follower->SetupFollowTransform(p->transform());
  p->SetFollower(follower);
  Ref<GameObject> trail(follower->gameObject());
  Ref<GameObject> go(p->gameObject());
  for (int i = 0; i < 25 && p->enabled(); i++) Frames(1);
  EXPECT_GT(sparks->particleCount(), 0) << "sparks where it struck";
  EXPECT_FALSE(follower->enabled());
  ASSERT_TRUE(go);
  EXPECT_FALSE(p->enabled());
  EXPECT_GT(Lost(enemy), 0.0f);
  auto* joint = go->GetComponent<ConfigurableJoint>();
  ASSERT_NE(joint, nullptr);
  EXPECT_EQ(joint->connectedBody(), enemy.torso);
  EXPECT_EQ(joint->xMotion, ConfigurableJointMotion::Locked);
  EXPECT_TRUE(Physics::GetIgnoreCollision(go->GetComponent<Collider>(), enemy.torso->GetComponent<Collider>()));
  for (int i = 0; i < 400 && (go || trail); i++) Frames(1);
  EXPECT_FALSE(go);
  EXPECT_FALSE(trail);
}

// What one hit does to the shot, by its kind: bounces and pass-throughs are used up before it ends.
TEST_F(ProjectileTest, BouncesAndPassThroughsAreUsedUpBeforeTheShotEnds) {
  struct Case {
    const char* name;
    int bounces, passes;
    bool victim;
    bool survives;
    int bouncesLeft, passesLeft;
  };
  const Case cases[] = {
      {"plain wall", 0, 0, false, false, 0, 0},
      {"bounce off wall", 2, 0, false, true, 1, 0},
      {"bounce spent on victim", 2, 0, true, false, 2, 0},
      {"pass a victim", 0, 1, true, true, 0, 0},
      {"pass spent on wall", 0, 1, false, false, 0, 1},
  };
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(30, 1, 0));
  for (const Case& c : cases) {
    Projectile* p = Shot(hero, Vector3(0, 1, 0), 1);
    ASSERT_TRUE(JsonFields::FromJson({{"_groundBounces", c.bounces}, {"_enemyHits", c.passes}}, *p, "test"));
    Ref<GameObject> go(p->gameObject());
    p->DealWithCollision(Vector3(1, 1, 0), nullptr, nullptr, c.victim ? enemy.health : nullptr);
    FrameLoop::RunFrame(Time::fixedDeltaTime());
    EXPECT_EQ(static_cast<bool>(go), c.survives) << c.name;
    if (go) {
      EXPECT_EQ(p->GroundBounces(), c.bouncesLeft) << c.name;
      EXPECT_EQ(p->EnemyHits(), c.passesLeft) << c.name;
      GameObject::DestroyImmediate(go.get());
    }
  }
}

// A shot that rests against a wall uses up one bounce with each staying contact.
TEST_F(ProjectileTest, AShotAgainstAWallUsesUpItsBouncesAndEnds) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Box("Wall", Vector3(2, 1, 0), Vector3(0.2f, 4, 4), 0, kGround);
  Projectile* p = Shot(hero, Vector3(0, 1, 0), 10, {{"_groundBounces", 2}});
  Ref<GameObject> go(p->gameObject());
  for (int i = 0; i < 25 && p->GroundBounces() == 2; i++) Frames(1);
  ASSERT_TRUE(go);
  EXPECT_EQ(p->GroundBounces(), 1);
  for (int i = 0; i < 10 && go; i++) Frames(1);
  EXPECT_FALSE(go);
}

// Ending 1.0 above the ground sets off the ground blast, 2.0 above the air one (each a kind of its
// own, so the victim's loss tells which went off).
TEST_F(ProjectileTest, TheHeightAboveTheGroundPicksTheBlast) {
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 4), 0, kGround);
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(-20, 5, 0));
  struct Case {
    float height, lost;
  };
  for (const Case c : {Case{1.0f, 7.0f}, Case{2.0f, 2.0f}}) {
    Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(0.5f, c.height, 0));
    auto blast = [](const char* name, float amount) {
      GameObject* go = GameObject::Create(name);
      go->SetActive(false);
      auto* e = go->AddComponent<Explosion>();
      DamageData* k = Kind(false);
      k->baseDamage = amount;
      e->SetDamage(k);
      return go;
    };
    Steps(1);
    Projectile* p = Shot(hero, Vector3(0, c.height, 0), 1);
    GameObject* ground = blast("GroundBlast", 7);
    GameObject* air = blast("AirBlast", 2);
    p->SetExplosionsOnDestroy(ground, air);
    p->DealWithCollision(p->transform()->position(), nullptr, nullptr, nullptr);
    EXPECT_FLOAT_EQ(Lost(enemy), c.lost) << c.height;
    GameObject::DestroyImmediate(enemy.movement->gameObject());
  }
}

TEST_F(ProjectileTest, TheSpawnProbeHurtsOnlyWhomTheFactionsAllow) {
  Fighter shooter = Character("Shooter", FactionType::Enemy, Vector3(0, 1, 0));
  Fighter other = Character("Other", FactionType::Enemy, Vector3(0.1f, 1, 0));
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(-0.1f, 1, 0));
  Steps(1);
  Projectile* p = Shot(shooter, Vector3(0, 1, 0), 1);
  ASSERT_TRUE(JsonFields::FromJson({{"_disableOnCollision", false}, {"_enemyHits", 5}}, *p, "test"));
  p->CheckCurrentPositionForEnemies(0.5f);
  EXPECT_EQ(Lost(shooter), 0.0f);
  EXPECT_GT(Lost(other), 0.0f);
  EXPECT_GT(Lost(hero), 0.0f);

  // A hero shot spares the hero's side.
  Fighter ally = Character("Ally", FactionType::Hero, Vector3(5, 1, 0));
  Steps(1);
  Projectile* q = Shot(hero, Vector3(5, 1, 0), 1);
  q->CheckCurrentPositionForEnemies(0.5f);
  EXPECT_EQ(Lost(ally), 0.0f);
  q->ReverseFaction();
  EXPECT_EQ(q->Faction(), FactionType::Enemy);
  q->CheckCurrentPositionForEnemies(0.5f);
  EXPECT_GT(Lost(ally), 0.0f);
}
// A glue shot covers the part it strikes and every enemy part within 0.3 m of where it struck;
// parts farther off stay clean.
TEST_F(ProjectileTest, AGlueShotCoversTheStruckPartAndItsNeighbours) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(3, 1, 0));
  auto sticky = [&](const std::string& name, Vector3 at) {
    GameObject* part = Box(name, at, Vector3(0.1f, 0.1f, 0.1f), 0, kEnemy);
    part->transform()->SetParent(enemy.movement->transform());
    return part->AddComponent<ConsiderStickingBodyPart>();
  };
  auto* struck = enemy.torso->gameObject()->AddComponent<ConsiderStickingBodyPart>();
  ConsiderStickingBodyPart* near = sticky("Near", Vector3(2.8f, 1.25f, 0));
  ConsiderStickingBodyPart* far = sticky("Far", Vector3(2.8f, 1.6f, 0));
  Projectile* p = Shot(hero, Vector3(0, 1, 0), 20);
  ASSERT_TRUE(JsonFields::FromJson({{"_causeStickiness", true}}, *p, "test"));
  for (int i = 0; i < 25 && !struck->IsCoveredInGlue(); i++) Frames(1);
  EXPECT_TRUE(struck->IsCoveredInGlue());
  EXPECT_TRUE(near->IsCoveredInGlue());
  EXPECT_FALSE(far->IsCoveredInGlue());
  EXPECT_GT(struck->ChanceToStick(), 1.0f);
}
}  // namespace
