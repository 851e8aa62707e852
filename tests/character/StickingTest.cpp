// Sticking on the game's enemy: glue sticks the first two parts that touch the ground (floors too),
// a clean part never sticks to a floor, and a stuck part holds for its time (a third of it on a
// corpse) unless a pull stronger than its weakening hold tears it loose.
#include <vector>

#include "character/ConsiderStickingBodyPart.h"
#include "character/StickBodyPartToWall.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/DriverTest.h"

namespace {
class StickingTest : public DriverTest {
 protected:
  // An enemy on the floor at x 0; its parts glued before its feet first touch the floor.
  static CharacterMovement* Enemy(bool glued) {
    CharacterMovement* c = Spawn("Enemy");
    if (c && glued)
      for (ConsiderStickingBodyPart* part : c->GetComponentsInChildren<ConsiderStickingBodyPart>())
        part->GuaranteeSticking();
    return c;
  }
  // The parts stuck now (a released part's component lingers until the frame ends).
  static std::vector<StickBodyPartToWall*> Stuck(CharacterMovement* c) {
    std::vector<StickBodyPartToWall*> stuck = c->GetComponentsInChildren<StickBodyPartToWall>();
    std::erase_if(stuck, [](const StickBodyPartToWall* s) { return s->IsDestroyed(); });
    return stuck;
  }
  static void GiveStickyWalls() {
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->enemiesStickToWalls = true;
    GameObject::Create("Passives")->AddComponent<PassiveManager>()->activePassiveDictionary[0].emplace_back(card);
  }
};

// Glued feet stick to the floor they stand on; a knock that brings hands and head down too adds
// nothing past two parts. A clean, stunned enemy of a sticky-walls player stands and falls on the
// floor without sticking.
TEST_F(StickingTest, GlueSticksAtMostTwoPartsAndACleanPartNeverSticksToAFloor) {
  struct Case {
    bool glued, stunnedWithPassive;
    int stuck;
  } cases[] = {{true, false, 2}, {false, true, 0}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.glued << c.stunnedWithPassive);
    Reset(0.008f);
    Random::InitState(7);
    if (c.stunnedWithPassive) GiveStickyWalls();
    CharacterMovement* enemy = Enemy(c.glued);
    ASSERT_NE(enemy, nullptr);
    if (c.stunnedWithPassive) enemy->SetStunTime(5.0f);
    Frames(FramesFor(0.5f));
    EXPECT_EQ(enemy->StickingBodyPartCount(), c.stuck);
    enemy->Knock(Vector3(0, 0, 0), TorsoPosition(enemy) + Vector3(-0.3f, 0.3f, 0), 0.0f, 0.0f);
    enemy->AddVelocityToAllBodies(Vector3(4, 1, 0));
    Frames(FramesFor(1.5f));
    EXPECT_EQ(enemy->StickingBodyPartCount(), c.stuck);
    EXPECT_EQ(static_cast<int>(Stuck(enemy).size()), c.stuck);
    EXPECT_TRUE(IsFinite(TorsoPosition(enemy)));
  }
}

// A part glued on a living enemy holds for 8 s of frame time. Death frees every stuck part, and
// a corpse no longer sticks by glue; a part that sticks after death (the stunned corpse of a
// sticky-walls player thrown at a wall) counts its time three times as fast: free after 8/3 s.
TEST_F(StickingTest, AStuckPartComesFreeAfterItsTimeAndThreeTimesFasterDead) {
  struct Case {
    bool dead;
    float pace, freeAfter;
  } cases[] = {{false, 1.0f, 8.1f}, {true, 3.0f, 2.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dead);
    Reset(0.008f);
    Random::InitState(4);
    CharacterMovement* enemy = Enemy(true);
    ASSERT_NE(enemy, nullptr);
    Frames(1);
    ASSERT_EQ(enemy->StickingBodyPartCount(), 2);
    if (c.dead) {
      GiveStickyWalls();
      GameObject* wall = GameObject::Create("Wall");
      wall->SetLayer(kGround);
      wall->transform()->SetPosition(Vector3(0.6f, 2, 0));
      wall->AddComponent<BoxCollider>()->SetSize(Vector3(0.2f, 4, 4));
      Damage death(nullptr, 1000.0f, DamageType::Melee);
      enemy->GetHealth()->TakeDamage(death);
      ASSERT_FALSE(enemy->IsAlive());
      EXPECT_EQ(enemy->StickingBodyPartCount(), 0);
      enemy->SetStunTime(20.0f);
      for (int i = 0; i < FramesFor(3.0f) && Stuck(enemy).empty(); i++) {
        if (i % 30 == 0) enemy->AddVelocityToAllBodies(Vector3(1, 0, 0));
        Frames(1);
      }
      // Held still from here: a limp body flopping on one stuck part tears it loose once the
      // hold weakens (the pull case below), and this case is about the clock alone.
      for (const Ref<Rigidbody>& body : enemy->AllRigidbodies()) {
        body->SetVelocity(Vector3(0, 0, 0));
        body->SetIsKinematic(true);
      }
    }
    std::vector<StickBodyPartToWall*> stuck = Stuck(enemy);
    ASSERT_FALSE(stuck.empty());
    Ref<StickBodyPartToWall> first(stuck[0]);
    Ref<ConfigurableJoint> joint(first->Joint());
    const float before = first->StickTime();
    Frames(FramesFor(0.5f));
    ASSERT_TRUE(first);
    EXPECT_NEAR(before - first->StickTime(), c.pace * 0.5f, 0.02f);
    EXPECT_TRUE(joint);
    Frames(FramesFor(c.freeAfter - 0.5f));
    EXPECT_FALSE(first);
    EXPECT_FALSE(joint);
  }
}

// The hold is 5000 N until 4 s are left, then 1000 N a second left: a 3000 N pull on a stuck foot
// holds early and tears it loose late.
TEST_F(StickingTest, APullStrongerThanTheWeakeningHoldTearsAPartLoose) {
  struct Case {
    float after;
    bool torn;
  } cases[] = {{2.0f, false}, {6.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Reset(0.008f);
    CharacterMovement* enemy = Enemy(true);
    ASSERT_NE(enemy, nullptr);
    Frames(1);
    std::vector<StickBodyPartToWall*> stuck = Stuck(enemy);
    ASSERT_FALSE(stuck.empty());
    Ref<StickBodyPartToWall> part(stuck[0]);
    Frames(FramesFor(c.after));
    ASSERT_TRUE(part);
    EXPECT_NEAR(part->Joint()->breakForce, std::min(5000.0f, 1000.0f * part->StickTime()), 1.0f);
    Rigidbody* body = part->Body();
    for (int i = 0; i < 5; i++) {
      body->AddForce(Vector3(0, 3000, 0));
      Frames(1);
    }
    EXPECT_EQ(static_cast<bool>(part), !c.torn);
  }
}
}  // namespace
