// The shipped scenes a two-player run plays in start both heroes: the second as player 2, in the
// second player's look; and a scene's players stay with it when the next scene loads.
#include <string>

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/PlayerManager.h"
#include "progression/GameProgressManager.h"
#include "support/KeyboardRoadTest.h"

namespace {
class TwoPlayerScenesTest : public KeyboardRoadTest {};

TEST_F(TwoPlayerScenesTest, ATwoPlayerRunStartsBothHeroesInEachScene) {
  const Material* look[] = {Resources::Load<Material>("Materials/Characters/HeroBody"),
                            Resources::Load<Material>("Materials/Characters/Hero2Body")};
  ASSERT_TRUE(look[0] && look[1]);
  for (const char* scene : {"Boardroom", "Nightmare", "Sandbox", "Gym"}) {
    SCOPED_TRACE(scene);
    GameProgressManager::ClearProgress();
    GameProgressManager::AddSecondPlayer(nullptr);
    Open(scene);
    const auto* players = PlayerManager::Instance();
    ASSERT_TRUE(players);
    ASSERT_EQ(players->players.size(), 2u);
    EXPECT_EQ(players->totalPlayers, 2);
    for (int i = 0; i < 2; i++) {
      SCOPED_TRACE(i);
      const Unit* unit = players->players[static_cast<size_t>(i)].get();
      ASSERT_TRUE(unit && unit->GetPlayerInput() && unit->Movement());
      EXPECT_EQ(unit->GetPlayerInput()->PlayerNumber(), i);
      EXPECT_EQ(unit->Movement()->CharacterColors()->CurrentMaterial(), look[i]);
      EXPECT_TRUE(unit->IsAlive());
    }
  }
}

// The development scenes hold the saved-run holder, which outlives every scene: it must not carry
// their player, unit and time managers into the next scene, nor take them along when it is
// already there.
TEST_F(TwoPlayerScenesTest, ADevelopmentScenesManagersStayWithItsScene) {
  for (const char* scene : {"Boardroom", "Sandbox", "SandboxCoop", "EffectsTest"}) {
    SCOPED_TRACE(scene);
    GameProgressManager::ClearProgress();
    Open(scene);
    const PlayerManager* here = PlayerManager::Instance();
    ASSERT_TRUE(here);
    const size_t heroes = here->players.size();
    EXPECT_GE(heroes, 1u);
    Open("Nightmare");
    ASSERT_TRUE(PlayerManager::Instance());
    EXPECT_EQ(PlayerManager::Instance()->gameObject()->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(PlayerManager::Instance()->players.size(), 1u) << "the dream's own hero only";
    Open(scene);
    ASSERT_TRUE(PlayerManager::Instance()) << "reached from another scene";
    EXPECT_EQ(PlayerManager::Instance()->players.size(), heroes);
  }
}
}  // namespace
