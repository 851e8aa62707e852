// The self-playing keyboard road for two: a second player joins in the hub, both walk into the
// career door, each picks an archetype with their own cursor, and the dream leads into the run.
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/PlayerManager.h"
#include "progression/ArchetypeManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "support/KeyboardRoadTest.h"

namespace {
class HeroBotKeyboardRoadTest : public KeyboardRoadTest {
 protected:
  void SetUp() override {
    KeyboardRoadTest::SetUp();
    HeroBot::SetEnabled(true);
    HeroBotKeyboardRoad::SetPlayers(2);
  }
};

TEST_F(HeroBotKeyboardRoadTest, TwoBotsJoinInTheHubBothChooseAndDreamTheirWayIntoTheRun) {
  Open("Title");  // the first-run defaults
  Open("Hub");
  EXPECT_EQ(NextScene(20.0f), "Salary");
  EXPECT_EQ(PlayerManager::Instance(), nullptr);
  const GameState* state = GameProgressManager::CurrentGameState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->NumPlayers(), 2) << "the second player joined in the hub";
  Run(2.0f);
  ASSERT_NE(ArchetypeManager::Instance(), nullptr);
  EXPECT_EQ(ArchetypeManager::Instance()->Controllers().size(), 2u);
  EXPECT_EQ(NextScene(20.0f), "Nightmare");
  state = GameProgressManager::CurrentGameState();
  ASSERT_EQ(state->NumPlayers(), 2);
  for (int p = 0; p < 2; p++) {
    const OfficeArchitype* chosen = state->playerList[static_cast<size_t>(p)].architype.get();
    ASSERT_NE(chosen, nullptr) << "player " << p;
    EXPECT_TRUE(chosen->IsUnlocked() || chosen->IsSecret()) << chosen->name();
  }
  Run(1.0f);
  ASSERT_NE(PlayerManager::Instance(), nullptr);
  EXPECT_EQ(PlayerManager::Instance()->players.size(), 2u) << "both dream";
  EXPECT_EQ(NextScene(30.0f), "Run");
}
}  // namespace
