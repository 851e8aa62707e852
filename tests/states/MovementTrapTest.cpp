// The movement trap on real fighters: when it catches, whom, what its push does, and a trap with
// damage but no owner.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "character/Unit.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "presentation/ShrinkAfterTime.h"
#include "states/EnemyMovementTrigger.h"
#include "support/AuthoredFields.h"
#include "support/DebugLogOn.h"
#include "support/HeroStateTest.h"

namespace {
class MovementTrapTest : public HeroStateTest {
 protected:
  // A trap at `at`, its fields set before it wakes.
  static EnemyMovementTrigger* Trap(Vector3 at, const std::function<void(EnemyMovementTrigger&)>& set) {
    GameObject* g = GameObject::Create("Trap");
    g->SetActive(false);
    g->transform()->SetPosition(at);
    EnemyMovementTrigger* trap = g->AddComponent<EnemyMovementTrigger>();
    trap->requireHead = false;
    set(*trap);
    g->SetActive(true);
    return trap;
  }
  static Vector3 HeadAt(const CharacterMovement* c) { return c->Head()->worldCenterOfMass(); }
};

// The trap catches while its remaining life is at least `_effectTimeM` of its start: a character
// that walks in (here: the trap moved onto it) after that is left alone.
TEST_F(MovementTrapTest, CatchesOnlyDuringItsEffectTime) {
  struct Case {
    float effectTimeM;
    float moveOnAfter;
    bool caught;
  };
  for (const Case& c :
       {Case{0.5f, 0.9f, true}, Case{0.5f, 1.1f, false}, Case{1.0f, 0.0f, true}, Case{1.0f, 0.1f, false}}) {
    SCOPED_TRACE(testing::Message() << c.effectTimeM << " after " << c.moveOnAfter);
    CharacterMovement* enemy = Standing("Enemy", 4.0f);
    ASSERT_TRUE(enemy);
    EnemyMovementTrigger* trap = Trap(Vector3(-20, 1, 0), [&](EnemyMovementTrigger& t) {
      Author(t, "_life", 2.0f);
      Author(t, "_effectTimeM", c.effectTimeM);
    });
    Frames(FramesFor(c.moveOnAfter));
    trap->transform()->SetPosition(HeadAt(enemy));
    Frames(1);
    EXPECT_EQ(trap->HasCaught(enemy), c.caught);
    Object::DestroyImmediate(trap->gameObject());
    Object::DestroyImmediate(enemy->gameObject());
  }
}

// With `requireHead` only a collider of the head catches: a sphere round the shins does not.
TEST_F(MovementTrapTest, RequireHeadIgnoresTheLegs) {
  for (bool requireHead : {true, false}) {
    SCOPED_TRACE(requireHead);
    CharacterMovement* enemy = Standing("Enemy", 4.0f);
    ASSERT_TRUE(enemy);
    EnemyMovementTrigger* trap = Trap(enemy->LeftLeg()->worldCenterOfMass(), [&](EnemyMovementTrigger& t) {
      t.requireHead = requireHead;
      t.range = 0.3f;
      Author(t, "_zeroZ", false);
    });
    Frames(1);
    EXPECT_EQ(trap->HasCaught(enemy), !requireHead);
    Object::DestroyImmediate(trap->gameObject());
    Object::DestroyImmediate(enemy->gameObject());
  }
}

// The push is authored for a character facing +x; on the depth plane its z side is chosen by
// where the trap lies: a unit or more deeper than the character pushes it deeper.
TEST_F(MovementTrapTest, PushFollowsFacingOrDepth) {
  struct Case {
    const char* what;
    int facing;
    bool onDepthPlane;
    float trapDeeperBy;
    Vector3 force;
    Vector3 added;
  };
  const Case cases[] = {
      {"facing left", -1, false, 0, Vector3(2, 3, 0), Vector3(-2, 3, 0)},
      {"facing right", 1, false, 0, Vector3(2, 3, 0), Vector3(2, 3, 0)},
      {"trap 1.5 deeper", 1, true, 1.5f, Vector3(0, 1, 2), Vector3(0, 1, 2)},
      {"trap 0.5 deeper", 1, true, 0.5f, Vector3(0, 1, 2), Vector3(0, 1, -2)},
      {"trap in front", -1, true, -2.0f, Vector3(1, 0, 2), Vector3(1, 0, -2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterMovement* enemy = Standing("Enemy", 4.0f);
    ASSERT_TRUE(enemy);
    enemy->ForceFacingDirection(c.facing);
    if (c.onDepthPlane) enemy->SetXYWalking();
    Vector3 at = HeadAt(enemy);
    at.z = enemy->Position().z + c.trapDeeperBy;
    EnemyMovementTrigger* trap = Trap(at, [&](EnemyMovementTrigger& t) { Author(t, "_addForce", c.force); });
    std::vector<Vector3> before;
    for (const Ref<Rigidbody>& b : enemy->AllRigidbodies()) before.push_back(b->velocity());
    trap->Update();
    ASSERT_TRUE(trap->HasCaught(enemy));
    for (size_t i = 0; i < before.size(); i++) {
      const Vector3 d = enemy->AllRigidbodies()[i]->velocity() - before[i];
      EXPECT_NEAR(d.x, c.added.x, 1e-4f) << i;
      EXPECT_NEAR(d.y, c.added.y, 1e-4f) << i;
      EXPECT_NEAR(d.z, c.added.z, 1e-4f) << i;
    }
    Object::DestroyImmediate(trap->gameObject());
    Object::DestroyImmediate(enemy->gameObject());
  }
}

// Damage is dealt in the owner's name, so a trap with damage and no owner deals none; it still
// trips whoever it catches and says once what is missing.
TEST_F(MovementTrapTest, DamageWithoutAnOwnerIsSkippedAndTheRestStillHappens) {
  CharacterMovement* a = Standing("Enemy", 4.0f);
  CharacterMovement* b = Standing("Enemy", 4.3f);
  ASSERT_TRUE(a && b);
  auto* clothesLine = Resources::Load<DamageData>("DamageData/ClothesLine Damage");
  ASSERT_TRUE(clothesLine);
  DebugLogOn debugLines;
  LogCapture log;
  EnemyMovementTrigger* trap = Trap((HeadAt(a) + HeadAt(b)) * 0.5f, [&](EnemyMovementTrigger& t) {
    t.range = 0.8f;
    Author(t, "_damageData", clothesLine);
    Author(t, "_reactionState", Resources::Load<CharacterMovementState>("MovementStates/FallOver"));
  });
  const float health = a->GetHealth()->CurrentHealth();
  Frames(1);
  for (CharacterMovement* c : {a, b}) {
    EXPECT_TRUE(trap->HasCaught(c));
    EXPECT_EQ(c->GetHealth()->CurrentHealth(), health);
    EXPECT_EQ(StateName(c), "FallOver");
  }
  EXPECT_EQ(log.Count(LogLevel::Warning, "no owner"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "Damage from trap "), 0);

  // The same trap with an owner hurts.
  CharacterMovement* c = Standing("Enemy", 8.0f);
  EnemyMovementTrigger* owned = Trap(HeadAt(c), [&](EnemyMovementTrigger& t) {
    Author(t, "_damageData", clothesLine);
    t.owner = Ref<Unit>(hero->GetUnit());
  });
  Frames(1);
  EXPECT_TRUE(owned->HasCaught(c));
  EXPECT_LT(c->GetHealth()->CurrentHealth(), health);
}

// At the end of its life a trap with a shrinking component hands over to it (which shrinks the
// object away and switches it off); one without goes at once.
TEST_F(MovementTrapTest, EndOfLifeShrinksAwayOrGoes) {
  for (bool shrinks : {true, false}) {
    SCOPED_TRACE(shrinks);
    EnemyMovementTrigger* trap = Trap(Vector3(-20, 1, 0), [&](EnemyMovementTrigger& t) {
      Author(t, "_life", 0.5f);
      if (!shrinks) return;
      ShrinkAfterTime* shrink = t.gameObject()->AddComponent<ShrinkAfterTime>();
      shrink->SetEnabled(false);
      Author(*shrink, "_lifeTime", 0.0f);
      Author(*shrink, "_shrinkTime", 0.3f);
    });
    Ref<GameObject> object(trap->gameObject());
    Frames(FramesFor(0.4f));
    ASSERT_TRUE(object);
    EXPECT_TRUE(trap->enabled());
    Frames(FramesFor(0.2f));
    if (!shrinks) {
      EXPECT_FALSE(object);
      continue;
    }
    ASSERT_TRUE(object);
    EXPECT_FALSE(trap->enabled());
    EXPECT_LT(object->transform()->localScale().x, 1.0f);
    Frames(FramesFor(0.4f));
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->activeSelf());
    Object::DestroyImmediate(object.get());
  }
}
}  // namespace
