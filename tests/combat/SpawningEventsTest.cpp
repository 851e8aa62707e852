// The rig's spawning events on real fighters: props cloned at the torso and between the hands, and
// the clothes line that runs with its character until its time is up or the character is stunned.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "character/Unit.h"
#include "combat/AnimationMessageData.h"
#include "combat/Health.h"
#include "engine/scene/ObjectQueries.h"
#include "states/EnemyMovementTrigger.h"
#include "support/RigEventTest.h"

namespace {
class SpawningEventsTest : public RigEventTest {
 protected:
  static EnemyMovementTrigger* Line() { return FindObjectOfType<EnemyMovementTrigger>(); }
  // One whole frame per physics step: the step is 0.02 s, so a frame of 0.02 s runs exactly one.
  static void Step() { FrameLoop::RunFrame(0.02f); }
};

TEST_F(SpawningEventsTest, PropsAppearAtTheTorsoAndBetweenTheHandsBesideTheCharacter) {
  GameObject* room = GameObject::Create("Room");
  CharacterMovement* hero = Spawn("Hero");
  ASSERT_TRUE(hero);
  hero->transform()->SetParent(room->transform());
  Frames(30);
  GameObject* prop = GameObject::Create("Prop");
  prop->transform()->SetPosition(Vector3(50, 50, 0));

  Rig(hero)->SpawnObject(prop);
  Rig(hero)->SpawnObjectAtHands(prop);
  std::vector<GameObject*> copies;
  for (int i = 0; i < room->transform()->childCount(); i++)
    if (GameObject* g = room->transform()->GetChild(i)->gameObject(); g->name() == "Prop(Clone)") copies.push_back(g);
  ASSERT_EQ(copies.size(), 2u);
  ExpectVector(copies[0]->transform()->position(), hero->Torso()->worldCenterOfMass());
  ExpectVector(copies[1]->transform()->position(),
               (hero->LeftHandEnd()->position() + hero->RightHandEnd()->position()) * 0.5f);
  // The hands are apart, so the midpoint is a point of its own, not either hand.
  EXPECT_GT((hero->LeftHandEnd()->position() - hero->RightHandEnd()->position()).magnitude(), 0.05f);
  EXPECT_EQ(copies[1]->transform()->rotation(), Quaternion::identity);
}

// The line follows for its time (1 s at 0.02 s a step and rate 1: 50 steps) and is then destroyed;
// a stun ends it at the next step.
TEST_F(SpawningEventsTest, TheClothesLineFollowsItsCharacterUntilItsTimeIsUpOrItIsStunned) {
  struct Case {
    std::optional<int> stunAfter;
    int lastStepAlive;
  };
  for (const Case& c : {Case{std::nullopt, 49}, Case{10, 10}}) {
    SCOPED_TRACE(c.stunAfter ? "stunned after 10 steps" : "runs its time");
    Reset(0.02f);
    CharacterMovement* hero = Fighter("Hero");
    ASSERT_TRUE(hero);
    Frames(30);
    auto data = std::make_unique<AnimationMessageData>();
    data->time = 1.0f;
    data->spawnObject = Ref<GameObject>(Resources::Load<GameObject>("Templates/Effects/ClothesLine"));
    ASSERT_TRUE(data->spawnObject);
    Rig(hero)->CreateClothesLine(data.get());
    ASSERT_TRUE(Line());
    EXPECT_EQ(Line()->owner.get(), hero->GetUnit());
    hero->AddVelocityToAllBodies(Vector3(3, 0, 0));
    // The steps after which the line was still there.
    int lived = 0;
    for (int i = 0; i < 60; i++) {
      if (c.stunAfter && i == *c.stunAfter) hero->SetStunTime(1.0f);
      Step();
      if (!Line()) break;
      lived++;
      const Vector3 at = Line()->transform()->position();
      EXPECT_NEAR(at.x, hero->Position().x, 1e-4f) << "step " << lived;
      EXPECT_EQ(at.z, 0.0f);
    }
    EXPECT_GE(lived, c.lastStepAlive);
    EXPECT_LE(lived, c.lastStepAlive + (c.stunAfter ? 0 : 1));
    EXPECT_FALSE(Line());
  }
}

// The line's strike zone hits a head in reach once, in its owner's name, and plays the reaction.
TEST_F(SpawningEventsTest, TheClothesLineHitsAnEnemyHeadOnceAndKnocksItOver) {
  CharacterMovement* hero = Spawn("Hero", 0);
  CharacterMovement* enemy = Spawn("Enemy", 3);
  ASSERT_TRUE(hero && enemy);
  Frames(FramesFor(1.0f));
  GiveHealth(enemy, 20);
  GameObject* copy = Instantiate(Resources::Load<GameObject>("Templates/Effects/ClothesLine"),
                                 enemy->Head()->worldCenterOfMass() - Vector3(0.3f, 0.45f, 0), Quaternion::identity);
  ASSERT_TRUE(copy);
  EnemyMovementTrigger* trap = copy->GetComponent<EnemyMovementTrigger>();
  trap->owner = Ref<Unit>(hero->GetUnit());
  Frames(1);
  EXPECT_TRUE(trap->HasCaught(enemy));
  EXPECT_EQ(StateName(enemy), "FallOver");
  const float afterHit = enemy->GetHealth()->CurrentHealth();
  EXPECT_LT(afterHit, 20.0f);
  Frames(FramesFor(0.5f));
  EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), afterHit) << "one hit per line";
}
}  // namespace
