/*
 * Puts one static face over the advert switcher. Awake claims the shared instance and sets the
 * adverts up once, and the other methods pass straight through to VMediation_AdaptSwitcher. The
 * two full-screen shows first test readiness, so just one of two paths runs: the failure action at
 * once, or the switcher with both actions.
 */
#include "flow/ads/VcManager.h"

#include "engine/scene/GameObject.h"
#include "flow/ads/VMediation_AdaptSwitcher.h"
#include "flow/ads/VMediation_Adapter.h"
#include "progression/DataManager.h"

CO_REGISTER(VcManager, Behaviour) {}
CO_RESET_STATICS(VcManager) { instansce = nullptr; }

void VcManager::Awake() {
  // The boot scene's facade serves the whole application; a scene's own copy (for starting in
  // that scene) steps aside when one is there.
  if (instansce && instansce.get() != this) {
    Object::Destroy(gameObject());
    return;
  }
  // The instance is claimed before the setup, so code run by SetupMAX can already reach it through
  // Instance().
  instansce = Ref<VcManager>(this);
  GameObject::DontDestroyOnLoad(gameObject());
  VMediation_Adapter::bannerBackgroundColor = AdColor{0, 0, 0, 0};
  VMediation_AdaptSwitcher::SetupMAX();
}

// A duplicate that steps aside in Awake also ends up here, and it must not clear the reference to
// the facade that stays.
void VcManager::OnDestroy() {
  if (instansce.get() == this) instansce = nullptr;
}

void VcManager::ShowBanner() { VMediation_AdaptSwitcher::ShowBanner(); }
void VcManager::HideBanner() { VMediation_AdaptSwitcher::HideBanner(); }

void VcManager::ShowInterstitial(Action callBackComplete, Action callBackFaild) {
  if (!VMediation_AdaptSwitcher::IsInterstitialReady()) {
    if (callBackFaild) callBackFaild();
    return;
  }
  // Set only after the readiness test, so a request that shows nothing leaves no mark behind.
  // Without a DataManager the advert still shows.
  if (auto* data = DataManager::Instance()) data->SetCheckAds(true);
  VMediation_AdaptSwitcher::ShowInterstitial(std::move(callBackComplete), std::move(callBackFaild), "Home", 0);
}

void VcManager::ShowRewardedVideo(Action callBackOnComplete, Action callBackFaild) {
  if (!VMediation_AdaptSwitcher::IsRewardedVideoReady()) {
    if (callBackFaild) callBackFaild();
    return;
  }
  if (auto* data = DataManager::Instance()) data->SetCheckAds(true);
  VMediation_AdaptSwitcher::ShowRewardedVideo(std::move(callBackOnComplete), std::move(callBackFaild), "Home", 0);
}

void VcManager::LoadInterstitial() { VMediation_AdaptSwitcher::LoadInterstitial(); }
void VcManager::LoadRewardedVideo() { VMediation_AdaptSwitcher::LoadRewardedVideo(); }
bool VcManager::IsInterstitial() const { return VMediation_AdaptSwitcher::IsInterstitialReady(); }
bool VcManager::IsRewardedVideo() const { return VMediation_AdaptSwitcher::IsRewardedVideoReady(); }
