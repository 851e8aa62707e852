// The saved run's keys: first-run values, the end of a run, the move slots.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/ui/Text.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"
#include "support/AuthoredFields.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
struct IntKey {
  const char* key;
  int value;
};

void ExpectFirstRunValues() {
  const IntKey ints[] = {
      {"keyGame", 0},        {"currentLevel", 0}, {"protmotionLevel", 1}, {"currentHero", 0},   {"music", 0},
      {"sound", 1},          {"rate", 0},         {"highlestFloor", 0},   {"enemieskilled", 0}, {"bossKill", 0},
      {"enemieskillMax", 0}, {"bossKillMax", 0},  {"healthMaxBonus", 0}};
  for (const IntKey& k : ints) {
    SCOPED_TRACE(k.key);
    EXPECT_TRUE(PlayerPrefs::HasKey(k.key));
    EXPECT_EQ(PlayerPrefs::GetInt(k.key, -99), k.value);
  }
  EXPECT_EQ(PlayerPrefs::GetFloat("currentHp", -1.0f), 0.0f);
}

CharacterMovementState* Move(const std::string& name) {
  auto* s = ScriptableObject::CreateInstance<CharacterMovementState>();
  s->SetName(name);
  return s;
}
}  // namespace

TEST_F(SavedRunTest, AFirstStartWritesEveryKeyWithTheTestMovesInTheFirstSlots) {
  PlayerPrefs::SetInt("stale", 3);  // written before the store was ever set up
  DataManager* data = MakeDataManager();
  ExpectFirstRunValues();
  EXPECT_FALSE(PlayerPrefs::HasKey("stale"));
  const std::vector<std::string> slots = {"PunchRight", "PunchLeft", "Kick", "Kick", "", ""};
  for (int i = 0; i < 6; i++) EXPECT_EQ(data->GetPlayerMove(i), slots[static_cast<size_t>(i)]);
  data->SetCustomGameData();
  EXPECT_EQ(data->GetCustomGameData().playerMoves, std::vector<std::string>(slots.begin(), slots.begin() + 4));
}

// A second start finds the keys and leaves them.
TEST_F(SavedRunTest, ALaterStartKeepsTheSavedRun) {
  MakeDataManager();
  DataManager::SetCurrentLevel(5);
  Engine::ResetForTests();
  MakeDataManager();
  EXPECT_EQ(DataManager::CurrentLevel(), 5);
}

// Death with 12 kills against a record of 30 on level 7 against a record of 4: the records are
// raised where beaten, the run's keys start over, and the look and other classes' keys stay.
TEST_F(SavedRunTest, TheEndOfARunResetsTheRunAndKeepsTheHeroRecordsCareerAndSettings) {
  DataManager* data = MakeDataManager();
  DataManager::SetCurrentHero(1);
  DataManager::SetCurrentLevel(7);
  DataManager::SetPromotionLevel(4);
  DataManager::SetCurrentHP(3.5f);
  DataManager::SetHealthMaxBonus(2);
  DataManager::SetEnemiesKilled(12);
  DataManager::SetBossKilled(2);
  DataManager::SetMusic(1);
  DataManager::SetSound(0);
  PlayerPrefs::SetInt("highlestFloor", 4);
  PlayerPrefs::SetInt("enemieskillMax", 30);
  PlayerPrefs::SetInt("bossKillMax", 1);
  data->SetPlayerMove(4, "axe");
  // Other classes' keys: career, unlocks, flags and settings.
  const IntKey kept[] = {
      {"Unlock 2", 1}, {"Trophy 1", 1}, {"HasUnlockedCustomGame", 1}, {"Settings__canPlaceMoves", 1}};
  for (const IntKey& k : kept) PlayerPrefs::SetInt(k.key, k.value);
  PlayerPrefs::SetFloat("Settings_musicVolume", 0.25f);

  data->ClearDataNew();

  EXPECT_EQ(DataManager::CurrentHero(), 1);
  EXPECT_EQ(DataManager::HighLestFloor(), 7);
  EXPECT_EQ(DataManager::EnemiesKillMax(), 30);
  EXPECT_EQ(DataManager::BossKillMax(), 2);
  EXPECT_EQ(DataManager::CurrentLevel(), 0);
  EXPECT_EQ(DataManager::PromotionLevel(), 1);
  EXPECT_EQ(DataManager::CurrentHP(), 0.0f);
  EXPECT_EQ(DataManager::HealthMaxBonus(), 0);
  EXPECT_EQ(DataManager::EnemiesKilled(), 0);
  EXPECT_EQ(DataManager::BossKilled(), 0);
  EXPECT_EQ(data->GetPlayerMove(0), "PunchRight");
  EXPECT_EQ(data->GetPlayerMove(4), "");
  // Settings the player chose stay too.
  EXPECT_EQ(DataManager::Music(), 1);
  EXPECT_EQ(DataManager::Sound(), 0);
  for (const IntKey& k : kept) EXPECT_EQ(PlayerPrefs::GetInt(k.key), k.value) << k.key;
  EXPECT_EQ(PlayerPrefs::GetFloat("Settings_musicVolume"), 0.25f);
}

