#pragma once
#include <string>

#include "engine/services/IAnalyticsSdk.h"
#include "engine/services/IAppOpenAdSdk.h"
#include "engine/services/IMediationSdk.h"
#include "engine/services/LocalAdDisplay.h"
#include "engine/services/LocalAdSettings.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAppOpenSdk.h"
#include "engine/services/LocalMediationSdk.h"

// Where the game finds its advert and analytics SDKs. Here they are the local stand-ins, set up
// on first use from the packaged mediation config ("local" object) and the command line.
struct Services {
  static IMediationSdk& Mediation();
  static IAppOpenAdSdk& AppOpenAds();
  static IAnalyticsSdk& Analytics();

  // The stand-ins themselves, for tests, developer tools and the renderer.
  static LocalMediationSdk& LocalMediation();
  static LocalAppOpenSdk& LocalAppOpen();
  static LocalAdDisplay& AdDisplay();
  static LocalAnalytics& LocalAnalyticsSdk();
  static const LocalAdSettings& AdSettings();
  // The settings of the packaged mediation config (defaults, with a logged reason, when it is
  // missing or bad); the stand-ins start from these.
  static LocalAdSettings PackagedAdSettings();

  // --ads ready|none|fail. On a bad mode nothing changes and `error` says why.
  static bool ConfigureAds(const std::string& mode, std::string* error = nullptr);
  // Delivers due advert callbacks; the frame loop calls it once per frame with real seconds.
  static void Pump(double realNow);
  // Takes part in the frame: Pump once per frame on real time (RunFrame), and with a window the
  // advert screen (LocalAdScreen). Without a window adverts play as scripted.
  static void AttachToFrameLoop(bool window);
  static void DetachFromFrameLoop();
  // The frame's Input phase: Pump on real time while attached.
  static void RunFrame();
  // Whether the placeholder advert has a window to show in; kept across Reset.
  static void SetWindowPresent(bool present);
  // Fresh stand-ins with these settings (pending callbacks dropped); for tests.
  static void Reset(const LocalAdSettings& settings);

  static constexpr const char* kMediationConfigAsset = "vantor_mediation_config";
  // The packaged mediation config file.
  static std::string MediationConfigPath();
};
