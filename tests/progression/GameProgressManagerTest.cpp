// The run state rebuilt by each run scene from the saved run's definition.
#include <string>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "flow/PlayerManager.h"
#include "progression/Experience.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "states/CharacterMovementState.h"
#include "support/ExperienceAccess.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
// Exercises how the run state is built, added to and saved, reading every result through the
// static CurrentGameState. The tests first prepare what the state comes from, either the data
// manager's slots or an archetype, then bring a manager to life with RunScene. Slots have to be
// written before RunScene, because the state is built from them there. The state does not need a
// living manager: one test fills it before any run scene exists and checks what the next scene
// keeps.
class GameProgressManagerTest : public SavedRunTest {
 protected:
  // A run scene's manager that knows the moves PunchRight, PunchLeft and Kick.
  static GameProgressManager* RunScene() {
    GameObject* go = GameObject::Create("Progress");
    // The object stays inactive until the JSON has filled the fields, so activation finds the
    // archetype and the move list already in place.
    go->SetActive(false);
    auto* progress = go->AddComponent<GameProgressManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({
        "startingArchitype": "Archetypes/Employee",
        "_allMoves": ["MovementStates/PunchRight", "MovementStates/PunchLeft", "MovementStates/Kick"]})"),
                         *progress, "test");
    go->SetActive(true);
    return progress;
  }
  static std::vector<std::string> Names(const std::vector<Ref<CharacterMovementState>>& moves) {
    std::vector<std::string> names;
    for (const auto& m : moves) names.push_back(m->name());
    return names;
  }
  // The index is not checked: a state must exist and `player` must be below its NumPlayers().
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
  // Capturing has to begin before RunScene, since the unknown name is reported while the state is
  // being built.
  LogCapture log;
  RunScene();
  ASSERT_TRUE(GameProgressManager::CurrentGameState());
  EXPECT_EQ(GameProgressManager::CurrentGameState()->NumPlayers(), 1);
  // Slot 0 gives PunchRight, slot 1 nothing, slots 2 and 3 one Kick each; slots 4 and 5 are still
  // empty from the first start and add no entry.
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
  // A marker that must be lost: the rebuilt state below reads 0, not 15.
  GameProgressManager::CurrentGameState()->xpPoints = 15;
  LogCapture log;
  GameProgressManager::AddSecondPlayer(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "There are already 2 players, no need to set up another"), 1);
  RunScene();
  GameState* state = GameProgressManager::CurrentGameState();
  ASSERT_EQ(state->NumPlayers(), 2);
  EXPECT_EQ(state->xpPoints, 0);
  EXPECT_EQ(Moves(1), Moves(0));
  // The first-run slots hold four names and two blanks, so each player gets four moves.
  EXPECT_EQ(Moves(1), (std::vector<std::string>{"PunchRight", "PunchLeft", "Kick", "Kick"}));
}
// The archetype's own moves, each full, make a player built from it.
TEST_F(GameProgressManagerTest, APlayerBuiltFromAnArchetypeStartsWithItsMovesFull) {
  GameProgressManager* progress = RunScene();
  OfficeArchitype* employee = progress->StartingArchitype();
  ASSERT_TRUE(employee);
  progress->InitProgress(employee);
  const GameStatePlayerData& entry = GameProgressManager::CurrentGameState()->playerList[0];
  // One Kick, where the first-run slots would give two, shows that the list comes from the
  // archetype.
  EXPECT_EQ(Names(entry.movesList), (std::vector<std::string>{"PunchRight", "PunchLeft", "Kick"}));
  // The two lists run in parallel, ammunition i belonging to move i; the size check also guards
  // the indexing below.
  ASSERT_EQ(entry.movesAmmoList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(entry.movesAmmoList[i], entry.movesList[i]->maxAmmo);
  // `entry` refers into playerList, which AddSecondPlayer extends, so the names are copied out
  // first and `entry` is not used afterwards.
  const std::vector<std::string> first = Names(entry.movesList);
  GameProgressManager::AddSecondPlayer(employee);
  EXPECT_EQ(Names(GameProgressManager::CurrentGameState()->playerList[1].movesList), first);
}

// A ride saves the hero's moves as they stand, with what ammunition is left, the career's
// promotion counters and the experience bar; a dead hero is not saved.
TEST_F(GameProgressManagerTest, SavingTakesTheMovesAsTheyStandAndThePromotionCounters) {
  MakeDataManager();
  GameObject* game = GameObject::Create("Game");
  game->SetActive(false);
  game->AddComponent<UnitManager>();
  game->AddComponent<PlayerManager>();
  game->AddComponent<MoveManager>();
  auto* promotion = game->AddComponent<PlayerPromotion>();
  auto* xp = game->AddComponent<Experience>();
  game->SetActive(true);
  GameProgressManager* progress = RunScene();

  GameObject* hero = GameObject::Create("Hero");
  hero->SetActive(false);
  hero->AddComponent<Unit>()->AssignNewFaction(FactionType::Hero, 0.0f);
  hero->AddComponent<Health>()->maxHealth = 12;
  hero->AddComponent<CharacterMovement>();
  hero->AddComponent<PlayerInput>();
  hero->SetActive(true);
  MoveListObject* list = MoveManager::Instance()->GetMoveList(0);
  ASSERT_TRUE(list);
  ASSERT_FALSE(list->moves.empty());
  // Changes the hero's live list, the one SaveProgress reads.
  list->moves[0].currentAmmo = 7;

  // The four values 3, 5, 35 and 12 all differ, so a counter saved into the wrong field shows up.
  promotion->SetPromotionLevel(3);
  promotion->SetPromotionDoorLevel(5);
  ExperienceAccess::SetMax(xp, 35);
  ExperienceAccess::SetPoints(xp, 12);
  progress->SaveProgress();
  const GameState* state = GameProgressManager::CurrentGameState();
  EXPECT_EQ(state->promotionLevel, 3);
  EXPECT_EQ(state->promotionDoorLevel, 5);
  ASSERT_EQ(state->playerList[0].movesList.size(), list->moves.size());
  EXPECT_EQ(state->playerList[0].movesAmmoList[0], 7);
  EXPECT_EQ(state->xpPoints, 12);
  EXPECT_EQ(state->maxXPPoints, 35);

  hero->GetComponent<Health>()->SetCurrentHealth(0);
  // Without this change the last check could not tell a skipped save from a repeated one: a save
  // would now write 2, a skipped one leaves 7.
  list->moves[0].currentAmmo = 2;
  progress->SaveProgress();
  EXPECT_EQ(state->playerList[0].movesAmmoList[0], 7);
}
}  // namespace
