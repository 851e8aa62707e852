// The fighters' own hit volumes, from the game's templates: where they sit, and a hero's fist
// driven into an enemy.
#include <string>

#include "character/Unit.h"
#include "combat/CollisionDamager.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/physics/Collider.h"
#include "support/FighterFixture.h"

namespace {
class FighterDamagerTest : public DriverTest {};
}  // namespace

TEST_F(FighterDamagerTest, EveryFighterCarriesItsFiveHitVolumesDisarmedOnTheirParts) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  struct Part {
    CollisionDamager* damager;
    const char* body;
    const char* end;
  } parts[] = {
      {hero->_leftFistDamager.get(), "LeftArm", "LeftHand"},
      {hero->_rightFistDamager.get(), "RightArm", "RightHand"},
      {hero->_leftFootDamager.get(), "LeftFoot", "LeftFoot"},
      {hero->_rightFootDamager.get(), "RightFoot", "RightFoot"},
      {hero->_headDamager.get(), "Head", "Head"},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(p.body);
    ASSERT_TRUE(p.damager);
    EXPECT_FALSE(p.damager->IsArmed());
    EXPECT_EQ(p.damager->gameObject()->name(), p.body);
    ASSERT_TRUE(p.damager->GetRigidbody());
    ASSERT_TRUE(p.damager->endCollider);
    EXPECT_EQ(p.damager->endCollider->gameObject()->name(), p.end);
    // The sweep starts at the striking end: inside or at most a hand's width from its collider.
    const Vector3 centre = p.damager->transform()->TransformPoint(p.damager->LocalOffset());
    EXPECT_LT((p.damager->endCollider->ClosestPoint(centre) - centre).magnitude(), 0.05f);
  }
}

// Through the real layers and bodies: the hero's fist sweeps the enemies' layer and finds the
// enemy's body in front of it.
TEST_F(FighterDamagerTest, AHeroFistDrivenIntoAnEnemyHitsIt) {
  CharacterMovement* hero = Spawn("Hero", 0.0f);
  CharacterMovement* enemy = Spawn("Enemy", 0.8f);
  ASSERT_TRUE(hero && enemy);
  Frames(FramesFor(1.0f));
  auto* punch = ScriptableObject::CreateInstance<CharacterMovementState>();
  punch->SetName("Test Punch");
  punch->fullBodyAnimationState = "";
  punch->damageData = Ref<DamageData>(DamageData::PunchDamage());
  ASSERT_TRUE(punch->damageData);
  hero->ForceFacingDirection(1);
  ASSERT_TRUE(hero->PlayMovementState(punch, true));
  hero->EnableRightFist();
  CollisionDamager* fist = hero->_rightFistDamager.get();
  ASSERT_TRUE(fist && fist->IsArmed());
  const float before = enemy->_health->CurrentHealth();
  Rigidbody* arm = fist->GetRigidbody();
  for (int i = 0; i < FramesFor(0.25f) && enemy->_health->CurrentHealth() == before; i++) {
    const Vector3 towards = TorsoPosition(enemy) + Vector3(0, 0.4f, 0) - arm->worldCenterOfMass();
    arm->SetVelocity(towards.normalized() * 10.0f);
    Frames(1);
  }
  EXPECT_LT(enemy->_health->CurrentHealth(), before);
  EXPECT_TRUE(fist->HasAlreadyHit(enemy->_health.get()));
}

// The whole road of a punch: the clip's event arms the right fist, its push swings the forearm, and
// the hit lands on the enemy standing in reach.
TEST_F(FighterDamagerTest, AHeroPunchClipHitsAnEnemyInReach) {
  CharacterMovement* hero = Spawn("Hero", 0.0f);
  CharacterMovement* enemy = Spawn("Enemy", 0.7f);
  ASSERT_TRUE(hero && enemy);
  Frames(FramesFor(1.0f));
  auto* punch = ScriptableObject::CreateInstance<CharacterMovementState>();
  punch->SetName("Test Punch");
  punch->fullBodyAnimationState = "PunchRight";
  // Held for the whole clip: the driver's default choice would otherwise take over at once.
  punch->canInterrupt = false;
  punch->takeFullControl = true;
  punch->isAttack = true;
  punch->damageData = Ref<DamageData>(DamageData::PunchDamage());
  hero->ForceFacingDirection(1);
  ASSERT_TRUE(hero->PlayMovementState(punch, true));
  const float before = enemy->_health->CurrentHealth();
  bool armed = false;
  for (int i = 0; i < FramesFor(0.5f); i++) {
    Frames(1);
    armed = armed || hero->_rightFistDamager->IsArmed();
  }
  EXPECT_TRUE(armed);
  EXPECT_LT(enemy->_health->CurrentHealth(), before);
}
