/*
 * Checks the application-wide events, the hidden object that drives them and the folders chosen
 * for each platform. Initialize makes the pump, the engine calls its hooks, and the pump raises
 * the matching Runtime callbacks. That state is static, so the fixture resets it before and after
 * each test. The folder tests also replace the environment, the platform and the company and
 * product names, and put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/Runtime.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PersistentData.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
class RuntimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Runtime::ResetForTests();
    AppLifecycle::Reset();
  }
  void TearDown() override {
    // Undone before the base's TearDown, so this fixture's own state goes while the engine base is
    // still up.
    Runtime::ResetForTests();
    AppLifecycle::Reset();
    EngineTest::TearDown();
  }
  // The pump as the engine sees it: a behaviour whose hooks the engine calls.
  static Behaviour* Pump() {
    // The pump is known by its object name alone, so renaming that object breaks these lookups.
    // Null comes back when there is none.
    for (GameObject* root : SceneManager::PersistentScene()->GetRootGameObjects())
      if (root->name() == "Runtime Update Pump") return root->GetComponent<Behaviour>();
    return nullptr;
  }
  static int Pumps() {
    int n = 0;
    for (GameObject* root : SceneManager::PersistentScene()->GetRootGameObjects())
      n += root->name() == "Runtime Update Pump";
    return n;
  }
};

TEST_F(RuntimeTest, StartUpHookRunsOnceAndMakesAHiddenPersistentPump) {
  int awakes = 0;
  // Added ahead of Initialize, because the awake event is raised inside that call.
  Runtime::AwakeCallback.Add([&] { ++awakes; });
  Runtime::Initialize();
  // A repeated call must add no second pump and raise no second awake.
  Runtime::Initialize();
  EXPECT_FALSE(Runtime::StartedInThisSceneFromEditor());
  EXPECT_EQ(Pumps(), 1);
  EXPECT_EQ(awakes, 1);
  for (GameObject* root : SceneManager::PersistentScene()->GetRootGameObjects())
    if (root->name() == "Runtime Update Pump") {
      EXPECT_EQ(root->hideFlags(), HideFlags::HideAndDontSave);
    }
  EXPECT_FALSE(Runtime::IsEditor());
  EXPECT_TRUE(Runtime::IsPlaying());
}

TEST_F(RuntimeTest, PumpForwardsFrameNotificationsAcrossSceneChanges) {
  SceneManager::RegisterScene(0, "A", [](Scene&) {});
  SceneManager::RegisterScene(1, "B", [](Scene&) {});
  SceneManager::LoadScene(0);
  Runtime::Initialize();
  int updates = 0, lates = 0, starts = 0, fixed = 0;
  Runtime::UpdateCallback.Add([&] { ++updates; });
  Runtime::LateUpdateCallback.Add([&] { ++lates; });
  Runtime::StartCallback.Add([&] { ++starts; });
  Runtime::FixedUpdateCallback.Add([&] { ++fixed; });
  FrameLoop::RunFrames(3, 0.1f);
  SceneManager::LoadScene(1);
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_EQ(Pumps(), 1);
  EXPECT_EQ(updates, 5);
  EXPECT_EQ(lates, 5);
  EXPECT_EQ(starts, 1);
  // Fixed steps run on their own interval, not one per frame, so the exact number is left open.
  EXPECT_GT(fixed, 0);
}

TEST_F(RuntimeTest, FocusPauseAndQuitReachTheEvents) {
  Runtime::Initialize();
  std::vector<std::string> seen;
  Runtime::OnApplicationFocusCallback.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  Runtime::OnApplicationPauseCallback.Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  Runtime::OnApplicationQuitCallback.Add([&] { seen.push_back("quit"); });
  Behaviour* pump = Pump();
  ASSERT_NE(pump, nullptr);
  pump->OnApplicationFocus(false);
  pump->OnApplicationPause(true);
  EXPECT_FALSE(Runtime::IsShuttingDown());
  pump->OnApplicationQuit();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "quit"}));
  EXPECT_TRUE(Runtime::IsShuttingDown());

  // Starts afresh so that AppLifecycle::Quit is tested as a second way to shutting down, apart
  // from the pump's hook.
  Runtime::ResetForTests();
  Runtime::Initialize();
  AppLifecycle::Quit();
  EXPECT_TRUE(Runtime::IsShuttingDown());
}

TEST_F(RuntimeTest, SubscribersAreAddedFromAnyThreadAndRemovedByToken) {
  RuntimeEvent<int> event;
  int total = 0;
  uint64_t first = event.Add([&](int v) { total += v; });
  event.Add([&](int v) { total += 10 * v; });
  // A token that was never given out is ignored, so both subscribers stay.
  event.Remove(first + 1000);
  EXPECT_EQ(event.Count(), 2u);
  event.Remove(first);
  event.Raise(2);
  // Only the second handler is left: 10 * 2 = 20.
  EXPECT_EQ(total, 20);

  RuntimeEvent<> shared;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        uint64_t id = shared.Add([] {});
        if (i % 2) shared.Remove(id);
      }
    });
  for (auto& t : threads) t.join();
  // 4 * 200 = 800 are added and the odd half of each 200 is removed, which leaves 400. A lost
  // update between threads would change the number.
  EXPECT_EQ(shared.Count(), 400u);
}

class RuntimeFoldersTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root = temp.path();
    env = {{"HOME", (root / "home").string()}};
    // An absent name gives nullopt, which is distinct from a name set to an empty string. The
    // function holds a pointer to this fixture, so TearDown has to take it out again before the
    // fixture goes.
    Runtime::SetEnvironmentForTests([this](const std::string& name) -> std::optional<std::string> {
      auto it = env.find(name);
      return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    savedCompany = Runtime::companyName;
    savedProduct = Runtime::productName;
  }
  void TearDown() override {
    Runtime::companyName = savedCompany;
    Runtime::productName = savedProduct;
    Runtime::SetEnvironmentForTests(nullptr);
    Runtime::SetPlatformForTests(std::nullopt);
    PersistentData::UseDefaultDir();
    RuntimeTest::TearDown();
  }
  TempDir temp;
  fs::path root;
  std::map<std::string, std::string> env;
  std::string savedCompany, savedProduct;
};

TEST_F(RuntimeFoldersTest, LinuxFoldersFollowTheXdgHomes) {
  Runtime::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
  Runtime::productName = "Game";
  Runtime::companyName = "Studio";
  // Set but empty counts as unset, so the path falls back to .local/share under HOME. The company
  // name does not appear in this path, unlike the config path below, which is asked for with true.
  env["XDG_DATA_HOME"] = "";
  std::string expected = (root / "home/.local/share/Game").string();
  EXPECT_EQ(Runtime::GetSaveDirectory(), expected);
  EXPECT_EQ(Runtime::GetGeneralStorageDirectory(), expected);
  EXPECT_TRUE(fs::is_directory(expected));
  env["XDG_CONFIG_HOME"] = (root / "config").string();
  EXPECT_EQ(Runtime::GetConfigDirectory(true), (root / "config/Studio/Game").string());
  EXPECT_TRUE(fs::is_directory(root / "config/Studio/Game"));
  EXPECT_EQ(Runtime::GetLinuxLogDirectory(true), "/var/log/Studio/Game");
  EXPECT_TRUE(Runtime::IsLinux() && Runtime::IsStandalone() && !Runtime::IsMobile());
}

TEST_F(RuntimeFoldersTest, ForbiddenCharactersAreDroppedFromEachLevel) {
  Runtime::companyName = "Big:Co";
  Runtime::productName = "Game?";
  env["USERPROFILE"] = "C:\\Users\\me";
  EXPECT_EQ(Runtime::GetWindowsPath("Saves", true), "C:\\Users\\me\\Documents\\My Games\\BigCo\\Game\\Saves");
  // An empty subfolder adds no level, and false leaves out the company.
  EXPECT_EQ(Runtime::GetWindowsPath("", false), "C:\\Users\\me\\Documents\\My Games\\Game");
  Runtime::productName = "A/B";
  // The slash is dropped before the path is joined, so A/B gives one folder, AB, not two.
  EXPECT_EQ(Runtime::GetOSXApplicationSupportPath("Config", false),
            (root / "home/Library/Application Support/AB/Config").string());
  EXPECT_EQ(Runtime::GetOSXLogsPath(), (root / "home/Library/Logs/AB").string());
}

TEST_F(RuntimeFoldersTest, AndroidAndMissingHomesUseThePersistentDataFolder) {
  std::string data = (root / "data").string();
  ASSERT_TRUE(PersistentData::SetDataDir(data));
  Runtime::SetPlatformForTests(RuntimePlatform::Android);
  EXPECT_TRUE(Runtime::IsMobile());
  // Default arguments do not come through a function pointer, so the flag is passed. Even with
  // true, no company or product level is added.
  for (auto folder : {Runtime::GetGeneralStorageDirectory, Runtime::GetSaveDirectory, Runtime::GetConfigDirectory,
                      Runtime::GetLogDirectory})
    EXPECT_EQ(folder(true), data);
  Runtime::SetPlatformForTests(RuntimePlatform::OSXPlayer);
  // Without HOME there is no base for the usual path, so the persistent folder is used.
  env.erase("HOME");
  EXPECT_EQ(Runtime::GetSaveDirectory(), data);
}
}  // namespace
