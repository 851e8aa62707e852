#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/services/IMediationSdk.h"
#include "engine/services/LocalAdDisplay.h"
#include "engine/services/LocalAdSettings.h"

// The mediation SDK's stand-in: per-format load answers (ready, never, failing k times), shows
// through the local display, revenue for every shown advert.
class LocalMediationSdk : public IMediationSdk {
 public:
  explicit LocalMediationSdk(LocalAdDisplay& display);

  void Configure(const LocalAdSettings& settings);
  // Banner covers medium rectangles too; app-open adverts belong to the other SDK.
  void SetAvailability(AdFormat format, AdAvailability availability, int failures = -1);

  void SetSdkKey(const std::string& key) override { _sdkKey = key; }
  const std::string& sdkKey() const { return _sdkKey; }
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") override;

  void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) override;
  void SetBannerWidth(const std::string& adUnitId, float width) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;

  struct Banner {
    std::string adUnitId;
    BannerPosition position = BannerPosition::BottomCenter;
    float width = 0.0f;
    AdColor backgroundColor;
    std::map<std::string, std::string> extraParameters;
    bool loading = false;
    bool loaded = false;
    bool visible = false;
  };
  // Null for a banner never created (or destroyed).
  const Banner* FindBanner(const std::string& adUnitId) const;
  // Loaded banners that are shown, for the renderer.
  std::vector<const Banner*> VisibleBanners() const;
  // Loads asked of each format so far (retries included).
  int LoadRequests(AdFormat format) const;

 private:
  struct FormatState {
    AdAvailability availability = AdAvailability::Ready;
    int failuresLeft = -1;
    double revenue = 0.0;
    int loadRequests = 0;
  };
  struct Unit {
    bool loading = false;
    bool ready = false;
  };
  FormatState& State(AdFormat format);
  const FormatState& State(AdFormat format) const;
  // Decides the answer of one load: true when it fails.
  bool NextLoadFails(FormatState& state);
  AdInfo Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
  void LoadFullScreen(AdFormat format, FullScreenCallbacks& callbacks, std::map<std::string, Unit>& units,
                      const std::string& adUnitId);
  void ShowFullScreen(AdFormat format, FullScreenCallbacks& callbacks, std::map<std::string, Unit>& units,
                      const std::string& adUnitId, const std::string& placement);
  void PayBanner(const std::string& adUnitId);

  LocalAdDisplay& _display;
  std::string _sdkKey;
  std::string _networkName = "LocalNetwork";
  bool _initialized = false;
  bool _initializing = false;
  double _loadDelay = 0.5;
  FormatState _interstitialState, _rewardedState, _bannerState;
  std::map<std::string, Unit> _interstitials;
  std::map<std::string, Unit> _rewardeds;
  std::map<std::string, Banner> _banners;
};
