// Company files: the member order, round trips and names or files from outside.
#include <string>
#include <vector>

#include "building/CustomGameManager.h"
#include "building/EnemyType.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {
class CustomGameFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so no test goes on in the wrong
    // folder if this one is refused.
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The data folder is a static setting that outlives the fixture, so it is put back for the
    // tests that follow.
    PersistentData::UseDefaultDir();
  }
  std::string Folder() const { return _dir / "Startups"; }
  // Spells out the path the manager is expected to use, so that tests can place and read files
  // without going through it.
  std::string File(const std::string& name) const { return Folder() + "/" + name + ".startup"; }

  TempDir _dir;
};

TEST_F(CustomGameFileTest, ANewGameIsSavedWithAllElevenMembersInOrder) {
  CustomGameData game;
  game.saveName = "my company";
  ASSERT_TRUE(CustomGameManager::SaveCustomGameData(game));
  // The whole text is compared, so the member order, the indent of four spaces and the final
  // newline are all fixed. The save name is not among the members: it lives in the file name
  // alone.
  EXPECT_EQ(TempDir::Read(File("my company")),
            "{\n"
            "    \"difficultyLevel\": 0,\n"
            "    \"promotionType\": 0,\n"
            "    \"promotionsPerFloor\": 1,\n"
            "    \"addWaterCoolers\": true,\n"
            "    \"victoryMessage\": \"\",\n"
            "    \"playerMoves\": [],\n"
            "    \"playerPassives\": [],\n"
            "    \"playerSpecial\": \"\",\n"
            "    \"excludedMoves\": [],\n"
            "    \"excludedPassives\": [],\n"
            "    \"floors\": []\n"
            "}\n");
}

// Waves keep their order, counts and entry points, "Wait" a plain entry among them.
TEST_F(CustomGameFileTest, AGameComesBackFromItsFileAsItWasSaved) {
  // Values such as 2, false and 0.25 differ from the defaults written out in the test above, so a
  // member lost on the way would be noticed. 0.25 is also exact in binary, which allows a plain
  // equality check after the trip through text.
  CustomGameData game;
  game.saveName = "big corp";
  game.difficultyLevel = 2;
  game.promotionType = CustomGamePromotionType::Floor;
  game.promotionsPerFloor = 0.25f;
  game.addWaterCoolers = false;
  game.victoryMessage = "You own the place";
  game.playerMoves = {"PunchRight", "Kick"};
  game.playerPassives = {"Big Head"};
  game.excludedMoves = {"Axe"};
  game.floors.resize(2);
  game.floors[0].waves = {{"BasicEnemy", 2, SpawnLocationType::Elevator},
                          {"Wait", 10, SpawnLocationType::Random},
                          {"BasicEnemy", 3, SpawnLocationType::LeftWindow}};
  game.floors[1].waves = {{"NinjaBoss", 1, SpawnLocationType::AllWindows}};
  ASSERT_TRUE(CustomGameManager::SaveCustomGameData(game));
  // The list gives bare names, without folder or extension, in the form the other calls take.
  EXPECT_EQ(CustomGameManager::GetSavedGames(), std::vector<std::string>{"big corp"});
  EXPECT_TRUE(CustomGameManager::DoesSaveExist("big corp"));

  const std::optional<CustomGameData> loaded = CustomGameManager::LoadCustomGameData("big corp");
  ASSERT_TRUE(loaded);
  // The file has no member for the name, so it has to come from the name asked for.
  EXPECT_EQ(loaded->saveName, "big corp");
  EXPECT_EQ(loaded->difficultyLevel, 2);
  EXPECT_EQ(loaded->promotionType, CustomGamePromotionType::Floor);
  EXPECT_EQ(loaded->promotionsPerFloor, 0.25f);
  EXPECT_FALSE(loaded->addWaterCoolers);
  EXPECT_EQ(loaded->victoryMessage, game.victoryMessage);
  EXPECT_EQ(loaded->playerMoves, game.playerMoves);
  EXPECT_EQ(loaded->playerPassives, game.playerPassives);
  EXPECT_EQ(loaded->excludedMoves, game.excludedMoves);
  // The sizes are asserted before anything is indexed, so a short result ends the test instead of
  // reading past the end.
  ASSERT_EQ(loaded->floors.size(), 2u);
  ASSERT_EQ(loaded->floors[0].waves.size(), 3u);
  for (size_t i = 0; i < 3; i++) {
    EXPECT_EQ(loaded->floors[0].waves[i].enemyType, game.floors[0].waves[i].enemyType);
    EXPECT_EQ(loaded->floors[0].waves[i].enemyCount, game.floors[0].waves[i].enemyCount);
    EXPECT_EQ(loaded->floors[0].waves[i].spawnLocationType, game.floors[0].waves[i].spawnLocationType);
  }
  ASSERT_TRUE(CustomGameManager::DeleteCustomGame("big corp"));
  EXPECT_FALSE(CustomGameManager::DoesSaveExist("big corp"));
  EXPECT_TRUE(CustomGameManager::GetSavedGames().empty());
}

