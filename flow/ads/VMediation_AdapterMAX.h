#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "flow/ads/VMediation_Adapter.h"

struct AdInfo;

// The adapter over the mediation SDK: loads interstitials and rewarded videos, reloads them after
// every close or failure (load failures after 2^min(6, n) s of game time), shows them, runs the
// request's outcome and reports every paid impression as "ad_impression".
class VMediation_AdapterMAX : public VMediation_Adapter {
  CO_OBJECT(VMediation_AdapterMAX, VMediation_Adapter)
 public:
  VMediation_AdapterMAX* Setup(std::string maxSdkKey, std::string interstitialAdUnitId, std::string rewardedAdUnitId,
                               std::string rewardedInterstitialAdUnitId, std::string bannerAdUnitId,
                               std::string mRecAdUnitId);

  void Init() override;
  bool isShowInterBackupForVideoNotAvailable() const override { return _isShowInterBackupForVideoNotAvailable; }
  void SetIsShowInterBackupForVideoNotAvailable(bool on) override { _isShowInterBackupForVideoNotAvailable = on; }
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void CreatBanner() override;
  bool interstitialReady() const override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& where, int maxLevel) override;
  void onInterstitialReady() override {}
  bool rewardedVideoReady() const override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo(const std::string& where, int maxLevel) override;
  void OnRewardedVideoCheck() override;

  // Seconds before the next load after `attempt` failures in a row: 2^min(6, attempt).
  static float RetryDelay(int attempt);
  // The mediation platform's name in "ad_impression".
  static constexpr const char* kPlatformName = "LocalMediation";

  int interstitialRetryAttempt() const { return _interstitialRetryAttempt; }
  int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
  const std::string& InterstitialAdUnitId() const { return _interstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return _rewardedAdUnitId; }

 private:
  void OnSdkInitialized();
  void SetupInterstitials();
  void SetupRewardedVideos();
  void SetupBanner();
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);

  std::string _maxSdkKey = "enter your SDK key";
  std::string _interstitialAdUnitId = "enter your interstitial advert unit";
  std::string _rewardedAdUnitId = "enter your rewarded advert unit";
  std::string _rewardedInterstitialAdUnitId = "enter your rewarded interstitial advert unit";
  std::string _bannerAdUnitId = "enter your banner advert unit";
  std::string _mRecAdUnitId = "enter your medium rectangle advert unit";
  int _interstitialRetryAttempt = 0;
  int _rewardedRetryAttempt = 0;
  bool _isShowInterBackupForVideoNotAvailable = false;
  bool _rewarded = false;
  // The SDK's subscriptions end with the adapter.
  template <class T>
  void Keep(T token) {
    _tokens.push_back(std::make_shared<T>(std::move(token)));
  }
  std::vector<std::shared_ptr<void>> _tokens;
};
