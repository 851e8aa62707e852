#include "engine/Engine.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/detail/AssetStore.h"
#include "engine/assets/detail/SceneFiles.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Debug.h"
#include "engine/base/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/SceneRuntime.h"
#include "engine/services/LocalAdScreen.h"
#include "engine/services/Services.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

namespace {
// Every module's part of the frame, in the frame's order (FrameLoop runs the behaviours' own hooks
// between the phases). Each part does nothing while its module is not started, so the frame is
// plugged once and for all.
void PlugFrame() {
  static bool plugged = false;
  if (plugged) return;
  plugged = true;
  // Input: poll the platform, let a shown advert take its closing press, deliver advert callbacks.
  FrameLoop::AddHandler(
      FramePhase::Input,
      [] {
        if (Input::IsStarted()) Input::Update();
      },
      -100);
  FrameLoop::AddHandler(FramePhase::Input, &LocalAdScreen::HandleInput, -50);
  FrameLoop::AddHandler(FramePhase::Input, &Services::RunFrame);
  // UI: the interface's event system.
  FrameLoop::AddHandler(FramePhase::UI, &UiSystem::ProcessEvents);
  // Each physics step, after every FixedUpdate.
  FrameLoop::AddHandler(FramePhase::PhysicsStep, [] {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Step(Time::fixedDeltaTime());
  });
  // Animation: the animators (and their events), then particles and trails.
  FrameLoop::AddHandler(FramePhase::Animation, &Animator::UpdateAll);
  FrameLoop::AddHandler(FramePhase::Animation, &RenderSystem::Simulate, 100);
  // UILayout: the interface's layout and colour states.
  FrameLoop::AddHandler(FramePhase::UILayout, &UiSystem::UpdateLayout);
  // Render: adverts join the overlay, then the cameras, the interface pass and the overlay are drawn.
  FrameLoop::AddHandler(FramePhase::Render, &LocalAdScreen::Draw, -10);
  FrameLoop::AddHandler(FramePhase::Render, &RenderSystem::RenderFrame);
  FrameLoop::AddHandler(FramePhase::Render, &UiSystem::EndFrame, 10);
  // Audio: every source renders into its mixer group.
  FrameLoop::AddHandler(FramePhase::Audio, &AudioSource::RunAudioFrame);
  // End of frame: data assets destroyed by the last frame's flush are freed.
  FrameLoop::AddHandler(FramePhase::EndOfFrame, &AssetStore::SweepDestroyed);
}
}  // namespace

Engine::StartResult Engine::Start(const EngineConfig& config, std::string& error) {
  Debug::SetDebugEnabled(config.debugLog);
  if (config.assets) {
    if (Status root = Resources::SetRoot(*config.assets); !root) {
      error = root.message;
      return StartResult::BadInput;
    }
  }
  if (config.dataDir) {
    Status r = PersistentData::SetDataDir(*config.dataDir);
    if (!r.ok) {
      error = r.message;
      return StartResult::BadInput;
    }
  }
  if (config.ads && !Services::ConfigureAds(*config.ads, &error)) return StartResult::BadInput;

  PlugFrame();
  Random::InitState(config.seed);
  Time::UseFrameClock(config.fixedStep);
  // Application state reaches every behaviour.
  AppLifecycle::OnApplicationFocus().Add([](bool f) { SceneRuntime::BroadcastApplicationFocus(f); });
  AppLifecycle::OnApplicationPause().Add([](bool p) { SceneRuntime::BroadcastApplicationPause(p); });

  // Without a sound card (or headless) the mix goes to memory; starting never fails.
  AudioSystem::Start(config.headless);
  RenderInit render;
  render.headless = config.headless;
  render.readBack = config.screenshot.has_value();
  if (!RenderSystem::Init(render)) {
    error = "no window could be opened; try --headless";
    return StartResult::NoWindow;
  }
  Input::Start(!config.headless);
  Input::EnableMouseAsTouch(config.touch);
  UiSystem::Start();
  // Advert and analytics callbacks arrive once a frame; with a window the placeholder advert shows
  // and the player closes it.
  Services::AttachToFrameLoop(RenderSystem::HasGL());
  Launcher::SetLaunchEnabled(config.launchEnabled);
  if (config.screenshot &&
      (config.screenshotFrame < 1 || !Screenshot::Request(*config.screenshot, config.screenshotFrame))) {
    error = "can't take a screenshot of frame " + std::to_string(config.screenshotFrame);
    return StartResult::BadInput;
  }
  // The store opens before the first scene, so a store file that is not valid is reported and set
  // aside at start.
  PlayerPrefs::Store();
  return StartResult::Started;
}

void Engine::Shutdown() {
  SceneRuntime::BroadcastApplicationQuit();
  PlayerPrefs::Close();
  Services::DetachFromFrameLoop();
  AudioSystem::Shutdown();
  FrameLoop::ResetWorld();
  UiSystem::Stop();
  Input::Stop();
  RenderSystem::Shutdown();
}

void Engine::ResetForTests() {
  PlugFrame();
  FrameLoop::ResetWorld();
  SceneManager::ClearBuildList();
  Time::UseFrameClock(true);
  if (PhysicsWorld* world = PhysicsWorld::Existing()) world->ResetForTests();
  AudioSystem::ResetState();
  RenderSettings::Reset();
  AnimationEvents::ResetWarnings();
  StaticReset::RunAll();
}

int Engine::LoadBuildList(const std::string& path) { return SceneFiles::RegisterBuildList(path); }
