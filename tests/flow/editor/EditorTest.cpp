// The level editor: naming a company, the warnings that keep a game from starting, the tabs, and
// the floor builder's and moves tab's changes, each saved to the company's file at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/CustomGameManager.h"
#include "building/EnemyType.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "flow/editor/ChooseMovesScreen.h"
#include "flow/editor/CustomGameEnemyCard.h"
#include "flow/editor/CustomGameFloorCard.h"
#include "flow/editor/CustomGameMenuScreen.h"
#include "flow/editor/CustomGameMoveCard.h"
#include "flow/editor/CustomGameSalaryCard.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/FloorBuilderScreen.h"
#include "flow/editor/SettingsScreen.h"
#include "states/CharacterMovementState.h"
#include "support/InputEngineTest.h"
#include "support/TempDir.h"

namespace {
class EditorTest : public InputEngineTest {
 protected:
  // The data directory moves to the temporary one before the tests save anything, so the files
  // they write and read stay under _dir. The event system comes last and is what Selected() reads.
  void SetUp() override {
    InputEngineTest::SetUp();
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
    ASSERT_TRUE(Files::CreateDirectory(_dir / "Startups"));  // no sample companies
    GameObject* es = GameObject::Create("EventSystem");
    events = es->AddComponent<EventSystem>();
  }
  void TearDown() override {
    // Goes first, while the data directory still points at the temporary one, so anything written
    // as the engine goes down would land there and not in the default directory.
    InputEngineTest::TearDown();
    PersistentData::UseDefaultDir();
  }
  // The editor scene, on the list or (with a saved company's name) on that company.
  CustomGameSetupUI* Editor(const std::string& company = "") {
    // A static that carries the company's name into the scene, so it has to be set before the
    // component is created. One frame then runs before the caller touches the screens.
    CustomGameSetupUI::saveToLoad = company;
    auto* setup = GameObject::Create("Editor")->AddComponent<CustomGameSetupUI>();
    FrameLoop::RunFrames(1);
    return setup;
  }
  // Writes a company with a name and perhaps some moves; the other fields keep their defaults, so
  // it has no floors. A failed ASSERT leaves this helper but not the test that called it.
  static void Save(const std::string& name, std::vector<std::string> moves = {}) {
    CustomGameData data;
    data.saveName = name;
    data.playerMoves = std::move(moves);
    ASSERT_TRUE(CustomGameManager::SaveCustomGameData(data));
  }
  // Costs two frames: one with the key down and one with it up again. Without the second frame, a
  // following press of the same key would not be separated from this one.
  static void Press(KeyCode key) {
    Input::SimulateKey(key, true);
    FrameLoop::RunFrames(1);
    Input::SimulateKey(key, false);
    FrameLoop::RunFrames(1);
  }
  GameObject* Selected() const { return events->currentSelectedGameObject(); }

