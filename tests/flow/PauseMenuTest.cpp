// The pause menu from its authored template: Escape freezes and resumes, what holds Escape back, and
// the graphics panel with its motion-blur and music switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "building/CustomGameManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "flow/PauseMenu.h"
#include "flow/PauseMenuContoller.h"
#include "presentation/DisableLightForBetterPerformance.h"
#include "presentation/DisableSound.h"
#include "presentation/TimeManager.h"
#include "support/InputEngineTest.h"

// Replaces the menu's whole list of intro scenes with one name. It stands outside the unnamed
// namespace, where a class in another header can name it as a friend.
struct PauseMenuAccess {
  static void SetIntroScene(PauseMenu& menu, const std::string& name) { menu.introScenes = {SceneReference(name)}; }
};

namespace {
// The members are public because the case table below holds lambdas that reach them through a
// PauseMenuTest reference, which protected access would not allow from a derived test class.
class PauseMenuTest : public InputEngineTest {
 public:
  GameObject* game = nullptr;
  GameObject* root = nullptr;
  PauseMenu* menu = nullptr;
  EventSystem* events = nullptr;

  void SetUp() override {
    InputEngineTest::SetUp();
    // Settings are stored in the preferences, so they are cleared before the menu is made;
    // otherwise a switch flipped in one test would carry over into the next.
    PlayerPrefs::DeleteAll();
    game = GameObject::Create("Game");
    game->AddComponent<TimeManager>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* authored = Resources::Load<GameObject>("Templates/Interface/PauseMenu");
    ASSERT_TRUE(authored);
    root = Instantiate(authored);
    menu = root->GetComponent<PauseMenu>();
    ASSERT_TRUE(menu);
    // The frames let the new menu start before a test touches it.
    Frames(2);
  }
  static void Frames(int n) { FrameLoop::RunFrames(n); }
  // Holds the key for one frame and releases it for another. Without the released frame a second
  // Press would look like the same key still held down.
  static void Press(KeyCode key) {
    Input::SimulateKey(key, true);
    Frames(1);
    Input::SimulateKey(key, false);
    Frames(1);
  }
  // A missing path is reported as a failure with its name, and null is returned.
  GameObject* Part(const std::string& path) const {
    Transform* t = root->transform()->Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->gameObject() : nullptr;
  }
  // Calls the button's handler directly, without pointer, focus or key events. A failed assertion
  // here leaves only this helper; the calling test goes on.
  void Click(const std::string& path) const {
    GameObject* go = Part(path);
    Button* button = go ? go->GetComponent<Button>() : nullptr;
    ASSERT_TRUE(button) << path;
    button->onClick()();
  }
  GameObject* Selected() const { return events->currentSelectedGameObject(); }
};
}  // namespace