// Names that would leave the folder, are too long or hold control characters are refused, and
// nothing is written, read or deleted for them.
TEST_F(CustomGameFileTest, HostileNamesAreRefusedAndTouchNothing) {
  TempDir::Write(_dir / "x.startup", "{}");  // what "../x" would reach
  // The 65 letters are one over the limit. The explicit length of 5 keeps the zero byte and the x
  // behind it; without it the string would end at "nul" and be an ordinary name.
  const std::string hostile[] = {
      "../x", "a/b", std::string(65, 'a'), "tab\there", std::string("nul\0x", 5), "", "new\nline",
      ".",    "..",  "name.startup"};
  for (const std::string& name : hostile) {
    SCOPED_TRACE(name);
    LogCapture log;
    CustomGameData game;
    game.saveName = name;
    EXPECT_FALSE(CustomGameManager::SaveCustomGameData(game));
    EXPECT_FALSE(CustomGameManager::LoadCustomGameData(name));
    EXPECT_FALSE(CustomGameManager::DoesSaveExist(name));
    EXPECT_FALSE(CustomGameManager::DeleteCustomGame(name));
    // Save, load and delete each warn once, which makes three.
    EXPECT_EQ(log.Count(LogLevel::Warning, "custom game name refused"), 3);  // asking is no refusal
  }
  // Guards against the delete: "../x" would have resolved to this file.
  EXPECT_TRUE(Files::FileExists(_dir / "x.startup"));
  // A refused save must not even create the folder. This has to be checked before the longest name
  // is saved, since that save needs the folder.
  EXPECT_FALSE(Files::DirectoryExists(Folder()));
  CustomGameData longest;
  longest.saveName = std::string(64, 'a');
  EXPECT_TRUE(CustomGameManager::SaveCustomGameData(longest));
}

// A foreign file is not listed; a file that is not a company is reported and left as it was.
TEST_F(CustomGameFileTest, FilesThatAreNoCompanyAreReportedAndLeftAlone) {
  // No save has run in this test, so the folder must be made by hand before files are put in it.
  ASSERT_TRUE(Files::CreateDirectory(Folder()));
  TempDir::Write(Folder() + "/notes.txt", "my notes");
  // Breaks off inside the open list of waves, as a half-written file would.
  const std::string truncated = "{\n    \"difficultyLevel\": 0,\n    \"floors\": [{\"waves\": [";
  struct Case {
    const char* name;
    std::string text;
  };
  // Each file fails in its own way: text that ends early, a list where an object belongs, a string
  // where a list belongs, a member nobody knows, and a spawn location of 9, which names none.
  const Case bad[] = {
      {"truncated", truncated},
      {"list", "[1, 2]"},
      {"wrongtype", R"({"playerMoves": "Kick"})"},
      {"unknownmember", R"({"secret": 1})"},
      {"badlocation",
       R"({"floors": [{"waves": [{"enemyType": "BasicEnemy", "enemyCount": 1, "spawnLocationType": 9}]}]})"}};
  for (const Case& c : bad) TempDir::Write(File(c.name), c.text);
  std::vector<std::string> names = CustomGameManager::GetSavedGames();
  // The names come back sorted, not in the order written. Listing goes by extension and does not
  // judge the content: the broken files appear and notes.txt does not.
  EXPECT_EQ(names, (std::vector<std::string>{"badlocation", "list", "truncated", "unknownmember", "wrongtype"}));
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const std::optional<CustomGameData> loaded = CustomGameManager::LoadCustomGameData(c.name);
    // The one case that still loads: a bad location costs only its wave, so the floor is there but
    // empty, while the other faults refuse the whole company.
    if (std::string(c.name) == "badlocation") {
      ASSERT_TRUE(loaded);
      EXPECT_TRUE(loaded->floors[0].waves.empty());
    } else {
      EXPECT_FALSE(loaded);
    }
    EXPECT_GE(log.Count(LogLevel::Error, ""), 1);
    // Neither a refusal nor a partial load may write anything back, so the player's file can still
    // be repaired by hand.
    EXPECT_EQ(TempDir::Read(File(c.name)), c.text);
  }
  // A name with no file behind it gives an empty result too.
  EXPECT_FALSE(CustomGameManager::LoadCustomGameData("missing"));
}

