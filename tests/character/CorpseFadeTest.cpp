// A corpse's colours fade on game time, and only a fully faded corpse leaves the fighting layers.
#include <gtest/gtest.h>

#include "character/CharacterColors.h"
#include "character/LayerMasks.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/physics/Collider.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class CorpseFadeTest : public DriverTest {};

TEST_F(CorpseFadeTest, TheCorpseLeavesTheFightingLayersOnlyOnceItsColoursHaveFaded) {
  CharacterMovement* enemy = Standing("Enemy");
  ASSERT_TRUE(enemy && enemy->CharacterColors());
  Health* health = enemy->GetHealth();
  Damage kill(nullptr, 100.0f, DamageType::Melee);
  health->TakeDamage(kill);
  ASSERT_FALSE(enemy->IsAlive());
  EXPECT_TRUE(enemy->CharacterColors()->IsFading());
  // The corpse stays in the scene for this test; its own removal is the health's business.
  health->SetEnabled(false);
  Collider* head = enemy->Head()->GetComponent<Collider>();
  Frames(FramesFor(5.0f));
  EXPECT_FALSE(enemy->CharacterColors()->FinishedFading());
  EXPECT_EQ(head->gameObject()->layer(), LayerMasks::kEnemyLayer) << "still fading: the corpse stays solid";
  Frames(FramesFor(1.5f));
  EXPECT_TRUE(enemy->CharacterColors()->FinishedFading());
  EXPECT_TRUE(DriverAccess::FadingCorpse(enemy));
  EXPECT_EQ(head->gameObject()->layer(), LayerMasks::kGroundLayer);
}
}  // namespace
