#include <csignal>
#include <cstdio>
#include <ctime>
#include <chrono>
#include <optional>

#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Launcher.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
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
  InputScript script;
  if (cl.inputScript && !script.Load(*cl.inputScript, error)) {
    std::fprintf(stderr, "corner-office: %s\n", error.c_str());
    return 2;
  }
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  Random::InitState(cl.seed ? *cl.seed : static_cast<int>(std::time(nullptr)));

  // Headless runs and screenshots step a fixed 60 Hz frame so they can be replayed exactly.
  const bool fixedStep = cl.headless || cl.screenshot.has_value();
  Time::UseFrameClock(fixedStep);

  // Application state reaches every behaviour.
  AppLifecycle::OnApplicationFocus().Add([](bool f) { SceneRuntime::BroadcastApplicationFocus(f); });
  AppLifecycle::OnApplicationPause().Add([](bool p) { SceneRuntime::BroadcastApplicationPause(p); });

  // Without a sound card (or headless) the mix goes to memory; starting never fails.
  AudioSystem::Start(cl.headless);
  RenderInit render;
  render.headless = cl.headless;
  if (!RenderSystem::Init(render)) {
    std::fprintf(stderr, "corner-office: no window could be opened; try --headless\n");
    return 1;
  }
  Input::EnableMouseAsTouch(cl.touch);
  // Advert and analytics callbacks arrive once a frame; with a window the placeholder advert shows
  // and the player closes it.
  Services::AttachToFrameLoop(RenderSystem::HasGL());
  // Only a player's windowed game hands addresses and folders to the desktop; automated runs
  // (headless, screenshots) record them.
  Launcher::SetLaunchEnabled(!cl.headless && !cl.screenshot);
  std::optional<long> frames = cl.frames;
  if (cl.screenshot) {
    if (!frames) frames = 1;
    if (*frames < 1 || !Screenshot::Request(*cl.screenshot, static_cast<int>(*frames))) {
      std::fprintf(stderr, "corner-office: can't take a screenshot of frame %ld\n", *frames);
      return 2;
    }
  }

  RegisterBuildList();
  int first = 0;
  if (cl.scene) {
    first = SceneManager::GetBuildIndexByName(*cl.scene);
    if (first < 0) {
      std::fprintf(stderr, "corner-office: no scene named '%s'\n", cl.scene->c_str());
      return 2;
    }
  }
  // The store opens before the first scene, so a store file that is not valid is reported and set
  // aside at start.
  PlayerPrefs::Store();
  if (cl.inputScript) script.Attach();
  SceneManager::LoadScene(first);

  const float step = 1.0f / 60.0f;
  auto last = std::chrono::steady_clock::now();
  for (long frame = 0; !g_quit && !AppLifecycle::isQuitRequested() && (!frames || frame < *frames); frame++) {
    if (fixedStep) {
      FrameLoop::RunFrame(step);
    } else {
      auto now = std::chrono::steady_clock::now();
      FrameLoop::RunFrame(frame == 0 ? step : std::chrono::duration<float>(now - last).count());
      last = now;
    }
  }
  int rc = 0;
  if (cl.screenshot && Screenshot::WrittenCount() == 0) {
    std::fprintf(stderr, "corner-office: the screenshot was not written\n");
    rc = 1;
  }
  SceneRuntime::BroadcastApplicationQuit();
  PlayerPrefs::Close();
  Services::DetachFromFrameLoop();
  AudioSystem::Shutdown();
  FrameLoop::ResetWorld();
  RenderSystem::Shutdown();
  return rc;
}
