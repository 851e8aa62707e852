#pragma once
#include <functional>
#include <string>

#include "engine/base/Ref.h"

class VMediation_Adapter;

// The publisher's wrapper: reads the mediation configuration, creates the one adapter and hands
// every call on to it.
struct VMediation_AdaptSwitcher {
  using Action = std::function<void()>;

  static inline bool enableLogData4Game = false;
  static inline std::string MaxSdkKey;
  static inline std::string InterstitialAdUnitId;
  static inline std::string RewardedAdUnitId;
  static inline std::string RewardedInterstitialAdUnitId;
  static inline std::string BannerAdUnitId;
  static inline std::string MRecAdUnitId;

  // The game's own advert units.
  static constexpr const char* kInterstitialAdUnit = "local-interstitial";
  static constexpr const char* kRewardedAdUnit = "local-rewarded";
  static constexpr const char* kBannerAdUnit = "local-banner";
  static constexpr const char* kAdapterObjectName = "[VMediation] MAX";

  // Reads the configuration and, the first time only, creates the adapter's persistent object and
  // starts it; later calls keep the adapter that is there.
  static void SetupMAX();
  static VMediation_Adapter* Adapter();

  static void ShowBanner();
  static void HideBanner();
  static bool IsInterstitialReady();
  static void ShowInterstitial(Action onComplete, Action onFail, const std::string& where, int maxLevel);
  static void LoadInterstitial();
  static bool IsRewardedVideoReady();
  static void ShowRewardedVideo(Action onComplete, Action onFail, const std::string& where, int maxLevel);
  static void LoadRewardedVideo();

  static void ResetStatics();

 private:
  static inline Ref<VMediation_Adapter> adapter;
};
