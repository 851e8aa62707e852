#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Reachability.h"
#include "engine/services/Services.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "flow/ads/VcManager.h"
#include "progression/DataManager.h"

// A scene with the saved-run holder and the advert facade over fresh stand-ins (answers 0.5 s
// after a load, outcomes 1 s apart), pumped on the frame clock. Every shown advert and every
// analytics event is recorded.
class AdvertsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    AppLifecycle::Reset();
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    StartAds("ready");
  }
  void TearDown() override {
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    AppLifecycle::Reset();
    Engine::ResetForTests();
    // The stand-ins' mode outlives the engine's reset; the next test starts with none ready.
    Services::Reset(LocalAdSettings{});
  }

  // Fresh stand-ins in this mode (ready, none, fail), then the holder and the facade; waits until
  // the first loads have answered.
  void StartAds(const std::string& mode) {
    LocalAdSettings settings;
    settings.loadDelay = 0.5;
    settings.outcomeDelay = 1.0;
    std::string error;
    ASSERT_TRUE(settings.ApplyMode(mode, error)) << error;
    Services::Reset(settings);
    _shown = Services::AdDisplay().onShownAdvertChanged.Connect([this] {
      if (const auto* a = Services::AdDisplay().ShownAdvert()) shown.push_back(AdFormatLabel(a->format));
    });
    data = GameObject::Create("Data")->AddComponent<DataManager>();
    // The engine's broadcast of the application state, which tests do not start.
    _pause = AppLifecycle::OnApplicationPause().Connect([this](bool paused) {
      if (data) static_cast<Behaviour*>(data)->OnApplicationPause(paused);
    });
    ads = GameObject::Create("Services")->AddComponent<VcManager>();
    Seconds(1.0f);
    Services::LocalAnalyticsSdk().ClearEvents();
  }

  // Steps whole frames of 1/60 s for about `seconds` of real time.
  static void Seconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; i++) {
      FrameLoop::RunFrame(1.0f / 60.0f);
      Services::Pump(Time::unscaledTimeAsDouble());
    }
  }
  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : Services::LocalAnalyticsSdk().Events()) names.push_back(e.name);
    return names;
  }

  DataManager* data = nullptr;
  VcManager* ads = nullptr;
  // The format of every advert that came on screen.
  std::vector<std::string> shown;
  Signal<>::Token _shown;
  Signal<bool>::Token _pause;
};
