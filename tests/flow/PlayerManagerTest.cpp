#include <gtest/gtest.h>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "flow/PlayerManager.h"
#include "support/FighterFixture.h"

namespace {
class PlayerManagerTest : public DriverTest {};
}  // namespace

// A character with a player input registers its unit as a player at creation; others do not.
TEST_F(PlayerManagerTest, HeroesRegisterAsPlayersAndEnemiesDoNot) {
  CharacterMovement* hero = Spawn("Hero", 0);
  CharacterMovement* enemy = Spawn("Enemy", 3);
  CharacterMovement* worker = Spawn("Worker", 6);
  ASSERT_TRUE(hero && enemy && worker);
  EXPECT_EQ(worker->GetUnit()->Faction(), FactionType::Neutral);
  const auto& players = PlayerManager::Instance()->players;
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].get(), hero->GetUnit());
  EXPECT_TRUE(hero->IsHero());
  EXPECT_FALSE(enemy->IsHero());
  PlayerManager::Instance()->RemovePlayer(hero->GetUnit());
  EXPECT_TRUE(players.empty());
  EXPECT_EQ(PlayerManager::Instance()->DeadPlayerNumber(), 0);
}
