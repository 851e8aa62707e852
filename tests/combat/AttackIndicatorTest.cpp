// Each contact damager of a fighter gets an attack indicator from the effects service; arming the
// damager shows it at the striking part in the side's colour, and disarming stops its trails.
#include <gtest/gtest.h>

#include "combat/AttackIndicator.h"
#include "combat/RigEventTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/EffectsController.h"

namespace {
class AttackIndicatorTest : public RigEventTest {
 protected:
  static void CreateEffects() {
    EffectsController* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
    effects->attackIndicator = Ref<GameObject>(Resources::Load<GameObject>("Templates/Effects/AttackIndicator"));
    ASSERT_TRUE(effects->attackIndicator);
  }
  static AttackIndicator* Shown(const CharacterMovement* c) {
    for (AttackIndicator* a : c->GetComponentsInChildren<AttackIndicator>(true))
      if (a->gameObject()->activeSelf()) return a;
    return nullptr;
  }
  static void ExpectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
  }
};

TEST_F(AttackIndicatorTest, AnArmedPartShowsItsIndicatorInTheSidesColour) {
  CreateEffects();
  CharacterMovement* hero = Fighter("Hero");
  CharacterMovement* enemy = Fighter("Enemy", 4);
  ASSERT_TRUE(hero && enemy);
  // Fists, feet and head: one hidden indicator each.
  EXPECT_EQ(hero->GetComponentsInChildren<AttackIndicator>(true).size(), 5u);
  EXPECT_FALSE(Shown(hero));

  hero->EnableRightFist();
  enemy->EnableRightFist();
  Frames(1);
  AttackIndicator* mine = Shown(hero);
  AttackIndicator* theirs = Shown(enemy);
  ASSERT_TRUE(mine && theirs);
  EXPECT_EQ(mine->transform()->position().z, 0.0f);
  Vector3 fist = hero->RightHandEnd()->position();
  fist.z = 0;
  EXPECT_LT((mine->transform()->position() - fist).magnitude(), 0.15f);

  // A hero's trail starts in the hero colour; an enemy's fades out to the enemy colour.
  ExpectColour(mine->GetComponent<SpriteRenderer>()->color(), mine->HeroColor());
  ExpectColour(mine->GetComponent<TrailRenderer>()->colorGradient.Evaluate(0), mine->HeroColor());
  Color faded = theirs->EnemyColor();
  faded.a = 0;
  ExpectColour(theirs->GetComponent<SpriteRenderer>()->color(), theirs->EnemyColor());
  ExpectColour(theirs->GetComponent<TrailRenderer>()->colorGradient.Evaluate(1), faded);
  TrailRenderer* smooth = mine->transform()->GetChild(0)->GetComponent<TrailRenderer>();
  ExpectColour(smooth->colorGradient.Evaluate(0), mine->HeroColor());
  EXPECT_TRUE(smooth->emitting);

  // Disarmed, it stays in place but its trails stop.
  hero->DisableDamagers();
  Frames(1);
  EXPECT_EQ(Shown(hero), mine);
  EXPECT_FALSE(smooth->emitting);
  EXPECT_FALSE(mine->GetComponent<TrailRenderer>()->emitting);
}

// A scene may list its effects object after its fighters: the indicator then comes at the arming.
TEST_F(AttackIndicatorTest, AFighterMadeBeforeTheEffectsGetsItsIndicatorWhenArmed) {
  CharacterMovement* hero = Fighter("Hero");
  ASSERT_TRUE(hero);
  CreateEffects();
  EXPECT_TRUE(hero->GetComponentsInChildren<AttackIndicator>(true).empty());
  hero->EnableLeftFoot();
  Frames(1);
  EXPECT_EQ(hero->GetComponentsInChildren<AttackIndicator>(true).size(), 1u);
  EXPECT_TRUE(Shown(hero));
}
}  // namespace
