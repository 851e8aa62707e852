#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "building/CustomGameManager.h"
#include "combat/Health.h"
#include "core/runtime/Runtime.h"
#include "engine/Engine.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "flow/AutoplayReport.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "flow/VictoryScreen.h"
#include "progression/GameProgressManager.h"
#include "progression/PassiveManager.h"

namespace {
void OnSignal(int) { AppLifecycle::RequestTermination(); }

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "corner-office: %s\n", message.c_str());
  return code;
}
}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!cl.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) return Fail(2, error);
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }

  // A bad script is refused before anything starts.
  InputScript script;
  if (cl.inputScript && !script.Load(*cl.inputScript, error)) return Fail(2, error);

  // A company name is a file name: refused before anything starts when it could not be one.
  std::string company;
  if (cl.customGame && !CustomGameManager::IsValidSaveName(*cl.customGame))
    return Fail(2, "--custom-game: '" + *cl.customGame +
                       "' is no company name (letters, digits, space, '-' and '_', at most 64)");
  // A self-playing company game runs in a folder of its own too: it takes the company along.
  if (cl.customGame && cl.autoplay && !cl.dataDir)
    if (auto home = PersistentData::Resolve("", PersistentData::SystemEnvironment()))
      (void)Files::ReadAllText(
          *home + CustomGameManager::_saveDirectoryName + *cl.customGame + CustomGameManager::_saveFileSuffix, company,
          8u << 20);

  EngineConfig config;
  config.headless = cl.headless;
  // Headless runs and screenshots step a fixed 60 Hz frame so they can be replayed exactly.
  config.fixedStep = cl.headless || cl.screenshot.has_value();
  config.seed = cl.seed ? *cl.seed : static_cast<int>(std::time(nullptr));
  config.debugLog = cl.debugLog;
  config.touch = cl.touch;
  // Only a player's windowed game hands addresses and folders to the desktop; automated runs
  // (headless, screenshots) record them.
  config.launchEnabled = !cl.headless && !cl.screenshot;
  config.assets = cl.assets;
  config.dataDir = cl.dataDir;
  // A self-playing game starts a fresh run in a folder of its own, so that a seed replays and the
  // player's saved run is left alone.
  std::optional<std::filesystem::path> autoplayData;
  if (cl.autoplay && !cl.dataDir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "corner-office-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      autoplayData = pattern;
      config.dataDir = pattern;
    }
  }
  config.ads = cl.ads;
  std::optional<int> frames = cl.frames;
  if (cl.screenshot) {
    if (!frames) frames = 1;
    config.screenshot = cl.screenshot;
    config.screenshotFrame = *frames;
  }
  // Before start-up, so that a request during a long load is noticed too. A closed terminal
  // (SIGHUP) ends the game as SIGTERM does: in order, with the store written.
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, OnSignal);
  switch (Engine::Start(config, error)) {
    case Engine::StartResult::Started: break;
    case Engine::StartResult::BadInput: return Fail(2, error);
    case Engine::StartResult::NoWindow: return Fail(1, error);
  }

  RegisterBuildList();
  int first = 0;
  if (cl.scene) {
    first = SceneManager::GetBuildIndexByName(*cl.scene);
    if (first < 0) {
      Engine::Shutdown();
      return Fail(2, "no scene named '" + *cl.scene + "'");
    }
  }
  if (cl.customGame) {
    CustomGameManager::InstallSampleCompanies();
    const std::string& name = *cl.customGame;
    const std::string file =
        PersistentData::Path() + CustomGameManager::_saveDirectoryName + name + CustomGameManager::_saveFileSuffix;
    if (!company.empty() && !Files::FileExists(file)) (void)Files::WriteAllText(file, company);
    first = SceneManager::GetBuildIndexByName("CustomGame");
    if (!CustomGameManager::DoesSaveExist(name) || first < 0) {
      Engine::Shutdown();
      return Fail(2, "--custom-game: no saved company named '" + name + "'");
    }
    CustomGameManager::saveToLoad = name;
  }
  // The library's start-up hook runs before the first scene's objects are made.
  Runtime::Initialize();
  if (cl.inputScript) script.Attach();
  if (cl.passive) PassiveManager::SetForcedPassive(*cl.passive);
  // A self-playing run of one scene ends a few seconds after its last hero falls (there is no one
  // left to play), or at --frames; from scene 0 it plays the touch road on: revive, game over,
  // play again.
  std::optional<float> gameOverAt;
  if (cl.autoplay) {
    HeroBot::SetEnabled(true);
    HeroBotKeyboardRoad::SetPlayers(cl.players.value_or(1));
    AutoplayReport::ResetStatics();
    if (cl.scene || cl.customGame)
      Health::LastHeroDied().Add([&gameOverAt](Unit*) {
        if (!gameOverAt) gameOverAt = Time::unscaledTime();
      });
  }
  if (cl.players == 2) {
    // A fresh run state for two; the run scene makes the second hero from it.
    GameProgressManager::ClearProgress();
    GameProgressManager::AddSecondPlayer(nullptr);
  }
  SceneManager::LoadScene(first);

  const float step = 1.0f / 60.0f;
  auto last = std::chrono::steady_clock::now();
  constexpr float kGameOverLinger = 3.0f;
  long frame = 0;
  for (; !AppLifecycle::isTerminationRequested() && !AppLifecycle::isQuitRequested() && (!frames || frame < *frames);
       frame++) {
    if (gameOverAt && Time::unscaledTime() - *gameOverAt > kGameOverLinger) break;
    // A self-playing company game ends a little after its victory.
    if (cl.autoplay && (cl.customGame || cl.scene) && !gameOverAt)
      if (const VictoryScreen* victory = VictoryScreen::Instance(); victory && victory->IsGameWon())
        gameOverAt = Time::unscaledTime();
    const auto begin = std::chrono::steady_clock::now();
    if (config.fixedStep) {
      FrameLoop::RunFrame(step);
    } else {
      FrameLoop::RunFrame(frame == 0 ? step : std::chrono::duration<float>(begin - last).count());
      last = begin;
    }
    if (cl.autoplay) {
      AutoplayReport::AddFrameTime(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
      AutoplayReport::Sample();
    }
  }
  if (cl.autoplay) std::fputs(AutoplayReport::Summary(frame).c_str(), stdout);
  int rc = 0;
  if (cl.screenshot && Screenshot::WrittenCount() == 0) rc = Fail(1, "the screenshot was not written");
  script.Detach();
  Engine::Shutdown();
  if (autoplayData) {
    std::error_code ignored;
    std::filesystem::remove_all(*autoplayData, ignored);
  }
  return rc;
}
