#include <csignal>
#include <cstdio>
#include <ctime>
#include <chrono>
#include <thread>

#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
volatile std::sig_atomic_t g_quit = 0;
void OnSignal(int) { g_quit = 1; }
}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!cl.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
    std::fprintf(stderr, "corner-office: %s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  Debug::SetDebugEnabled(cl.debugLog);
  if (cl.assets && !Resources::SetRoot(*cl.assets, error)) {
    std::fprintf(stderr, "corner-office: %s\n", error.c_str());
    return 2;
  }
  if (cl.dataDir) {
    FileResult r = PersistentData::SetDataDir(*cl.dataDir);
    if (!r.ok) {
      std::fprintf(stderr, "corner-office: %s\n", r.error.c_str());
      return 2;
    }
  }
  if (cl.ads && !Services::ConfigureAds(*cl.ads, &error)) {
    std::fprintf(stderr, "corner-office: %s\n", error.c_str());
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Random::InitState(cl.seed ? *cl.seed : static_cast<int>(std::time(nullptr)));

  // No window exists yet: every run is headless for now.
  const bool fixedStep = true;
  Time::UseFrameClock(fixedStep);

  // Application state reaches every behaviour; advert and analytics callbacks arrive once a frame.
  AppLifecycle::OnApplicationFocus().Add([](bool f) { SceneRuntime::BroadcastApplicationFocus(f); });
  AppLifecycle::OnApplicationPause().Add([](bool p) { SceneRuntime::BroadcastApplicationPause(p); });
  FrameLoop::AddHandler(FramePhase::Input, [] { Services::Pump(Time::realtimeSinceStartupAsDouble()); });

  // Without a sound card (or headless) the mix goes to memory; starting never fails.
  AudioSystem::Start(cl.headless);

  RegisterBuildList();
  int first = 0;
  if (cl.scene) {
    first = SceneManager::GetBuildIndexByName(*cl.scene);
    if (first < 0) {
      std::fprintf(stderr, "corner-office: no scene named '%s'\n", cl.scene->c_str());
      return 2;
    }
  }
  SceneManager::LoadScene(first);

  const float step = 1.0f / 60.0f;
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; !g_quit && !AppLifecycle::isQuitRequested() && (!cl.frames || frame < *cl.frames); frame++) {
    FrameLoop::RunFrame(step);
    if (!cl.headless) {
      // Real-time pacing when someone is watching.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
  }
  SceneRuntime::BroadcastApplicationQuit();
  PlayerPrefs::Close();
  AudioSystem::Shutdown();
  FrameLoop::ResetWorld();
  return 0;
}
