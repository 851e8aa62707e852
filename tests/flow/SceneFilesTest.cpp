// Every scene of the build list, loaded as the game loads it: the asset reader finds nothing in
// its files (or the templates they bring in) that the game's types do not know.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

TEST(SceneFilesTest, EveryBuiltSceneLoadsWithoutAnAssetError) {
  Engine::ResetForTests();
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
  Engine::LoadBuildList();
  const int count = SceneManager::sceneCountInBuildSettings();
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; i++) {
    const std::string name = SceneManager::GetSceneNameByBuildIndex(i);
    SCOPED_TRACE(name);
    LogCapture log;
    SceneManager::LoadScene(i);
    FrameLoop::RunFrame(1.0f / 60.0f);
    for (const LogCapture::Line& line : log.Lines())
      EXPECT_FALSE(line.level == LogLevel::Error && line.text.find("assets: ") != std::string::npos) << line.text;
  }
  Engine::ResetForTests();
}