TEST_F(PauseMenuTest, EscapeFreezesTimeAndEscapeAgainLetsItRun) {
  GameObject* screen = Part("Screen");
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->activeSelf());
  Press(KeyCode::Escape);
  ASSERT_TRUE(menu->IsPaused());
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Input::cursorVisible());
  EXPECT_EQ(Selected(), Part("Screen/Buttons/Resume"));
  EXPECT_FALSE(Part("Screen/Buttons/Restructure Company")->activeSelf()) << "no custom game runs";
  // Frames keep running while paused, but with a time scale of 0 they add nothing to game time, so
  // the value must stay exactly equal.
  const float frozenAt = Time::time();
  Frames(30);
  EXPECT_EQ(Time::time(), frozenAt) << "game time stands still while paused";

  Press(KeyCode::Escape);
  EXPECT_FALSE(menu->IsPaused());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Input::cursorVisible());
  Frames(30);
  EXPECT_GT(Time::time(), frozenAt);

  // The resume button closes it as Escape does.
  Press(KeyCode::Escape);
  ASSERT_TRUE(menu->IsPaused());
  Click("Screen/Buttons/Resume");
  EXPECT_FALSE(menu->IsPaused());
  EXPECT_EQ(Time::timeScale(), 1.0f);

  // So does the elevator button, once it has sent the player back.
  Press(KeyCode::Escape);
  ASSERT_TRUE(menu->IsPaused());
  Click("Screen/Buttons/Elevator");
  EXPECT_FALSE(menu->IsPaused());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, EscapeIsHeldBackByThePromotionMenuAndTheSettingsPanel) {
  struct Case {
    const char* what;
    std::function<void(PauseMenuTest&)> setup;
    // Tells whether the setup itself leaves the menu paused. Escape must then keep that state,
    // whichever it is.
    bool pausedBefore;
  };
  const Case cases[] = {
      {"promotion menu open", [](PauseMenuTest& t) { t.game->AddComponent<PauseMenuContoller>()->isMenuOpen = true; },
       false},
      {"another screen holding the game", [](PauseMenuTest&) { TimeManager::Instance()->FreezeTime(); }, false},
      {"settings panel open",
       [](PauseMenuTest& t) {
         // The panel can only be reached from the open menu, so this case pauses first and expects
         // to stay paused.
         Press(KeyCode::Escape);
         t.Click("Screen/Buttons/Settings");
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene by running the fixture's steps by hand. The first pass discards
    // what the framework set up, and the framework's own TearDown clears up after the last.
    TearDown();
    SetUp();
    c.setup(*this);
    ASSERT_EQ(menu->IsPaused(), c.pausedBefore);
    Press(KeyCode::Escape);
    EXPECT_EQ(menu->IsPaused(), c.pausedBefore) << "Escape changed nothing";
    // Only the promotion case sets a flag without freezing time, so its scale stays 1; the other
    // two are at 0 already. The std::string makes this compare the text and not the pointers.
    EXPECT_EQ(Time::timeScale(), c.what == std::string("promotion menu open") ? 1.0f : 0.0f);
  }
}

TEST_F(PauseMenuTest, TheGraphicsPanelSwitchesMotionBlurAndMusicAndGivesTheFocusBack) {
  Press(KeyCode::Escape);
  Click("Screen/Buttons/Settings");
  auto* settings = root->GetComponent<DisableLightForBetterPerformance>();
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->IsSettingOpen());
  EXPECT_TRUE(Part("Screen/Graphics Panel")->activeSelf());
  EXPECT_FALSE(Part("Screen/Buttons")->activeSelf());
  EXPECT_EQ(Selected(), Part("Screen/Graphics Panel/Motion Blur")) << "the first toggle takes the focus";

  Image* blurIcon = Part("Screen/Graphics Panel/Motion Blur/Icon")->GetComponent<Image>();
  ASSERT_TRUE(blurIcon);
  // Reads the sprite anew at each call, so the same lambda serves after every click, and an icon
  // without a sprite gives "none" instead of a null access.
  auto icon = [blurIcon] { return blurIcon->sprite() ? blurIcon->sprite()->name() : std::string("none"); };
  Click("Screen/Graphics Panel/Motion Blur");
  EXPECT_TRUE(DisableLightForBetterPerformance::IsMotionBlurDisabled());
  // The setting stores "disabled", so 1 and the checked icon mean no motion blur. The default of
  // -1 tells a saved 0 apart from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("Settings_disableMotionBlur", -1), 1);
  EXPECT_EQ(icon(), "Checked");
  Click("Screen/Graphics Panel/Motion Blur");
  EXPECT_FALSE(DisableLightForBetterPerformance::IsMotionBlurDisabled());
  EXPECT_EQ(PlayerPrefs::GetInt("Settings_disableMotionBlur", -1), 0);
  EXPECT_EQ(icon(), "Unchecked");

  Click("Screen/Graphics Panel/Music");
  ASSERT_TRUE(DisableSound::Instance());
  EXPECT_TRUE(DisableSound::Instance()->IsSoundOff());
  EXPECT_EQ(PlayerPrefs::GetFloat("Settings_musicVolume", 0.0f), DisableSound::kMutedDb);

  Click("Screen/Graphics Panel/Back");
  EXPECT_FALSE(settings->IsSettingOpen());
  EXPECT_FALSE(Part("Screen/Graphics Panel")->activeSelf());
  EXPECT_TRUE(Part("Screen/Buttons")->activeSelf());
  // The button list was hidden while the panel was open, so closing it has to choose a focus
  // again: Main Menu, not the Settings button that opened it.
  EXPECT_EQ(Selected(), Part("Screen/Buttons/Main Menu"));
  EXPECT_TRUE(menu->IsPaused()) << "closing the panel leaves the menu open";
  Press(KeyCode::Escape);
  EXPECT_FALSE(menu->IsPaused()) << "and Escape works again";
}

TEST_F(PauseMenuTest, ACustomGameShowsRestructureAndAnIntroSceneKeepsTheGameplayButtonsHidden) {
  for (const bool intro : {false, true}) {
    SCOPED_TRACE(intro ? "intro scene" : "gameplay scene");
    TearDown();
    SetUp();
    // The custom game exists in both rounds, so in the intro round the Restructure button is
    // hidden because of the scene and not for want of a game.
    GameObject::Create("Custom Game")->AddComponent<CustomGameManager>();
    if (intro) {
      PauseMenuAccess::SetIntroScene(*menu, SceneManager::GetActiveScene()->name());
      // The menu already started during SetUp, before the scene's name was on the list. Running
      // Start again makes it work out IsIntro from the new list.
      menu->Start();
    }
    ASSERT_EQ(menu->IsIntro(), intro);
    // Opening twice shows that the choice of buttons holds on later openings too, not just on the
    // first.
    for (int opening = 0; opening < 2; opening++) {
      Press(KeyCode::Escape);
      ASSERT_TRUE(menu->IsPaused());
      EXPECT_EQ(Part("Screen/Buttons/Restructure Company")->activeSelf(), !intro);
      for (const char* button : {"Elevator", "Change Career", "Main Menu"})
        EXPECT_EQ(Part(std::string("Screen/Buttons/") + button)->activeSelf(), !intro) << button;
      EXPECT_TRUE(Part("Screen/Buttons/Resume")->activeSelf());
      Press(KeyCode::Escape);
    }
  }
}
