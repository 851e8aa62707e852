// The boot loader: its loading screen shows while a background load runs, with a bar and a
// percentage that only climb, and it goes on to the menu by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LoadScene.h"
#include "support/EngineTest.h"
#include "support/LoadSceneAccess.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// The scene numbers matter: the tests load 0 for the boot scene and 2 for the run, and rely on 9
// having no scene. The menu and the run are each one empty object, so only the loader's behaviour
// is under test.
class LoadSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::RegisterScene(0, "Boot", [](Scene&) { MakeLoader(); });
    SceneManager::RegisterScene(1, "Menu", [](Scene& s) { GameObject::Create("Menu", &s); });
    SceneManager::RegisterScene(2, "Run", [](Scene& s) { GameObject::Create("Run", &s); });
  }
  // The loader with its loading screen (first child) holding the bar and the text.
  static void MakeLoader() {
    GameObject* go = GameObject::Create("Loader");
    GameObject* screen = GameObject::Create("Loading Screen");
    screen->transform()->SetParent(go->transform(), false);
    screen->AddComponent<Canvas>();
    GameObject* bar = GameObject::Create("Bar");
    bar->transform()->SetParent(screen->transform(), false);
    bar->AddComponent<Slider>();
    GameObject* label = GameObject::Create("Text");
    label->transform()->SetParent(screen->transform(), false);
    label->AddComponent<Text>();
    // The screen starts hidden, so when ScreenShown later answers true, it was the loader that
    // turned it on.
    screen->SetActive(false);
    auto* loader = go->AddComponent<LoadScene>();
    LoadSceneAccess::Wire(*loader, bar->GetComponent<Slider>(), label->GetComponent<Text>());
  }
  // A missing loader or text gives an empty string, so a comparison fails with a readable message
  // instead of crashing on a null pointer.
  static std::string Shown() {
    LoadScene* loader = LoadScene::Instance();
    return loader && loader->ProgressText() ? loader->ProgressText()->text() : "";
  }
  static bool ScreenShown() {
    LoadScene* loader = LoadScene::Instance();
    return loader && loader->LoadingScreen() && loader->LoadingScreen()->activeSelf();
  }
  // Skips the eight characters of "LOADING " and lets stoi stop at the percent sign, so "LOADING
  // 45%" gives 45. Text without a number after the prefix makes it throw, which is why the
  // climbing loop asserts the prefix of each new text before parsing it.
  static int Percent(const std::string& text) { return std::stoi(text.substr(8)); }
};
}  // namespace

TEST_F(LoadSceneTest, BootGoesOnToTheMenuShowingAClimbingPercentage) {
  // Ten frames of loading give the screen time to be sampled repeatedly; a load finished in a
  // frame or two would leave no climb to compare.
  SceneManager::SetAsyncLoadFrames(10);
  SceneManager::LoadScene(0);
  std::vector<std::string> texts;
  std::vector<float> bar;
  for (int i = 0; i < 30 && !SceneManager::GetSceneByName("Menu"); i++) {
    FrameLoop::RunFrame(kFrame);
    if (ScreenShown()) {
      texts.push_back(Shown());
      bar.push_back(LoadScene::Instance()->ProgressBar()->value());
    }
  }
  ASSERT_NE(SceneManager::GetSceneByName("Menu"), nullptr);
  // This also guards front() and back() below, which must not be called on an empty vector.
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts.front(), "LOADING 0%");
  for (size_t i = 1; i < texts.size(); i++) {
    ASSERT_EQ(texts[i].rfind("LOADING ", 0), 0u) << texts[i];
    EXPECT_GE(Percent(texts[i]), Percent(texts[i - 1])) << i;
    EXPECT_GE(bar[i], bar[i - 1]) << i;
  }
  // The last figure is 90 and not 100 because the load's progress climbs to 0.9, and the menu is
  // in before a higher figure shows.
  EXPECT_EQ(texts.back(), "LOADING 90%");
  // The loader outlives the boot scene; its screen goes once the menu is in.
  FrameLoop::RunFrame(kFrame);
  EXPECT_EQ(SceneManager::GetSceneByName("Boot"), nullptr);
  ASSERT_NE(LoadScene::Instance(), nullptr);
  EXPECT_FALSE(ScreenShown());
}

TEST_F(LoadSceneTest, TheFigureDropsTheFractionAndANewLoadStartsFromNothing) {
  SceneManager::LoadScene(0);
  FrameLoop::RunFrames(10, kFrame);
  ASSERT_NE(SceneManager::GetSceneByName("Menu"), nullptr);
  // 38 of 75 steps to 0.9: progress 0.456, shown as 45, not 46. A frame shows the progress the
  // frames before it reached.
  SceneManager::SetAsyncLoadFrames(75);
  LoadScene::Instance()->LoadSceneNew(2);
  // No frame has run since the call, so LoadSceneNew itself must reset the text; otherwise the
  // figure left by the boot load would still stand here.
  EXPECT_EQ(Shown(), "LOADING 0%");
  EXPECT_TRUE(ScreenShown());
  // The 39th frame shows what 38 frames reached: 38 / 75 * 0.9 = 0.456. The 40 frames after it
  // make 79 in all, enough for the 75 steps and the change of scene.
  FrameLoop::RunFrames(39, kFrame);
  EXPECT_EQ(Shown(), "LOADING 45%");
  FrameLoop::RunFrames(40, kFrame);
  EXPECT_NE(SceneManager::GetSceneByName("Run"), nullptr);
  EXPECT_FALSE(ScreenShown());
}

TEST_F(LoadSceneTest, TheBootSceneLoadedAgainKeepsOneLoaderAndReachesTheMenu) {
  SceneManager::LoadScene(0);
  FrameLoop::RunFrames(10, kFrame);
  LoadScene* first = LoadScene::Instance();
  // The boot scene's builder runs MakeLoader again while the first loader is still alive. The
  // newcomer has to give way: the instance must be the same pointer as before, and a search must
  // find one loader.
  SceneManager::LoadScene(0);
  FrameLoop::RunFrames(10, kFrame);
  EXPECT_NE(SceneManager::GetSceneByName("Menu"), nullptr);
  EXPECT_EQ(LoadScene::Instance(), first);
  EXPECT_EQ(FindObjectsOfType<LoadScene>().size(), 1u);
}

TEST_F(LoadSceneTest, AnUnknownSceneHidesTheScreenAtOnce) {
  SceneManager::LoadScene(0);
  FrameLoop::RunFrames(10, kFrame);
  // No scene is registered as 9, so the load can't start. One frame later the screen must be gone,
  // with the menu still loaded beneath it.
  LoadScene::Instance()->LoadSceneNew(9);
  FrameLoop::RunFrame(kFrame);
  EXPECT_FALSE(ScreenShown());
  EXPECT_NE(SceneManager::GetSceneByName("Menu"), nullptr);
}
