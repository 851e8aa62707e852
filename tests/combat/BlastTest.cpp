// A blast hurts hostile characters more near it than far off, spares its own side, is stopped by a
// Ground-layer wall, and pushes loose bodies less the farther they are.
#include "building/GlassShatter.h"
#include "character/LayerMasks.h"
#include "combat/BlackHoleSuction.h"
#include "combat/Explosion.h"
#include "combat/Projectile.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "presentation/EffectsController.h"
#include "support/DamagerTest.h"

namespace {
class BlastTest : public DamagerTest {
 protected:
  // A hero blast at the origin: 7 inside 3 units, 2 inside 5.
  Explosion* Blast() {
    GameObject* go = GameObject::Create("Blast");
    auto* e = go->AddComponent<Explosion>();
    near = Kind(false);
    near->baseDamage = 7;
    near->explosionForce = 4;
    far = Kind(false);
    far->baseDamage = 2;
    far->explosionForce = 4;
    e->SetDamage(near);
    e->SetKnockDamage(far);
    return e;
  }
  DamageData* near = nullptr;
  DamageData* far = nullptr;
};

TEST_F(BlastTest, DamageFallsOffWithDistanceAndSparesAllies) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter close = Character("Close", FactionType::Enemy, Vector3(2, 0.5f, 0));
  Fighter distant = Character("Distant", FactionType::Enemy, Vector3(-4, 0.5f, 0));
  Fighter ally = Character("Ally", FactionType::Hero, Vector3(0, 2, 0));
  Fighter outside = Character("Outside", FactionType::Enemy, Vector3(7, 0.5f, 0));
  Steps(1);
  Explosion* e = Blast();
  e->Setup(hero.movement);
  EXPECT_GT(Lost(close), 0.0f);
  EXPECT_GT(Lost(distant), 0.0f);
  EXPECT_GT(Lost(close), Lost(distant));
  EXPECT_EQ(Lost(ally), 0.0f);
  EXPECT_EQ(Lost(hero), 0.0f);
  EXPECT_EQ(Lost(outside), 0.0f);
}

TEST_F(BlastTest, AGroundWallShieldsAVictimFromBothPasses) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter behind = Character("Behind", FactionType::Enemy, Vector3(2, 0.5f, 0));
  Fighter open = Character("Open", FactionType::Enemy, Vector3(-2, 0.5f, 0));
  Box("Wall", Vector3(1, 0.5f, 0), Vector3(0.2f, 4, 4), 0, LayerMasks::kGroundLayer);
  Steps(1);
  Blast()->Setup(hero.movement);
  EXPECT_EQ(Lost(behind), 0.0f);
  EXPECT_GT(Lost(open), 0.0f);
}

TEST_F(BlastTest, LooseBodiesArePushedAwayLessTheFartherTheyAre) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Rigidbody* a = Box("CrateA", Vector3(1.5f, 0, 0), Vector3(0.5f, 0.5f, 0.5f), 1)->GetComponent<Rigidbody>();
  Rigidbody* b = Box("CrateB", Vector3(-3.5f, 0, 0), Vector3(0.5f, 0.5f, 0.5f), 1)->GetComponent<Rigidbody>();
  a->SetUseGravity(false);
  b->SetUseGravity(false);
  Steps(1);
  Blast()->Setup(hero.movement);
  Steps(1);
  EXPECT_GT(a->velocity().x, 0.0f);
  EXPECT_LT(b->velocity().x, 0.0f);
  EXPECT_GT(a->velocity().magnitude(), b->velocity().magnitude());
}

TEST_F(BlastTest, TheBlastGoesAwayAfterItsTime) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Explosion* e = Blast();
  ASSERT_TRUE(JsonFields::FromJson({{"_totalTime", 0.5f}}, *e, "test"));
  Ref<GameObject> go(e->gameObject());
  e->Setup(hero.movement);
  for (int i = 0; i < 20; i++) FrameLoop::RunFrame(0.02f);
  EXPECT_TRUE(go);
  for (int i = 0; i < 10; i++) FrameLoop::RunFrame(0.02f);
  EXPECT_FALSE(go);
}

// The hole catches an enemy on its floor, not one as near on the floor above; the caught one stays
// caught and weightless outside the sphere, and falls again when the hole goes.
TEST_F(BlastTest, ABlackHoleCatchesOnlyOnItsFloorAndLetsGoWhenItEnds) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(-6, 1, 0));
  Fighter same = Character("Same", FactionType::Enemy, Vector3(3, 1, 0));
  Fighter above = Character("Above", FactionType::Enemy, Vector3(0, 4.2f, 0));
  for (const Fighter* f : {&hero, &same, &above}) f->movement->CalculateFloor();
  ASSERT_EQ(same.movement->Floor(), 0);
  ASSERT_EQ(above.movement->Floor(), 1);
  Steps(1);
  auto* hole = GameObject::Create("Hole")->AddComponent<BlackHoleSuction>();
  hole->floor = 0;
  const Vector3 p(0, 1.2f, 0);
  hole->SuckEnemies(hero.movement, p, 4, -5);
  ASSERT_EQ(hole->alreadyHitHealths.size(), 1u);
  EXPECT_EQ(hole->alreadyHitHealths[0].get(), same.health);
  EXPECT_FALSE(same.torso->useGravity());
  EXPECT_TRUE(above.torso->useGravity());
  same.torso->transform()->SetPosition(Vector3(9, 1, 0));
  Steps(1);
  hole->SuckEnemies(hero.movement, p, 4, -5);
  EXPECT_EQ(hole->alreadyHitHealths.size(), 1u);
  GameObject::DestroyImmediate(hole->gameObject());
  EXPECT_TRUE(same.torso->useGravity());
}

// The authored blast, set off through the effects service, hurts an enemy beside the hero; the
// authored shot flies with continuous detection and ends in that blast.
TEST_F(BlastTest, TheAuthoredTemplatesWork) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  Fighter enemy = Character("Enemy", FactionType::Enemy, Vector3(1.5f, 0.5f, 0));
  Steps(1);
  auto* blast = Resources::Load<GameObject>("Templates/Effects/Explosion");
  ASSERT_NE(blast, nullptr);
  ASSERT_NE(EffectsController::SpawnExplosion(blast, Vector3::zero, hero.movement), nullptr);
  EXPECT_GT(Lost(enemy), 0.0f);

  auto* shot = Resources::Load<GameObject>("Templates/Projectiles/Mail Bomb");
  ASSERT_NE(shot, nullptr);
  auto* p = shot->GetComponent<Projectile>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->ExplosionGroundOnDestroy(), blast);
  auto* rb = shot->GetComponent<Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_NE(rb->collisionDetectionMode(), CollisionDetectionMode::Discrete);
}
}  // namespace

// A window pane in reach takes the blast as a hit of its own and shatters.
TEST_F(BlastTest, APaneInReachShatters) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 5, 0));
  GameObject* pane = Box("Pane", Vector3(2, 1, 0), Vector3(0.05f, 1, 1), 1);
  auto* glass = pane->AddComponent<GlassShatter>();
  GameObject* distant = Box("Distant Pane", Vector3(12, 1, 0), Vector3(0.05f, 1, 1), 1);
  auto* untouched = distant->AddComponent<GlassShatter>();
  Steps(1);
  Blast()->Setup(hero.movement);
  EXPECT_TRUE(glass->HasShattered());
  EXPECT_FALSE(untouched->HasShattered());
}
