#include "engine/assets/detail/SceneFiles.h"
#include "engine/scene/ObjectQueries.h"
#include "support/AssetTest.h"

TEST_F(AssetTest, SceneLoadsFromItsFileThroughTheBuildList) {
  LogCapture log;
  EXPECT_EQ(SceneFiles::RegisterBuildList("Scenes/BuildList"), 2);
  EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(0), "Arena");
  SceneManager::LoadScene(0);
  Scene* scene = SceneManager::GetActiveScene();
  EXPECT_EQ(scene->name(), "Arena");
  EXPECT_EQ(scene->path(), "Scenes/Arena");
  auto roots = scene->GetRootGameObjects();
  ASSERT_EQ(roots.size(), 3u);
  GameObject* player = roots[0];
  GameObject* camera = roots[1];
  GameObject* boss = roots[2];
  EXPECT_EQ(boss->name(), "Boss");
  EXPECT_EQ(boss->transform()->position(), Vector3(4, 0, 0));

  auto* pp = player->GetComponent<TestPart>();
  auto* cp = camera->GetComponent<TestPart>();
  EXPECT_EQ(pp->target.get(), camera->transform());
  EXPECT_EQ(pp->spawn.get(), Resources::Load<GameObject>("Templates/Enemy"));
  EXPECT_EQ(cp->buddy.get(), pp);
  EXPECT_EQ(cp->target.get(), player->transform()->Find("Torso"));
  // Hooks ran once the scene was loaded, with the file's values.
  EXPECT_EQ(pp->awakes, 1);
  EXPECT_EQ(pp->hpAtAwake, 3);
  EXPECT_EQ(cp->positionAtAwake, Vector3(0, 5, -10));
  EXPECT_EQ(boss->GetComponent<TestPart>()->target.get(), boss->transform()->Find("Torso/Spine1"));
  EXPECT_TRUE(log.Lines().empty());

  // A listed scene whose file is missing loads empty and says which file.
  SceneManager::LoadScene("Empty");
  EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "Scenes/Missing.json"), 1);
}

TEST_F(AssetTest, GameScenesLoadFromTheRepositoryAssets) {
  ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
  LogCapture log;
  // Boot, Menu, Run, the interface demonstration, the fighters' one- and two-hero Sandboxes, the
  // boss's Boardroom, the effects test, the keyboard road's nine scenes, the custom game and the
  // editor.
  ASSERT_EQ(SceneFiles::RegisterBuildList(), 19);
  const char* names[] = {"Boot", "Menu", "Run"};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(i), names[i]);
    SceneManager::LoadScene(i);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), names[i]);
    EXPECT_NE(GameObject::Find(names[i]), nullptr) << names[i];
  }
  // The interface's demonstration scene is reachable by name.
  SceneManager::LoadScene("InterfaceTest");
  EXPECT_NE(GameObject::Find("Canvas"), nullptr);
  // Every packaged asset loads cleanly. Assets of types from the game's libraries (sound banks...)
  // are unknown to this engine-only binary; their own test folders load them.
  Resources::LoadAll("", Object::StaticType());
  for (const auto& line : log.Lines()) EXPECT_NE(line.text.find(": unknown type '"), std::string::npos) << line.text;
}
