/*
 * Spawns heroes and other characters and follows them through the player manager, the shared
 * instance that holds the living players, the count of dead ones and the second player's look.
 * Materials and the hero template are set on the manager first, because characters take their look
 * from it when they appear. A death moves a player from the list to the dead count, and the spawn
 * routine for a floor turns that count back into a new hero. Frames run between the steps wherever
 * a routine or a character's colours need one to take effect.
 */
#include <gtest/gtest.h>

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"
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
  // A reference to the manager's own list, not a copy, so the check after RemovePlayer sees the
  // change.
  const auto& players = PlayerManager::Instance()->players;
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].get(), hero->GetUnit());
  EXPECT_TRUE(hero->IsHero());
  EXPECT_FALSE(enemy->IsHero());
  PlayerManager::Instance()->RemovePlayer(hero->GetUnit());
  EXPECT_TRUE(players.empty());
  // Removing a player is not a death: the list empties but nobody is counted as waiting to return.
  EXPECT_EQ(PlayerManager::Instance()->DeadPlayerNumber(), 0);
}

// The second player's hero wears the second player's materials from its first frame; each hero's
// damage numbers take its player's colour once the effects exist.
TEST_F(PlayerManagerTest, TheSecondPlayerWearsItsOwnMaterialsAndNumberColour) {
  PlayerManager* players = PlayerManager::Instance();
  // The count and the materials are set before the heroes are spawned, so that the second one
  // finds them in its first frame.
  players->totalPlayers = 2;
  // Load returns a plain pointer. Locking its weak reference joins the ownership that already
  // exists, where a new shared pointer made from it would free the material a second time.
  players->secondPlayerMaterial = Resources::Load<Material>("Materials/Characters/Hero2Body")->weak_from_this().lock();
  players->secondPlayerTieMaterial =
      Resources::Load<Material>("Materials/Characters/Hero2Tie")->weak_from_this().lock();
  auto* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
  // The colours go by player order: yellow for the first and cyan for the second.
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
  // Looks at the mesh that is drawn as well as the recorded material, since the record alone would
  // not show that the renderer was changed.
  EXPECT_EQ(second->Torso()->GetComponentInChildren<MeshRenderer>()->sharedMaterial().get(), hero2);
  EXPECT_EQ(second->CharacterColors()->CurrentTieMaterial(),
            Resources::Load<Material>("Materials/Characters/Hero2Tie"));
  EXPECT_EQ(second->CharacterColors()->CurrentWeaponMaterial(),
            Resources::Load<Material>("Materials/Characters/HeroWeapon"))
      << "a material the manager lacks stays the hero's";
  EXPECT_EQ(first->CharacterColors()->DamageNumberColor(), Color::yellow);
  EXPECT_EQ(second->CharacterColors()->DamageNumberColor(), Color::cyan);
}

// A run set up for two makes the second hero from the hero template as player 2, in player 2's
// look; when that hero dies while the partner lives it leaves the players, and the next elevator
// ride brings a fresh player 2 back at that floor's elevator.
TEST_F(PlayerManagerTest, ASecondPlayerJoinsAndADeadCoopPlayerReturnsAtTheElevator) {
  PlayerManager* players = PlayerManager::Instance();
  // The second player is built from this template, so it must be set before AddSecondPlayer is
  // called.
  players->heroPrefab = Ref<GameObject>(Resources::Load<GameObject>("Templates/Characters/Hero"));
  players->secondPlayerMaterial = Resources::Load<Material>("Materials/Characters/Hero2Body")->weak_from_this().lock();
  CharacterMovement* first = Spawn("Hero", 0);
  ASSERT_TRUE(first);
  Unit* second = players->AddSecondPlayer();
  ASSERT_TRUE(second && second->GetPlayerInput());
  players->SetUpPlayers();
  // Player numbers count from zero: 1 is the second player.
  EXPECT_EQ(second->GetPlayerInput()->PlayerNumber(), 1);
  EXPECT_EQ(players->totalPlayers, 2);
  ASSERT_EQ(players->players.size(), 2u);
  Frames(2);
  const Material* hero2 = Resources::Load<Material>("Materials/Characters/Hero2Body");
  EXPECT_EQ(second->Movement()->CharacterColors()->CurrentMaterial(), hero2);

  // Both alive: a ride brings nobody.
  GameObject* floorObject = GameObject::Create("Floor 3");
  GameObject* elevatorObject = GameObject::Create("Elevator");
  elevatorObject->transform()->SetParent(floorObject->transform());
  // The unusual spot, 6 across and 12 up, is far from both heroes, so a returning player found
  // there can only have been placed by the elevator.
  elevatorObject->transform()->SetPosition(Vector3(6, 12, 0));
  elevatorObject->AddComponent<Elevator>();
  auto* floor = floorObject->AddComponent<FloorHolder>();
  // SpawnPlayer is a routine, so it is handed to Routines and given a frame before its result is
  // checked.
  Routines::Start(players->SpawnPlayer(Ref<FloorHolder>(floor)), players);
  Frames(1);
  EXPECT_EQ(players->players.size(), 2u);

  Damage kill(nullptr, 1000, DamageType::Melee);
  // A single hit of 1000 kills the hero. The list and the dead count are checked straight after
  // it, before any frame runs.
  second->GetHealth()->TakeDamage(kill);
  ASSERT_EQ(players->players.size(), 1u) << "the partner lives on";
  EXPECT_EQ(players->DeadPlayerNumber(), 1);
  Frames(1);

  // The same call as before, but now one player is counted as dead, so this ride does add someone.
  Routines::Start(players->SpawnPlayer(Ref<FloorHolder>(floor)), players);
  Frames(1);
  ASSERT_EQ(players->players.size(), 2u);
  Unit* back = players->players.back().get();
  // The returning player is a new unit, not the dead one revived; pointers to the old unit do not
  // lead to it.
  ASSERT_TRUE(back && back != second);
  EXPECT_EQ(back->GetPlayerInput()->PlayerNumber(), 1);
  EXPECT_NEAR(back->transform()->position().x, 6, 1e-4f);
  EXPECT_NEAR(back->transform()->position().y, 12, 1e-4f);
  // Only x and y come from the elevator. The depth is 3.25 although the elevator stands at z = 0.
  EXPECT_FLOAT_EQ(back->transform()->position().z, 3.25f);
  // The new hero needs a frame of its own before it wears the second player's material.
  Frames(1);
  EXPECT_EQ(back->Movement()->CharacterColors()->CurrentMaterial(), hero2);
  EXPECT_TRUE(back->GetHealth()->IsAlive());
}