// A wave naming a kind that does not exist is reported and skipped; the rest of the floor plays.
TEST_F(CustomGameFileTest, AWaveOfAnUnknownKindIsSkipped) {
  ASSERT_TRUE(Files::CreateDirectory(Folder()));
  // The unknown kind stands between two good waves, so the test shows that reading carries on
  // after it.
  const std::string text =
      R"({"floors": [{"waves": [{"enemyType": "BasicEnemy", "enemyCount": 2, "spawnLocationType": 4},
                                {"enemyType": "DragonEnemy", "enemyCount": 5, "spawnLocationType": 0},
                                {"enemyType": "Wait", "enemyCount": 3, "spawnLocationType": 0}]}]})";
  TempDir::Write(File("odd"), text);
  LogCapture log;
  const std::optional<CustomGameData> loaded = CustomGameManager::LoadCustomGameData("odd");
  ASSERT_TRUE(loaded);
  // The skipped wave leaves no gap: of three entries two remain, and "Wait" moves from index 2 to
  // 1.
  ASSERT_EQ(loaded->floors[0].waves.size(), 2u);
  EXPECT_EQ(loaded->floors[0].waves[1].enemyType, "Wait");
  EXPECT_EQ(log.Count(LogLevel::Error, "DragonEnemy"), 1);
  EXPECT_EQ(TempDir::Read(File("odd")), text);
}

TEST_F(CustomGameFileTest, TheWarningsNameWhatIsMissingInOrder) {
  // An untouched game lacks all three things and so gets all three warnings; once a name and a
  // move are set, only the one about floors is left.
  CustomGameData game;
  EXPECT_EQ(game.GetWarnings(), (std::vector<std::string>{"No save name set.", "You haven't chosen any moves.",
                                                          "You haven't added any floors to your office building."}));
  game.saveName = "x";
  game.playerMoves = {"Kick"};
  EXPECT_EQ(game.GetWarnings(), std::vector<std::string>{"You haven't added any floors to your office building."});
}
}  // namespace

// A company asking for more than the game can carry, or a file too big to be one, is refused with
// its reason and the file is left as it was.
namespace {
TEST_F(CustomGameFileTest, OversizedCompaniesAreRefusedWithTheirReasonAndLeftAlone) {
  ASSERT_TRUE(Files::CreateDirectory(Folder()));
  // Builds a company with the given number of floors, each holding the same waves. The comma goes
  // before every floor but the first, so a count of 2 gives two objects with one comma between
  // them. Empty waves text gives floors without waves, which lets the floor count be tested alone.
  auto floors = [](const std::string& waves, int count = 1) {
    std::string text = R"({"playerMoves": ["Kick"], "floors": [)";
    for (int i = 0; i < count; i++) text += (i ? "," : "") + std::string(R"({"waves": [)") + waves + "]}";
    return text + "]}";
  };
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Each file breaks one limit, and its message must name the offending number. A count below 1 is
  // refused like a huge one, and for "Wait" the count is read as seconds. The last file holds 10 x
  // 1048576 letters in an otherwise valid company, so its size alone is what stops it, at the
  // reading stage.
  const Case cases[] = {
      {"million", floors(R"({"enemyType": "BasicEnemy", "enemyCount": 1000000, "spawnLocationType": 4})"),
       "a wave of 1000000 enemies"},
      {"none", floors(R"({"enemyType": "BasicEnemy", "enemyCount": 0, "spawnLocationType": 4})"),
       "a wave of 0 enemies"},
      {"negativewait", floors(R"({"enemyType": "Wait", "enemyCount": -5, "spawnLocationType": 0})"),
       "a wait of -5 seconds"},
      {"toomanyfloors", floors("", 101), "101 floors"},
      {"tenmegabytes", R"({"victoryMessage": ")" + std::string(10u << 20, 'x') + "\"}", "cannot read"},
  };
  for (const Case& c : cases) TempDir::Write(File(c.name), c.text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(CustomGameManager::LoadCustomGameData(c.name));
    // Exactly one matching error is expected, so the reason is neither lost nor repeated.
    EXPECT_EQ(log.Count(LogLevel::Error, c.message), 1);
    EXPECT_EQ(TempDir::Read(File(c.name)), c.text);
  }
  // The largest wave still loads.
  TempDir::Write(File("largest"), floors(R"({"enemyType": "BasicEnemy", "enemyCount": 100, "spawnLocationType": 4})"));
  // Shows that the refusals above come from the numbers: this text is built by the same helper and
  // differs from the first case only in its count.
  EXPECT_TRUE(CustomGameManager::LoadCustomGameData("largest"));
}
}  // namespace
