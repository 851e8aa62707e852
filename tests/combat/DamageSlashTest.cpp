// A slash hits each character of another side within its reach once, toward its facing (x scale).
#include <gtest/gtest.h>

#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/DamageSlash.h"
#include "combat/Health.h"
#include "support/RigEventTest.h"

namespace {
// Puts one slash between a hero and an enemy and follows it from its first hit to its own removal,
// checking health and knock on the way.
class DamageSlashTest : public RigEventTest {
 protected:
  void SetUp() override {
    RigEventTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
};

TEST_F(DamageSlashTest, ASlashHitsOtherSidesOnceTowardItsFacing) {
  CharacterMovement* hero = Spawn("Hero", 0);
  CharacterMovement* enemy = Spawn("Enemy", 3);
  ASSERT_TRUE(hero && enemy);
  Frames(FramesFor(1.0f));
  GiveHealth(enemy, 10);
  const float heroHealth = hero->GetHealth()->CurrentHealth();

  // Facing left, placed between the two and reaching both.
  GameObject* slashObject = GameObject::Create("Slash");
  slashObject->transform()->SetPosition(Vector3(1.5f, 1.0f, 0));
  // The negative x scale is the facing: the enemy at x = 3 stands right of the slash, yet must be
  // knocked left.
  slashObject->transform()->SetLocalScale(Vector3(-1, 1, 1));
  DamageSlash* slash = slashObject->AddComponent<DamageSlash>();
  slash->Setup(hero->GetUnit());
  // Both fighters are 1.5 from the slash, inside 2.5, so only the owner's side can spare the hero.
  ASSERT_TRUE(JsonFields::FromJson(JsonFields::json{{"_range", 2.5f}}, *slash, "test"));
  // Tests false once the slash is destroyed, which the last check relies on.
  const Ref<DamageSlash> kept(slash);
  Frames(1);
  EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), 9.0f);
  EXPECT_EQ(hero->GetHealth()->CurrentHealth(), heroHealth);
  EXPECT_LT(enemy->Torso()->velocity().x, -1.0f);

  Frames(FramesFor(0.3f));
  EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), 9.0f) << "one hit per slash";
  Frames(FramesFor(0.2f));
  EXPECT_FALSE(kept);
}
}  // namespace
