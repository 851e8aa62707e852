// The end-of-run buttons: the restart keeps the players' archetypes and starts a fresh career run,
// the single player's click goes on to the next scene as the cursors' press does, a career change
// leaves the run to the archetype screen, and quit asks the game to end.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/GameOverButton.h"
#include "flow/PlayerManager.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

// Lets EndScreen point the button's next scene at the one registered in SetUp.
struct GameOverButtonAccess {
  static void SetNextScene(GameOverButton& b, const std::string& name) { b._nextScene = SceneReference(name); }
};

namespace {
class GameOverButtonTest : public EngineTest {
 protected:
  OfficeArchitype* first = nullptr;
  OfficeArchitype* second = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    // Starts with no stored values, so a promotion level read back later can only have been
    // written during the test.
    PlayerPrefs::DeleteAll();
    first = ScriptableEnum::GetValue<OfficeArchitype>("Beef Cake");
    second = ScriptableEnum::GetValue<OfficeArchitype>("Jogger");
    ASSERT_TRUE(first && second);
    // Registered with a builder that creates a single object, so the button has a scene to load
    // that needs no authored asset.
    SceneManager::RegisterScene(1, "Next", [](Scene& s) { GameObject::Create("Next", &s); });
  }

  // The end screen of a run of `players` with the archetypes above and three promotions.
  GameOverButton* EndScreen(int players, bool isArchetype, bool isQuit) {
    // Run progress is rebuilt for each screen. A second player is added only for exactly two
    // players; otherwise the state holds the first alone.
    GameProgressManager::ClearProgress();
    GameProgressManager::SaveArchitype(0, first);
    if (players == 2) {
      GameProgressManager::AddSecondPlayer(second);
      GameProgressManager::SaveArchitype(1, second);
    }
    // Set to 3 here and on the PlayerPromotion below, so that a reset to 0 can be told from a
    // level left alone.
    GameProgressManager::CurrentGameState()->promotionLevel = 3;
    GameObject* game = GameObject::Create("Game");
    auto* manager = game->AddComponent<PlayerManager>();
    manager->totalPlayers = players;
    manager->SetEnabled(false);  // no heroes to set up here
    game->AddComponent<PlayerPromotion>()->SetPromotionLevel(3);
    GameObject* go = GameObject::Create("Button");
    // Added before GameOverButton, which has to react to this Button's onClick.
    go->AddComponent<Button>();
    auto* button = go->AddComponent<GameOverButton>();
    Author(*button, "isArchetype", isArchetype);
    Author(*button, "isQuitButton", isQuit);
    GameOverButtonAccess::SetNextScene(*button, "Next");
    // Gives the new components a frame to start before a test clicks.
    FrameLoop::RunFrames(1);
    return button;
  }
  static std::string ActiveScene() {
    const Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : "none";
  }
};
}  // namespace

TEST_F(GameOverButtonTest, EachPathPreparesTheRunAndLoadsTheSceneItNames) {
  struct Case {
    const char* what;
    int players;
    bool isArchetype;
    int cursorPlayer;  // 0: the button's own click
    bool loads;
    int playersAfter;
    int promotionAfter;
  };
  // A promotionAfter of 0 marks a run that was started afresh, 3 one left as it was. The third row
  // neither loads nor resets, while the fourth loads the next scene but keeps the state for the
  // archetype screen.
  const Case cases[] = {
      {"one player, the button's click", 1, false, 0, true, 1, 0},
      {"two players, a cursor's press", 2, false, 2, true, 2, 0},
      {"two players, the button's click is left to the cursors", 2, false, 0, false, 2, 3},
      {"one player changing career", 1, true, 0, true, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp once and will call TearDown after the last case, so
    // this order keeps the calls paired and gives each row a fresh engine.
    TearDown();
    SetUp();
    GameOverButton* button = EndScreen(c.players, c.isArchetype, false);
    const Scene* end = SceneManager::GetActiveScene();
    // A cursor's press passes its player number straight to OnClick; 0 instead fires the Button's
    // own click event, the path a lone player takes.
    if (c.cursorPlayer) button->OnClick(c.cursorPlayer);
    else button->GetComponent<Button>()->onClick()();
    FrameLoop::RunFrames(1);
    // The old scene's name is read only in rows that load nothing, where `end` is still the active
    // scene.
    EXPECT_EQ(ActiveScene(), c.loads ? "Next" : end->name());
    const GameState* state = GameProgressManager::CurrentGameState();
    ASSERT_TRUE(state);
    ASSERT_EQ(state->NumPlayers(), c.playersAfter);
    EXPECT_EQ(state->playerList[0].architype.get(), first);
    if (c.playersAfter == 2) {
      EXPECT_EQ(state->playerList[1].architype.get(), second);
    }
    EXPECT_EQ(state->promotionLevel, c.promotionAfter) << "a fresh run state has no promotions";
    // The default of -1 separates "never saved" from a saved 0: rows that keep the level at 3 must
    // not have written the record at all.
    EXPECT_EQ(PlayerPrefs::GetInt(PlayerPromotion::kPromoLevel, -1), c.promotionAfter == 0 ? 0 : -1)
        << "the career record is saved with its promotions reset";
  }
}

TEST_F(GameOverButtonTest, QuitAsksTheGameToEndAndLoadsNothing) {
  GameOverButton* button = EndScreen(1, false, true);
  // Copied as a string, so the comparison does not depend on the scene object surviving the frame.
  const std::string end = ActiveScene();
  button->GetComponent<Button>()->onClick()();
  FrameLoop::RunFrames(1);
  EXPECT_TRUE(AppLifecycle::isQuitRequested());
  EXPECT_EQ(ActiveScene(), end);
  // The quit request is global state; clearing it keeps it from showing up in tests that run
  // later.
  AppLifecycle::Reset();
}
