/*
 * Gives the game static calls for adverts and forwards them to a single adapter. SetupMAX reads
 * the configuration, fills the shared ids, and creates and starts the adapter on a persistent
 * object. Until then loads and banner calls do nothing, readiness is false and a show request
 * fails at once. For a show, the outcome actions are handed to the adapter before the advert is
 * requested.
 */
#include "flow/ads/VMediation_AdaptSwitcher.h"

#include "engine/assets/JsonFields.h"
#include "engine/base/Debug.h"
#include "engine/base/TypeInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "flow/ads/VMediation_AdapterMAX.h"
#include "flow/ads/VMediation_Config.h"

CO_RESET_STATICS(VMediation_AdaptSwitcher) {
  enableLogData4Game = false;
  MaxSdkKey.clear();
  InterstitialAdUnitId.clear();
  RewardedAdUnitId.clear();
  RewardedInterstitialAdUnitId.clear();
  BannerAdUnitId.clear();
  MRecAdUnitId.clear();
  adapter = nullptr;
}

void VMediation_AdaptSwitcher::SetupMAX() {
  VMediation_Config::config config;
  std::string text;
  const std::string file = Services::MediationConfigPath();
  if (Status read = Files::ReadAllText(file, text, JsonFields::kMaxFileBytes); !read) {
    // A failed read or parse is only logged; setup goes on with what config holds, which after a
    // failed read is its defaults.
    Debug::LogError("ads: " + read.message);
  } else if (std::string error; !VMediation_Config::Parse(text, config, error)) {
    Debug::LogError("ads: " + file + ": " + error);
  }
  enableLogData4Game = config.enableLogData4Game;
  MaxSdkKey = config.max.MaxSdkKey;
  RewardedInterstitialAdUnitId = config.max.RewardedInterstitialAdUnitId;
  MRecAdUnitId = config.max.MRecAdUnitId;
  // These three ids come from the game's own constants, whatever the file says; the key and the
  // other two ids come from the file.
  InterstitialAdUnitId = kInterstitialAdUnit;
  RewardedAdUnitId = kRewardedAdUnit;
  BannerAdUnitId = kBannerAdUnit;
  // One adapter for the application: a second facade must not start a second SDK session and
  // a second set of callbacks.
  if (adapter) return;
  GameObject* go = GameObject::Create(kAdapterObjectName);
  // The object must outlive scene changes, because the SDK callbacks are bound to the adapter on
  // it.
  GameObject::DontDestroyOnLoad(go);
  auto* max = go->AddComponent<VMediation_AdapterMAX>();
  // Setup only stores the ids, and Init then hands the key to the SDK, so the two cannot change
  // places.
  adapter = Ref<VMediation_Adapter>(max->Setup(MaxSdkKey, InterstitialAdUnitId, RewardedAdUnitId,
                                               RewardedInterstitialAdUnitId, BannerAdUnitId, MRecAdUnitId));
  adapter->Init();
}

VMediation_Adapter* VMediation_AdaptSwitcher::Adapter() { return adapter.get(); }

void VMediation_AdaptSwitcher::ShowBanner() {
  if (adapter) adapter->ShowBanner();
}

void VMediation_AdaptSwitcher::HideBanner() {
  if (adapter) adapter->HideBanner();
}

bool VMediation_AdaptSwitcher::IsInterstitialReady() { return adapter && adapter->interstitialReady(); }

void VMediation_AdaptSwitcher::ShowInterstitial(Action onComplete, Action onFail, const std::string& where,
                                                int maxLevel) {
  if (!adapter) {
    // Without an adapter no outcome would ever arrive, so the caller is told straight away and can
    // carry on.
    if (onFail) onFail();
    return;
  }
  // This replaces the pair of an earlier interstitial request, whose actions are then dropped
  // without being run.
  adapter->SetInterstitialActions(std::move(onComplete), std::move(onFail));
  adapter->ShowInterstitial(where, maxLevel);
}

void VMediation_AdaptSwitcher::LoadInterstitial() {
  if (adapter) adapter->LoadInterstitial();
}

bool VMediation_AdaptSwitcher::IsRewardedVideoReady() { return adapter && adapter->rewardedVideoReady(); }

void VMediation_AdaptSwitcher::ShowRewardedVideo(Action onComplete, Action onFail, const std::string& where,
                                                 int maxLevel) {
  if (!adapter) {
    if (onFail) onFail();
    return;
  }
  // The actions must be in place before the show: when no video is ready, the MAX adapter reports
  // the failure inside that very call.
  adapter->SetRewardedActions(std::move(onComplete), std::move(onFail));
  adapter->ShowRewardedVideo(where, maxLevel);
}

void VMediation_AdaptSwitcher::LoadRewardedVideo() {
  // A video that is already loaded is kept, and no second load is requested.
  if (adapter && !adapter->rewardedVideoReady()) adapter->LoadRewardedVideo();
}
