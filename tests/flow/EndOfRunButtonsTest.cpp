// The keyboard-and-gamepad end-of-run buttons on the authored run screens: which ones a death
// switches on in a career run, a custom game and an intro scene, and who gets the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/CustomGameManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "flow/GameOverUI.h"
#include "support/AdvertsTest.h"

namespace {
class EndOfRunButtonsTest : public AdvertsTest {
 protected:
  void Make(bool customGame, bool intro) {
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    if (customGame) GameObject::Create("Custom Game")->AddComponent<CustomGameManager>();
    GameObject* authored = Resources::Load<GameObject>("Templates/Interface/RunScreens");
    ASSERT_TRUE(authored);
    root = Instantiate(authored);
    ui = root->GetComponent<GameOverUI>();
    ASSERT_TRUE(ui);
    if (intro)
      JsonFields::FromJson({{"introScenes", {{{"_sceneName", SceneManager::GetActiveScene()->name()}}}}}, *ui, "test");
    Seconds(0.1f);
  }
  GameObject* Part(const std::string& path) const {
    Transform* t = root->transform()->Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->gameObject() : nullptr;
  }
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const char* name : {"Restart", "Quit", "Restart Company", "Restructure", "Main Menu"})
      if (GameObject* go = Part(std::string("End Of Run Buttons/") + name); go && go->activeSelf())
        names.emplace_back(name);
    return names;
  }
  std::string Selected() const {
    GameObject* go = events->currentSelectedGameObject();
    return go ? go->name() : "";
  }

  EventSystem* events = nullptr;
  GameObject* root = nullptr;
  GameOverUI* ui = nullptr;
};
}  // namespace

// 2.5 s of real time after the death the scene's own buttons are on and focused; the career run
// keeps only the touch panels, whose revive offer takes the keys. When the countdown runs out, a
// custom game's focus stays on its button rather than moving to the touch panel's play again.
TEST_F(EndOfRunButtonsTest, EachSceneShowsItsOwnButtons) {
  struct Case {
    const char* name;
    bool customGame;
    bool intro;
    std::vector<std::string> shown;
    const char* focused;
    const char* focusedAtTheEnd;
  };
  const Case cases[] = {
      {"career run", false, false, {}, "Revive", "Play Again"},
      {"custom game",
       true,
       false,
       {"Restart Company", "Restructure", "Main Menu"},
       "Restart Company",
       "Restart Company"},
      {"intro", false, true, {"Restart", "Quit"}, "Restart", "Restart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Make(c.customGame, c.intro);
    EXPECT_TRUE(Shown().empty());
    ui->GameOverSetup();
    Seconds(2.3f);
    EXPECT_TRUE(Shown().empty()) << "not before the screen has been up for half a second";
    Seconds(0.3f);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Selected(), c.focused);
    Seconds(5.0f);
    ASSERT_TRUE(ui->IsFinalPanelShown());
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Selected(), c.focusedAtTheEnd);
  }
}