  EventSystem* events = nullptr;
  TempDir _dir;
};

// Names are lower-cased and trimmed, then must make a safe file name and a new one; a refusal
// wiggles the field, and an existing name also shows the warning.
TEST_F(EditorTest, ANewCompanyIsNamedSafelyAndNeverOverAnother) {
  Save("sales floor");
  // Kept to compare the whole text at the end: a refused name must not rewrite the existing
  // company.
  const std::string before = TempDir::Read(_dir / "Startups/sales floor.startup");
  struct Case {
    const char* typed;
    bool made;
    bool warned;
  };
  // "SALES FLOOR" becomes "sales floor", which exists, so it is refused with the warning. Three
  // blanks trim to nothing, two names hold a slash and one a tab: refused without it. "  Big Corp
  // " becomes "big corp" and is made.
  const Case cases[] = {
      {"SALES FLOOR", false, true}, {"   ", false, false},       {"../secrets", false, false},
      {"a/b", false, false},        {"tab\there", false, false}, {"  Big Corp  ", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CustomGameMenuScreen* list = Editor()->MenuScreen();
    list->HandleNewGameButtonClicked();
    list->SaveNameInputField()->SetText(c.typed);
    EXPECT_EQ(list->TryCreateNewGame(), c.made);
    EXPECT_EQ(list->IsWiggling(), !c.made);
    // The warning counts as shown above half opacity, so the check does not depend on an exact
    // alpha.
    EXPECT_EQ(list->WarningAlpha() > 0.5f, c.warned);
    // Each case gets a new world, so a wiggle or warning from one name cannot show up in the next.
    // The data directory and event system are then set again for the next Editor() call; the files
    // on disk stay.
    Engine::ResetForTests();
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  }
  // Only the last case added a company; the five refused names left nothing in the list.
  EXPECT_EQ(CustomGameManager::GetSavedGames(), (std::vector<std::string>{"big corp", "sales floor"}));
  EXPECT_EQ(TempDir::Read(_dir / "Startups/sales floor.startup"), before);
  // From inside Startups, "../secrets" would resolve to this path, so a name that escaped the
  // folder would show up here.
  EXPECT_FALSE(Files::FileExists(_dir / "secrets.startup"));
}

// A company with warnings never starts: the popup lists them in order.
TEST_F(EditorTest, PlayingACompanyWithWarningsListsThemInOrderAndStartsNothing) {
  Save("empty");
  CustomGameSetupUI* setup = Editor("empty");
  // The default record has no name, moves or floors and so earns all three warnings. The company
  // saved above has a name, so its own record, played next, earns just the last two.
  CustomGameData nameless;
  setup->PlayGame(nameless);
  EXPECT_TRUE(setup->IsWarningsPopupOpen());
  EXPECT_EQ(
      setup->WarningsText(),
      "No save name set.\nYou haven't chosen any moves.\nYou haven't added any floors to your office building.\n");
  setup->ToggleWarningsPopup(false);
  setup->PlayGame(setup->Record());
  EXPECT_EQ(setup->WarningsText(),
            "You haven't chosen any moves.\nYou haven't added any floors to your office building.\n");
  // After both attempts no scene change has begun and no company has been handed on for loading.
  EXPECT_FALSE(setup->IsTransitioningScene());
  EXPECT_TRUE(CustomGameManager::saveToLoad.empty());
}

// Q on the first tab and E on the last do nothing, a key while the strip moves is ignored, and a
// jump of three tabs is one move of three widths.
TEST_F(EditorTest, TheTabsShiftOneWidthAtATimeWithinTheStrip) {
  Save("tabs");
  CustomGameSetupUI* setup = Editor("tabs");
  Press(KeyCode::Q);
  EXPECT_EQ(setup->ScreenIndex(), 0);
  // Sent by hand because Press would let a frame pass after the release. This way the second E
  // falls on the very next frame, while the strip is still on its way to tab 1.
  Input::SimulateKey(KeyCode::E, true);
  FrameLoop::RunFrames(1);
  Input::SimulateKey(KeyCode::E, false);
  Press(KeyCode::E);  // still moving
  EXPECT_EQ(setup->ScreenIndex(), 1);
  // Time for the move to finish. The strip rests at minus the tab index times 1920: -1920 for tab
  // 1 and -7680 for tab 4.
  FrameLoop::RunFrames(20);
  EXPECT_FLOAT_EQ(setup->StripX(), -1920.0f);
  setup->GoToScreen(4);
  FrameLoop::RunFrames(20);
  EXPECT_EQ(setup->ScreenIndex(), 4);
  EXPECT_FLOAT_EQ(setup->StripX(), -7680.0f);
  Press(KeyCode::E);
  EXPECT_EQ(setup->ScreenIndex(), 4);
}

// Floors and waves made on the floor builder are in the file as they are on the screen.
TEST_F(EditorTest, EditingTheFloorsIsSavedAndComesBackFromTheFile) {
  // The move is there for the last checks: editing floors must leave the rest of the company's
  // record alone.
  Save("builder", {"Kick"});
  CustomGameSetupUI* setup = Editor("builder");
  FloorBuilderScreen* builder = setup->GetFloorBuilderScreen();
  // Tab 3 holds the floor builder; the frames let the strip come to rest before the selection is
  // read.
  setup->GoToScreen(3);
  FrameLoop::RunFrames(20);
  EXPECT_EQ(Selected(), builder->AddFloorButton()->gameObject()) << "an empty company shows only the add-floor button";
  // Finds the menu card of an enemy type by its name, or null when no card has that name.
  auto pick = [&](const char* kind) {
    for (const auto& card : builder->EnemyTypeCards())
      if (card->GetEnemyType()->name() == kind) return card.get();
    // The cast gives both returns the same pointer type, which a lambda with a deduced return type
    // needs.
    return static_cast<CustomGameEnemyCard*>(nullptr);
  };
  // Builds three floors of one wave each: BasicEnemy, Wait, BasicEnemy. The odd one in the middle
  // makes it visible later which floor was removed.
  for (int floor = 0; floor < 3; floor++) {
    builder->AddFloorCard();
    FrameLoop::RunFrames(1);
    // A new floor is added at the back and its add-wave button takes the selection; the enemy
    // picked next becomes a wave on that floor.
    EXPECT_EQ(Selected(), builder->FloorCards().back()->AddNewWaveButton()->gameObject());
    builder->ToggleEnemySelectMenu(true, true);
    builder->HandleEnemyTypeCardClicked(pick(floor == 1 ? "Wait" : "BasicEnemy"));
    FrameLoop::RunFrames(1);
  }
  std::vector<std::string> numbers;
  for (const auto& card : builder->FloorCards()) numbers.push_back(card->FloorNumberText());
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
  // On the top floor's wave: two more, one less, then its entry point moves on.
  events->SetSelectedGameObject(builder->FloorCards()[2]->LastEnemyWaveCard()->gameObject());
  // The calls below name no wave: they act on the selected one, so the selection is given a frame
  // to take hold first.
  FrameLoop::RunFrames(1);
  // The wave starts with one enemy: 1 + 1 + 1 - 1 = 2, shown as "x2".
  builder->ChangeSelectedWaveCount(1);
  builder->ChangeSelectedWaveCount(1);
  builder->ChangeSelectedWaveCount(-1);
  builder->CycleSelectedWaveEntry();
  EXPECT_EQ(builder->FloorCards()[2]->LastEnemyWaveCard()->CountText(), "x2");
  // The middle floor goes; the top one becomes floor 2.
  builder->RemoveFloorCard(builder->FloorCards()[1].get());
  // An ASSERT, because the next line indexes the second card and must not run if it is gone.
  ASSERT_EQ(builder->FloorCards().size(), 2u);
  EXPECT_EQ(builder->FloorCards()[1]->FloorNumberText(), "2");

  // No save was asked for above, so whatever is read here was written by the edits themselves.
  const std::optional<CustomGameData> file = CustomGameManager::LoadCustomGameData("builder");
  ASSERT_TRUE(file);
  ASSERT_EQ(file->floors.size(), 2u);
  ASSERT_EQ(file->floors[1].waves.size(), 1u);
  // Index 1 is the former third floor. Its BasicEnemy wave shows that the Wait floor went and that
  // the count and entry point stayed with the right wave.
  const CustomWaveData& top = file->floors[1].waves[0];
  EXPECT_EQ(top.enemyType, "BasicEnemy");
  EXPECT_EQ(top.enemyCount, 2);
  EXPECT_EQ(top.spawnLocationType, SpawnLocationType::LeftWindow) << "Random steps on to the next it allows";
  EXPECT_EQ(file->playerMoves, std::vector<std::string>{"Kick"});
  EXPECT_EQ(static_cast<int>(file->floors.size()), static_cast<int>(setup->Record().floors.size()));
}

// A count never falls below one; a pause shows no entry point and keeps it.
TEST_F(EditorTest, AWaveNeverHasFewerThanOneAndAPauseHasNoEntryPoint) {
  Save("counts");
  CustomGameSetupUI* setup = Editor("counts");
  FloorBuilderScreen* builder = setup->GetFloorBuilderScreen();
  setup->GoToScreen(3);
  FrameLoop::RunFrames(20);
  builder->AddFloorCard();
  FrameLoop::RunFrames(1);
  builder->ToggleEnemySelectMenu(true, true);
  for (const auto& card : builder->EnemyTypeCards())
    if (card->GetEnemyType()->name() == "Wait") builder->HandleEnemyTypeCardClicked(card.get());
  CustomGameEnemyCard* wave = builder->FloorCards()[0]->LastEnemyWaveCard();
  events->SetSelectedGameObject(wave->gameObject());
  // One less than one would be zero; the count stays at one, shown as "x1".
  builder->ChangeSelectedWaveCount(-1);
  // The same call moved a BasicEnemy wave from Random to LeftWindow in the test above. For a pause
  // the stored value stays at Random.
  builder->CycleSelectedWaveEntry();
  EXPECT_EQ(wave->CountText(), "x1");
  EXPECT_FALSE(wave->ShowsEntryPoint());
  EXPECT_EQ(wave->WaveData()->spawnLocationType, SpawnLocationType::Random);
  // Removing the only wave keeps its floor: floors[0] is still in the file, with an empty wave
  // list.
  builder->DeleteSelectedWave();
  EXPECT_TRUE(CustomGameManager::LoadCustomGameData("counts")->floors[0].waves.empty());
}

// At most eight starting moves; taking one off moves the selection to its neighbour.
TEST_F(EditorTest, AtMostEightMovesAreChosenAndRemovingOneSelectsItsNeighbour) {
  Save("moves");
  CustomGameSetupUI* setup = Editor("moves");
  ChooseMovesScreen* moves = setup->GetChooseMovesScreen();
  ASSERT_FALSE(moves->SelectableMoveCards().empty());
  CustomGameMoveCard* first = moves->SelectableMoveCards().front().get();
  // The same move may be chosen repeatedly, so one card is enough to reach the limit. The ninth
  // click adds nothing.
  for (int i = 0; i < 9; i++) moves->HandleMoveCardClicked(first);
  EXPECT_EQ(setup->Record().playerMoves.size(), 8u);
  EXPECT_EQ(moves->ChosenMoveCards().size(), 8u);
  // Clicking a chosen card takes it off. Index 7 is the last of eight, so there is no card after
  // it and the selection goes to index 6.
  moves->HandleMoveCardClicked(moves->ChosenMoveCards()[7].get());
  EXPECT_EQ(Selected(), moves->ChosenMoveCards()[6]->gameObject()) << "the last one goes: the one before";
  while (!moves->ChosenMoveCards().empty()) moves->HandleMoveCardClicked(moves->ChosenMoveCards()[0].get());
  EXPECT_EQ(Selected(), first->gameObject()) << "none left: the first of the whole list";
  // One toggle on a move that was not excluded. Exclusions have a list of their own in the file,
  // apart from the starting moves, which are empty by now.
  moves->ToggleMoveCardExclusion(first);
  const std::optional<CustomGameData> file = CustomGameManager::LoadCustomGameData("moves");
  EXPECT_TRUE(file->playerMoves.empty());
  EXPECT_EQ(file->excludedMoves, std::vector<std::string>{first->Move()->name()});
}

// The border marks one card at a time, and choosing another card moves it and writes the new
// difficulty to the file, whether through the button or by a direct call.
TEST_F(EditorTest, TheChosenSalaryCardCarriesTheBorderAndItsDifficultyIsSaved) {
  CustomGameData data;
  data.saveName = "salary";
  data.difficultyLevel = 1;
  ASSERT_TRUE(CustomGameManager::SaveCustomGameData(data));
  CustomGameSetupUI* setup = Editor("salary");
  const auto& cards = setup->GetSettingsScreen()->SalaryCards();
  ASSERT_EQ(cards.size(), 3u);
  // Collects the level of every card with a visible border. Comparing with a one-element list
  // therefore checks both that the right card has it and that the previous one lost it.
  auto chosen = [&] {
    std::vector<int> levels;
    for (const auto& card : cards)
      if (card->ChosenBorder()->activeSelf()) levels.push_back(card->DifficultyLevel());
    return levels;
  };
  EXPECT_EQ(chosen(), std::vector<int>{1}) << "the file's difficulty";
  // Goes through the button's click event, so the card's listener is tested too; TrySelectCard
  // below skips the button.
  cards[2]->gameObject()->GetComponent<Button>()->onClick().Invoke();
  EXPECT_EQ(chosen(), std::vector<int>{2});
  EXPECT_EQ(CustomGameManager::LoadCustomGameData("salary")->difficultyLevel, 2);
  cards[0]->TrySelectCard();
  EXPECT_EQ(chosen(), std::vector<int>{0});
  EXPECT_EQ(CustomGameManager::LoadCustomGameData("salary")->difficultyLevel, 0);
}

// Stepping from 1 gives 2 and 3, wraps to 0 and then climbs through the fractions 0.25 and 0.5.
// The text carries no trailing zeros.
TEST_F(EditorTest, PromotionsPerFloorStepThroughTheOfferedValues) {
  std::vector<std::string> shown;
  float v = 1.0f;
  for (int i = 0; i < 5; i++)
    shown.push_back(SettingsScreen::FormatPromotionsPerFloor(v = SettingsScreen::NextPromotionsPerFloor(v)));
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "0", "0.25", "0.5"}));
  // Values between the offered ones still step: 1.5 goes to 2.5. One more from there would be 3.5,
  // past the highest value 3, and the result is 0.
  EXPECT_FLOAT_EQ(SettingsScreen::NextPromotionsPerFloor(1.5f), 2.5f);
  EXPECT_FLOAT_EQ(SettingsScreen::NextPromotionsPerFloor(2.5f), 0.0f);
}
}  // namespace

namespace {
// A company file that does not load is reported, the list opens instead, and the file is never
// written over.
TEST_F(EditorTest, ACompanyThatDoesNotLoadOpensTheListAndIsLeftAsItWas) {
  // The text breaks off inside the waves array, so it is not valid JSON. It is written straight to
  // disk, since saving a record would produce a complete file.
  const std::string broken = "{\"floors\": [{\"waves\": [";
  TempDir::Write(_dir / "Startups/broken.startup", broken);
  // Has to exist before the editor opens, as the error is logged while the company loads.
  LogCapture log;
  CustomGameSetupUI* setup = Editor("broken");
  EXPECT_TRUE(setup->MenuScreen()->gameObject()->activeSelf());
  EXPECT_GE(log.Count(LogLevel::Error, "broken"), 1);
  // Edits on two screens with no company loaded. Each would normally save at once, and the extra
  // frames give a later write the chance to show in the comparison below.
  setup->GetFloorBuilderScreen()->AddFloorCard();
  setup->GetSettingsScreen()->HandleWaterCoolersButtonClicked();
  FrameLoop::RunFrames(2);
  EXPECT_EQ(TempDir::Read(_dir / "Startups/broken.startup"), broken);
}
}  // namespace
