#include <gtest/gtest.h>

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/PlayerManager.h"
#include "presentation/EffectsController.h"
#include "support/DriverTest.h"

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

// The second player's hero wears the second player's materials from its first frame; each hero's
// damage numbers take its player's colour once the effects exist.
TEST_F(PlayerManagerTest, TheSecondPlayerWearsItsOwnMaterialsAndNumberColour) {
  PlayerManager* players = PlayerManager::Instance();
  players->totalPlayers = 2;
  players->secondPlayerMaterial = Resources::Load<Material>("Materials/Characters/Hero2Body")->weak_from_this().lock();
  players->secondPlayerTieMaterial =
      Resources::Load<Material>("Materials/Characters/Hero2Tie")->weak_from_this().lock();
  auto* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
  effects->heroDamageNumberColors = {Color::yellow, Color::cyan};
  CharacterMovement* first = Spawn("Hero", 0);
  CharacterMovement* second = Spawn("Hero2", 3);
  ASSERT_TRUE(first && second && first->CharacterColors() && second->CharacterColors());
  Frames(1);
  const Material* hero = Resources::Load<Material>("Materials/Characters/HeroBody");
  const Material* hero2 = Resources::Load<Material>("Materials/Characters/Hero2Body");
  ASSERT_TRUE(hero && hero2);
  EXPECT_EQ(first->CharacterColors()->CurrentMaterial(), hero);
  EXPECT_EQ(second->CharacterColors()->CurrentMaterial(), hero2);
  EXPECT_EQ(second->Torso()->GetComponentInChildren<MeshRenderer>()->sharedMaterial().get(), hero2);
  EXPECT_EQ(second->CharacterColors()->CurrentTieMaterial(),
            Resources::Load<Material>("Materials/Characters/Hero2Tie"));
  EXPECT_EQ(second->CharacterColors()->CurrentWeaponMaterial(),
            Resources::Load<Material>("Materials/Characters/HeroWeapon"))
      << "a material the manager lacks stays the hero's";
  EXPECT_EQ(first->CharacterColors()->DamageNumberColor(), Color::yellow);
  EXPECT_EQ(second->CharacterColors()->DamageNumberColor(), Color::cyan);
}
