/*
 * Drives the mediation SDK through its signals. Setup stores the ids, Init connects to the SDK and
 * starts it, and the first loads wait for OnSdkInitialized. From then on the handlers keep adverts
 * in stock: a failed load is retried after a growing delay, and a closed or undisplayable advert
 * leads to the next load. The same handlers report the caller's outcome, with _rewarded recording
 * whether the current video earned its reward. Paid impressions are passed on to analytics.
 */
#include "flow/ads/VMediation_AdapterMAX.h"

#include <algorithm>
#include <cmath>

#include "core/routines/CoroutineUtils.h"
#include "engine/base/Debug.h"
#include "engine/services/Services.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

CO_REGISTER(VMediation_AdapterMAX, VMediation_Adapter) {}

namespace {
IMediationSdk& Sdk() { return Services::Mediation(); }
}  // namespace

// Doubles the wait in seconds with each failure and caps it: attempts 1, 2 and 3 give 2, 4 and 8,
// while 6 and above give 64. A negative attempt counts as 0 and gives 1.
float VMediation_AdapterMAX::RetryDelay(int attempt) {
  return std::pow(2.0f, static_cast<float>(std::min(6, std::max(0, attempt))));
}

// Has to come before Init, which reads the stored key. It returns this so that the caller can
// chain the result.
VMediation_AdapterMAX* VMediation_AdapterMAX::Setup(std::string maxSdkKey, std::string interstitialAdUnitId,
                                                    std::string rewardedAdUnitId,
                                                    std::string rewardedInterstitialAdUnitId,
                                                    std::string bannerAdUnitId, std::string mRecAdUnitId) {
  _maxSdkKey = std::move(maxSdkKey);
  _interstitialAdUnitId = std::move(interstitialAdUnitId);
  _rewardedAdUnitId = std::move(rewardedAdUnitId);
  _rewardedInterstitialAdUnitId = std::move(rewardedInterstitialAdUnitId);
  _bannerAdUnitId = std::move(bannerAdUnitId);
  _mRecAdUnitId = std::move(mRecAdUnitId);
  return this;
}

void VMediation_AdapterMAX::Init() {
  // Connected before the SDK starts, so the event is caught even if it is raised during
  // InitializeSdk.
  Keep(Sdk().onSdkInitialized.Connect([this] { OnSdkInitialized(); }));
  Sdk().SetSdkKey(_maxSdkKey);
  Sdk().InitializeSdk();
  // This marks the end of the request only; the SDK is ready when OnSdkInitialized runs.
  Debug::Log("[MaxAdapter] InitComplete");
}

void VMediation_AdapterMAX::OnSdkInitialized() {
  Debug::Log("MAX SDK Initialized");
  SetupInterstitials();
  SetupRewardedVideos();
  SetupBanner();
  IMediationSdk& sdk = Sdk();
  // The revenue handler is shared by the four formats and uses no instance state.
  Keep(sdk.interstitial.onAdRevenuePaid.Connect(&OnAdRevenuePaidEvent));
  Keep(sdk.rewarded.onAdRevenuePaid.Connect(&OnAdRevenuePaidEvent));
  Keep(sdk.banner.onAdRevenuePaid.Connect(&OnAdRevenuePaidEvent));
  Keep(sdk.mrec.onAdRevenuePaid.Connect(&OnAdRevenuePaidEvent));
}

// ---- interstitials

void VMediation_AdapterMAX::SetupInterstitials() {
  auto& cb = Sdk().interstitial;
  Keep(cb.onAdLoaded.Connect([this](const std::string&, const AdInfo&) {
    Debug::Log("Interstitial loaded");
    // A successful load starts the delays over, so the next failure waits 2 seconds again.
    _interstitialRetryAttempt = 0;
  }));
  Keep(cb.onAdLoadFailed.Connect([this](const std::string&, const AdError& error) {
    // Counted before the delay is worked out, so the first failure waits 2 seconds rather than 1.
    _interstitialRetryAttempt++;
    Debug::Log("Interstitial failed to load with error code: " + error.ToString());
    // Game time: the wait stands still while the game is frozen.
    Routines::Start(CoroutineUtils::AfterSeconds(RetryDelay(_interstitialRetryAttempt), [this] { LoadInterstitial(); }),
                    this);
  }));
  Keep(cb.onAdDisplayFailed.Connect([this](const std::string&, const AdError& error, const AdInfo&) {
    Debug::Log("Interstitial failed to display with error code: " + error.ToString());
    // The game may have been frozen for the advert; with no advert on screen, time has to run
    // again.
    Time::SetTimeScale(1.0f);
    LoadInterstitial();
    // The caller goes on as when none was ready.
    InterstitialFailed();
  }));
  Keep(cb.onAdHidden.Connect([this](const std::string&, const AdInfo&) {
    // Closing an interstitial counts as success, and the caller goes on before the next one is
    // requested.
    InterstitialSucceeded();
    Debug::Log("Interstitial dismissed");
    LoadInterstitial();
  }));
  // The first load; later ones come from the handlers above or from a direct call.
  LoadInterstitial();
}

bool VMediation_AdapterMAX::interstitialReady() const { return Sdk().IsInterstitialReady(_interstitialAdUnitId); }

void VMediation_AdapterMAX::LoadInterstitial() {
  Debug::Log("[MAXX] Load Interstitial video");
  Sdk().LoadInterstitial(_interstitialAdUnitId);
}

void VMediation_AdapterMAX::ShowInterstitial(const std::string&, int) {
  if (!interstitialReady()) return;
  Debug::Log("Show Interstitial");
  Sdk().ShowInterstitial(_interstitialAdUnitId);
}

