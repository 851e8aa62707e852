// The lobby's players: the players panel or X brings the second player in, the join prompt offers
// a place only while one is free, and each player wears their own look.
#include <string>

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/ui/Text.h"
#include "flow/GameModeSceneManager.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/NoPlayersScreen.h"
#include "flow/PlayerManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "support/KeyboardRoadTest.h"

namespace {
class LobbyPlayersTest : public KeyboardRoadTest {};

const Material* LookOf(const Ref<Unit>& unit) {
  const CharacterMovement* m = unit ? unit->Movement() : nullptr;
  return m && m->CharacterColors() ? m->CharacterColors()->CurrentMaterial() : nullptr;
}

TEST_F(LobbyPlayersTest, ThePanelOrXBringsTheSecondPlayerInWhoWearsTheirOwnLookAndThePromptGoes) {
  struct Case {
    const char* how;
    KeyCode keys[3];
    int players;
  } cases[] = {
      {"the one-player card", {KeyCode::Return}, 1},
      {"the two-player card", {KeyCode::RightArrow, KeyCode::Return}, 2},
      {"the one-player card, then X", {KeyCode::Return, KeyCode::X}, 2},
  };
  const Material* look[] = {Resources::Load<Material>("Materials/Characters/HeroBody"),
                            Resources::Load<Material>("Materials/Characters/Hero2Body")};
  ASSERT_TRUE(look[0] && look[1]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Open("Hub");
    Run(0.5f);  // the panel is up
    for (KeyCode key : c.keys) {
      if (key == KeyCode::None) break;
      Press(key);
      Run(0.5f);
    }
    Run(0.5f);
    const auto* hub = GameModeSceneManager::Instance();
    const auto* players = PlayerManager::Instance();
    ASSERT_TRUE(hub && players);
    ASSERT_EQ(static_cast<int>(players->players.size()), c.players);
    EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), c.players);
    EXPECT_EQ(hub->HasSpawnedPlayer2(), c.players == 2);
    EXPECT_EQ(hub->JoinText()->gameObject()->activeInHierarchy(), c.players == 1)
        << "a join prompt only while a place is free";
    for (int i = 0; i < c.players; i++) EXPECT_EQ(LookOf(players->players[static_cast<size_t>(i)]), look[i]) << i;
  }
}

// The self-playing road answers the panel as a player would: the card for the players it was
// asked for, so with two the second hero comes in by the panel.
TEST_F(LobbyPlayersTest, TheSelfPlayingRoadPicksThePanelsCardForItsPlayers) {
  HeroBot::SetEnabled(true);
  for (int asked : {1, 2}) {
    SCOPED_TRACE(asked);
    HeroBotKeyboardRoad::SetPlayers(asked);
    Open("Hub");
    Ref<NoPlayersScreen> panel(FindObjectOfType<NoPlayersScreen>(true));
    ASSERT_TRUE(panel);
    for (int i = 0; i < 300 && panel && !panel->HasExited(); i++) FrameLoop::RunFrame(kFrame);
    ASSERT_TRUE(panel) << "still in the lobby";
    ASSERT_TRUE(panel->HasExited());
    Run(0.5f);  // the join's own frames
    const auto* hub = GameModeSceneManager::Instance();
    const auto* players = PlayerManager::Instance();
    ASSERT_TRUE(hub && players);
    EXPECT_EQ(static_cast<int>(players->players.size()), asked);
    EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), asked);
    EXPECT_EQ(hub->JoinText()->gameObject()->activeInHierarchy(), asked == 1);
  }
}
}  // namespace
