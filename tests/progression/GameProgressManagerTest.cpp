// The run state rebuilt by each run scene from the saved run's definition.
#include <string>

#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "states/CharacterMovementState.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
class GameProgressManagerTest : public SavedRunTest {
 protected:
  // A run scene's manager that knows the moves PunchRight, PunchLeft and Kick.
  static GameProgressManager* RunScene() {
    GameObject* go = GameObject::Create("Progress");
    go->SetActive(false);
    auto* progress = go->AddComponent<GameProgressManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({
        "startingArchitype": "Archetypes/Employee",
        "_allMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"]})"),
                         *progress, "test");
    go->SetActive(true);
    return progress;
  }
  static std::vector<std::string> Moves(int player) {
    std::vector<std::string> names;
    for (const auto& m : GameProgressManager::CurrentGameState()->playerList[static_cast<size_t>(player)].movesList)
      names.push_back(m->name());
    return names;
  }
};

// The slots hold names in any case; a name without a move is reported and skipped, a repeat counts twice.
TEST_F(GameProgressManagerTest, TheRunStartsWithTheSlotMovesFoundWhateverTheirCase) {
  DataManager* data = MakeDataManager();
  data->SetPlayerMove(0, "PUNCHRIGHT");
  data->SetPlayerMove(1, "nosuchmove");
  data->SetPlayerMove(2, "kick");
  data->SetPlayerMove(3, "Kick");
  LogCapture log;
  RunScene();
  ASSERT_TRUE(GameProgressManager::CurrentGameState());
  EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), 1);
  EXPECT_EQ(Moves(0), (std::vector<std::string>{"PunchRight", "Kick", "Kick"}));
  EXPECT_EQ(log.Count(LogLevel::Error, "No move with name nosuchmove found"), 1);
  EXPECT_EQ(GameProgressManager::CurrentGameState()->xpPoints, 0);
  EXPECT_EQ(GameProgressManager::CurrentGameState()->maxXPPoints, 20);
}

// Of the previous state only the number of players carries over.
TEST_F(GameProgressManagerTest, ARunSceneKeepsOnlyThePlayerCount) {
  MakeDataManager();
  GameProgressManager::ClearProgress();
  GameProgressManager::AddSecondPlayer(nullptr);
  GameProgressManager::CurrentGameState()->xpPoints = 15;
  LogCapture log;
  GameProgressManager::AddSecondPlayer(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "There are already 2 players, no need to set up another"), 1);
  RunScene();
  GameState* state = GameProgressManager::CurrentGameState();
  ASSERT_EQ(state->NumPlayers(), 2);
  EXPECT_EQ(state->xpPoints, 0);
  EXPECT_EQ(Moves(1), Moves(0));
  EXPECT_EQ(Moves(1), (std::vector<std::string>{"PunchRight", "PunchLeft", "Kick", "Kick"}));
}
}  // namespace