// Three moves after five: three names in lower case, the rest cleared, and the next run has
// exactly those. A list longer than the slots saves what fits and says so once.
TEST_F(SavedRunTest, ARideWritesTheMovesThatFitIntoTheSlots) {
  DataManager* data = MakeDataManager();
  MoveListObject list(nullptr, {});
  for (const char* n : {"Jab", "Kick", "Axe", "Dodge", "Roll"}) list.AddMove(Move(n));
  data->CaculatorData(list);
  list.moves.resize(3);
  data->CaculatorData(list);
  data->SetCustomGameData();
  EXPECT_EQ(data->GetCustomGameData().playerMoves, (std::vector<std::string>{"jab", "kick", "axe"}));

  for (int i = 0; i < 6; i++) list.AddMove(Move("Move" + std::to_string(i)));
  LogCapture log;
  data->CaculatorData(list);
  data->CaculatorData(list);
  EXPECT_EQ(log.Count(LogLevel::Warning, "move slots"), 1);
  data->SetCustomGameData();
  EXPECT_EQ(data->GetCustomGameData().playerMoves,
            (std::vector<std::string>{"jab", "kick", "axe", "move0", "move1", "move2"}));
}

TEST_F(SavedRunTest, OutsideTheRunSceneARideLeavesTheSlots) {
  DataManager* data = MakeDataManager(CurrentScence::Menu);
  MoveListObject list(nullptr, {});
  list.AddMove(Move("Jab"));
  data->CaculatorData(list);
  EXPECT_EQ(data->GetPlayerMove(0), "PunchRight");
  EXPECT_EQ(data->GetPlayerMove(1), "PunchLeft");
}

// A second data manager in a reloaded scene steps aside; the first keeps its flags.
TEST_F(SavedRunTest, ASecondDataManagerStepsAside) {
  DataManager* first = MakeDataManager();
  first->SetCheckAds(true);
  first->SetCountRate(3);
  MakeDataManager(CurrentScence::Menu);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(DataManager::Instance(), first);
  EXPECT_TRUE(first->CheckAds());
  EXPECT_EQ(first->CountRate(), 3);
  EXPECT_EQ(DataManager::SceneKind(), CurrentScence::GamePlay);
}

// The collect cooldown is real time: at a time scale of 0.02 two seconds still end it.
TEST_F(SavedRunTest, TheCollectCooldownRunsOnRealTime) {
  DataManager* data = MakeDataManager();
  Time::SetTimeScale(0.02f);
  data->DelayElevator(2.0f);
  EXPECT_FALSE(data->CanCollect());
  FrameLoop::RunFrames(60);
  EXPECT_FALSE(data->CanCollect());
  FrameLoop::RunFrames(70);
  EXPECT_TRUE(data->CanCollect());
}

// The promotion level reaches the experience bar's label while a bar is in the scene.
TEST_F(SavedRunTest, ThePromotionLevelShowsOnTheExperienceBar) {
  DataManager::SetPromotionLevel(2);  // no bar: only the key
  EXPECT_EQ(DataManager::PromotionLevel(), 2);
  GameObject* bar = GameObject::Create("Experience");
  auto* label = bar->AddComponent<Text>();
  Author(*bar->AddComponent<Experience>(), "textXp", label);
  DataManager::SetPromotionLevel(3);
  EXPECT_EQ(label->text(), "LV 3");
  EXPECT_EQ(DataManager::PromotionLevel(), 3);
}
