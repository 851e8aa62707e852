/*
 * Splits advert work into requests and answers: the load and show calls return nothing, and their
 * results arrive through the signal groups at the end of the class. A group belongs to a format,
 * not to a unit, so a listener hears of every unit of that format and tells them apart by the
 * arguments. Listeners should be connected before the request whose answer they need.
 */
#pragma once
#include <string>

#include "engine/base/Signal.h"
#include "engine/services/AdTypes.h"

// The ad-mediation SDK as the game calls it: banners, interstitials and rewarded adverts by
// advert unit identifier, and their callbacks. Callbacks are raised on the main thread only.
class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Starts the SDK; onSdkInitialized follows.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  Signal<> onSdkInitialized;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  // An empty placement means none was given, as in AdInfo::placement.
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "") = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "") = 0;

  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) = 0;
  virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;

  using UnitSignal = Signal<const std::string&, const AdInfo&>;
  using ErrorSignal = Signal<const std::string&, const AdError&>;

  struct FullScreenCallbacks {
    UnitSignal onAdLoaded;
    ErrorSignal onAdLoadFailed;
    UnitSignal onAdDisplayed;
    // Carries the advert's details beside the error, which a load failure cannot, having no advert
    // to describe.
    Signal<const std::string&, const AdError&, const AdInfo&> onAdDisplayFailed;
    UnitSignal onAdHidden;
    UnitSignal onAdClicked;
    UnitSignal onAdRevenuePaid;
  };
  // Derives from the full-screen group, so code taking a FullScreenCallbacks reference can serve
  // both formats. The reward has its own signal: onAdHidden alone does not mean that one was
  // earned.
  struct RewardedCallbacks : FullScreenCallbacks {
    Signal<const std::string&, const AdReward&, const AdInfo&> onAdReceivedReward;
  };
  // Has no displayed or hidden signal; the game itself shows and hides banners through the calls
  // above.
  struct BannerCallbacks {
    UnitSignal onAdLoaded;
    ErrorSignal onAdLoadFailed;
    UnitSignal onAdClicked;
    UnitSignal onAdRevenuePaid;
  };

  FullScreenCallbacks interstitial;
  RewardedCallbacks rewarded;
  BannerCallbacks banner;
  BannerCallbacks mrec;
};
