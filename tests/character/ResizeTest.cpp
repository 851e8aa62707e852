// Body resizing: a fighter grows or shrinks for a while and comes back to its own size, standing
// throughout.
#include <string>

#include "character/CharacterPhysics.h"
#include "character/MaintainHeight.h"
#include "character/ResizePhysicsCharacter.h"
#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "support/DriverTest.h"

namespace {
class ResizeTest : public DriverTest {
 protected:
  static ResizePhysicsCharacter* Resizer(CharacterMovement* c) { return c->GetComponent<ResizePhysicsCharacter>(); }
  // Every body is where a sane ragdoll can be: finite, near the fighter and above the floor.
  static void ExpectSaneBody(CharacterMovement* c, float size) {
    const Vector3 torso = TorsoPosition(c);
    for (const Ref<Rigidbody>& rb : c->AllRigidbodies()) {
      if (!rb || rb->gameObject()->name() == "RollingBall") continue;
      const Vector3 p = rb->worldCenterOfMass();
      SCOPED_TRACE(rb->gameObject()->name());
      ASSERT_TRUE(IsFinite(p));
      EXPECT_LT((p - torso).magnitude(), 1.3f * size);
      EXPECT_GT(p.y, -0.05f);
      EXPECT_LT(rb->velocity().magnitude(), 6.0f);
    }
  }
};
}  // namespace