// ---- rewarded videos

void VMediation_AdapterMAX::SetupRewardedVideos() {
  auto& cb = Sdk().rewarded;
  Keep(cb.onAdLoaded.Connect([this](const std::string&, const AdInfo&) {
    Debug::Log("Rewarded ad loaded");
    // Rewarded videos count their failures apart from interstitials, so trouble with one format
    // does not lengthen the other's wait.
    _rewardedRetryAttempt = 0;
  }));
  Keep(cb.onAdLoadFailed.Connect([this](const std::string&, const AdError& error) {
    _rewardedRetryAttempt++;
    Debug::Log("Rewarded ad failed to load with error code: " + error.ToString());
    // Same delays as for interstitials: a third failure in a row waits 8 seconds.
    Routines::Start(CoroutineUtils::AfterSeconds(RetryDelay(_rewardedRetryAttempt), [this] { LoadRewardedVideo(); }),
                    this);
  }));
  Keep(cb.onAdDisplayFailed.Connect([this](const std::string& unit, const AdError& error, const AdInfo&) {
    Debug::Log("Rewarded ad failed to display with error code: " + error.ToString());
    // Another video may already be in stock for this unit, in which case no load is needed.
    if (!Sdk().IsRewardedAdReady(unit)) LoadRewardedVideo();
    // No reward was earned: the caller's failure path, so its screen does not freeze.
    RewardedFailed();
  }));
  Keep(cb.onAdHidden.Connect([this](const std::string& unit, const AdInfo&) {
    Debug::Log("Rewarded ad dismissed");
    // Closed before any reward was reported. If the reward came first, OnRewardedVideoCheck has
    // already run the success action and emptied the pair.
    if (!_rewarded) RewardedFailed();
    if (!Sdk().IsRewardedAdReady(unit)) LoadRewardedVideo();
  }));
  Keep(cb.onAdReceivedReward.Connect([this](const std::string&, const AdReward&, const AdInfo&) {
    // Set before the check below, which does nothing while the flag is false.
    _rewarded = true;
    Debug::Log("Rewarded ad received reward");
    OnRewardedVideoCheck();
  }));
  LoadRewardedVideo();
}

bool VMediation_AdapterMAX::rewardedVideoReady() const { return Sdk().IsRewardedAdReady(_rewardedAdUnitId); }

void VMediation_AdapterMAX::LoadRewardedVideo() {
  Debug::Log("[MAXX] Load Reward video");
  Sdk().LoadRewardedAd(_rewardedAdUnitId);
}

void VMediation_AdapterMAX::ShowRewardedVideo(const std::string&, int) {
  if (!rewardedVideoReady()) {
    // With no video to show, no SDK event would follow, so the failure is reported here and the
    // caller is not left waiting.
    RewardedFailed();
    return;
  }
  // Cleared for each show, so a reward from the previous video cannot count for this one.
  _rewarded = false;
  Sdk().ShowRewardedAd(_rewardedAdUnitId);
}

// Can be called repeatedly: without a reward it returns, and after the first success the pair is
// empty, so the reward is not given twice.
void VMediation_AdapterMAX::OnRewardedVideoCheck() {
  if (!_rewarded) return;
  Debug::Log("Invoke onRewardedSuccess");
  RewardedSucceeded();
}

// ---- banner

void VMediation_AdapterMAX::SetupBanner() {
  auto& cb = Sdk().banner;
  Keep(cb.onAdLoaded.Connect([](const std::string&, const AdInfo&) { Debug::Log("Banner ad loaded"); }));
  // Only logged; unlike the other two formats, the banner has no retry of its own here.
  Keep(cb.onAdLoadFailed.Connect([](const std::string&, const AdError& error) {
    Debug::Log("Banner ad failed to load with error code: " + error.codeName);
  }));
  Keep(cb.onAdClicked.Connect([](const std::string&, const AdInfo&) { Debug::Log("Banner ad clicked"); }));
  // This one only logs. The analytics event comes from the separate revenue handler that
  // OnSdkInitialized connects to the same signal.
  Keep(cb.onAdRevenuePaid.Connect([](const std::string&, const AdInfo&) { Debug::Log("Banner ad revenue paid"); }));
  Sdk().CreateBanner(_bannerAdUnitId, BannerPosition::BottomCenter);
  // Adaptive sizing is turned off, so the banner uses the fixed width of 550 set below.
  Sdk().SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner", "false");
  Sdk().SetBannerBackgroundColor(_bannerAdUnitId, bannerBackgroundColor);
  Sdk().SetBannerWidth(_bannerAdUnitId, 550.0f);
}

void VMediation_AdapterMAX::LoadBanner() { Debug::Log("No need, it auto load"); }
void VMediation_AdapterMAX::ShowBanner() { Sdk().ShowBanner(_bannerAdUnitId); }
void VMediation_AdapterMAX::HideBanner() { Sdk().HideBanner(_bannerAdUnitId); }
void VMediation_AdapterMAX::DestroyBanner() { Sdk().DestroyBanner(_bannerAdUnitId); }
void VMediation_AdapterMAX::CreatBanner() { Sdk().CreateBanner(_bannerAdUnitId, BannerPosition::TopCenter); }

// ---- revenue

void VMediation_AdapterMAX::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
  // Sent straight to the SDK, whatever the network.
  Services::Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(kPlatformName)},
                                                   {"ad_source", adInfo.networkName},
                                                   {"ad_unit_name", adInfo.adUnitIdentifier},
                                                   {"ad_format", adInfo.placement},
                                                   {"value", adInfo.revenue},
                                                   {"currency", std::string("USD")}});
}