// Growing and shrinking: the size reaches its target within a third of a second, holds, and
// returns at 1.5 a second once 0.3 s remain; meanwhile the fighter stands at its new height with
// its damage and strength changed, and afterwards everything is as before.
TEST_F(ResizeTest, AFighterGrowsOrShrinksStandsAndReturnsToItsSize) {
  struct Case {
    float amount;
    int extraDamage;
    float extraStrength;
  };
  const Case cases[] = {{0.5f, 4, 1.0f}, {-0.5f, -1, -0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE("resize by " + std::to_string(c.amount));
    Reset(0.008f);
    CharacterMovement* enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    ResizePhysicsCharacter* resize = Resizer(enemy);
    ASSERT_TRUE(resize);
    CharacterPhysics* body = enemy->GetCharacterPhysics();
    const float standing = TorsoPosition(enemy).y;
    const float baseHeight = body->GetMaintainHeight()->Height();
    const float torsoMass = enemy->Torso()->mass();
    const float extraHeight = enemy->ExtraHeight();
    const float size = 1 + c.amount;

    resize->Resize(c.amount, 3);
    Frames(FramesFor(0.35f));
    EXPECT_FLOAT_EQ(resize->CurrentSize(), size);
    EXPECT_EQ(resize->IsOversized(), c.amount > 0);
    EXPECT_EQ(resize->IsDownsized(), c.amount < 0);
    EXPECT_EQ(enemy->GetExtraDamage(), c.extraDamage);
    EXPECT_FLOAT_EQ(body->ExtraStrengthM(), c.extraStrength);
    EXPECT_FLOAT_EQ(body->GetMaintainHeight()->Height(), baseHeight * size);
    EXPECT_FLOAT_EQ(enemy->ExtraHeight(), extraHeight + c.amount);
    EXPECT_FLOAT_EQ(enemy->Torso()->mass(), torsoMass * size);
    EXPECT_FLOAT_EQ(enemy->Torso()->transform()->lossyScale().x, size);

    // Standing at its new size within two seconds, and still at it until the return.
    Frames(FramesFor(1.95f));
    ExpectSaneBody(enemy, size);
    EXPECT_GT(TorsoUp(enemy), 0.9f);
    EXPECT_NEAR(TorsoPosition(enemy).y, standing * size, 0.15f);
    EXPECT_FLOAT_EQ(resize->CurrentSize(), size);

    // Returning: 0.3 s before the end, at 1.5 a second; then all as before.
    Frames(FramesFor(1.05f));
    EXPECT_EQ(resize->CurrentSize(), 1);
    EXPECT_FALSE(resize->IsResized());
    EXPECT_EQ(enemy->GetExtraDamage(), 0);
    EXPECT_EQ(body->ExtraStrengthM(), 0);
    EXPECT_FLOAT_EQ(body->GetMaintainHeight()->Height(), baseHeight);
    EXPECT_FLOAT_EQ(enemy->ExtraHeight(), extraHeight);
    EXPECT_FLOAT_EQ(enemy->Torso()->mass(), torsoMass);
    Frames(FramesFor(1.5f));
    ExpectSaneBody(enemy, 1);
    EXPECT_GT(TorsoUp(enemy), 0.9f);
    EXPECT_NEAR(TorsoPosition(enemy).y, standing, 0.08f);
  }
}

// Resizes add up; a short one (0.3 s or less) changes no size and keeps its flags and count; no
// run of shrinks folds the body below a quarter of its size; a fighter whose size adds no damage
// deals none extra.
TEST_F(ResizeTest, ResizesAddUpShortOnesKeepTheirFlagsAndShrinkingStopsAtAQuarter) {
  CharacterMovement* enemy = Standing("Enemy");
  ASSERT_TRUE(enemy);
  ResizePhysicsCharacter* resize = Resizer(enemy);
  ASSERT_TRUE(resize);

  resize->Resize(0.5f, 0.3f);
  Frames(FramesFor(0.5f));
  EXPECT_EQ(resize->CurrentSize(), 1);
  EXPECT_TRUE(resize->IsOversized());
  EXPECT_EQ(resize->GetExtraDamage(), 4);

  resize->Resize(0.25f, 2);
  Frames(FramesFor(0.3f));
  resize->Resize(0.25f, 2);
  Frames(FramesFor(0.4f));
  EXPECT_FLOAT_EQ(resize->CurrentSize(), 1.5f);
  EXPECT_EQ(resize->GetExtraDamage(), 12);
  resize->SetExtraDamageFromSize(false);
  EXPECT_EQ(enemy->GetExtraDamage(), 0);
  resize->SetExtraDamageFromSize(true);

  resize->Resize(-1, 2);
  Frames(FramesFor(0.7f));
  EXPECT_FLOAT_EQ(resize->CurrentSize(), 0.5f);
  resize->Resize(-1, 2);
  Frames(FramesFor(0.4f));
  EXPECT_FLOAT_EQ(resize->CurrentSize(), ResizePhysicsCharacter::kSmallestSize);
  EXPECT_EQ(resize->GetExtraDamage(), 4);  // three grows and two shrinks
  EXPECT_TRUE(resize->IsDownsized());
  Frames(FramesFor(2.0f));
  EXPECT_EQ(resize->CurrentSize(), 1);
  ExpectSaneBody(enemy, 1);
}

// The swelling event resizes its own character by the data's size for the data's time; without
// data it does nothing.
TEST_F(ResizeTest, TheSwellingEventResizesItsCharacter) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero && hero->SendAnim());
  ResizePhysicsCharacter* resize = Resizer(hero);
  ASSERT_TRUE(resize);
  hero->SendAnim()->GetSwoll(nullptr);
  EXPECT_FALSE(resize->IsResized());
  AnimationMessageData data;
  data.size = 0.5f;
  data.time = 2;
  hero->SendAnim()->GetSwoll(&data);
  EXPECT_TRUE(resize->IsOversized());
  EXPECT_FLOAT_EQ(resize->ResizeTime(), 2);
  EXPECT_FLOAT_EQ(resize->TargetSize(), 1.5f);
  EXPECT_EQ(hero->GetExtraDamage(), 4);
}

// The shipped move: its clip's event swells the hero by the move's data, and the move ends.
TEST_F(ResizeTest, TheGetSwollMoveGrowsTheHero) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  auto* move = Resources::Load<CharacterMovementState>("MovementStates/GetSwoll");
  ASSERT_TRUE(move);
  ASSERT_TRUE(hero->PlayMovementState(move, true));
  Frames(FramesFor(1.2f));
  ResizePhysicsCharacter* resize = Resizer(hero);
  EXPECT_TRUE(resize->IsOversized());
  EXPECT_FLOAT_EQ(resize->CurrentSize(), 1.5f);
  EXPECT_FALSE(hero->IsRunning(Ref<CharacterMovementState>(move)));
  Frames(FramesFor(5.0f));
  EXPECT_EQ(resize->CurrentSize(), 1);
  EXPECT_GT(TorsoUp(hero), 0.9f);
}
