/*
 * Keeps one app-open advert in a lazily created manager and shows it on request. LoadAd fills _ad
 * asynchronously; ShowAdIfAvailable connects the advert's signals and presents it, and the closed
 * and failed handlers drop the used advert and load another. The connections live in _tokens until
 * the next show or until the manager is reset.
 */
#include "flow/ads/AppOpenManager.h"

#include <memory>

#include "engine/base/Debug.h"
#include "engine/base/TypeInfo.h"
#include "engine/services/Services.h"

namespace {
std::unique_ptr<AppOpenManager>& Holder() {
  static std::unique_ptr<AppOpenManager> instance;
  return instance;
}

// Signals with different arguments have different token types. Wrapping each in a shared_ptr<void>
// lets one vector hold them all, and make_shared still remembers the right destructor.
template <class T>
std::shared_ptr<void> Keep(T token) {
  return std::make_shared<T>(std::move(token));
}
}  // namespace

CO_RESET_STATICS(AppOpenManager) { Holder().reset(); }

AppOpenManager& AppOpenManager::Instance() {
  if (!Holder()) Holder() = std::make_unique<AppOpenManager>();
  return *Holder();
}

void AppOpenManager::LoadAd() {
  Services::AppOpenAds().Load(kAdUnitId, ScreenOrientation::LandscapeLeft,
                              [](std::shared_ptr<AppOpenAd> ad, const AdError* error) {
                                // The manager may have been reset while the load was on its way.
                                if (!Holder()) return;
                                // A failed load leaves _ad as it was and starts no retry here.
                                if (error) {
                                  Debug::Log("Failed to load the ad. (reason: " + error->message + ")");
                                  return;
                                }
                                // Stored through Holder() rather than a captured this, so the
                                // advert goes to the manager that exists when the load completes.
                                Holder()->_ad = std::move(ad);
                              });
}

void AppOpenManager::ShowAdIfAvailable() {
  if (!_ad || _isShowingAd) return;
  // This second owner keeps the advert alive through Show(), even if a handler that runs inside it
  // clears _ad.
  std::shared_ptr<AppOpenAd> ad = _ad;
  // Old connections go first, so showing the same advert again does not run its handlers twice.
  // The new ones are made before Show() so that no event is missed.
  _tokens.clear();
  _tokens.push_back(Keep(ad->onAdFullScreenContentOpened.Connect([this] {
    Debug::Log("Displayed app open ad");
    _isShowingAd = true;
  })));
  _tokens.push_back(Keep(ad->onAdFullScreenContentClosed.Connect([this] {
    Debug::Log("Closed app open ad");
    _isShowingAd = false;
    _ad = nullptr;
    LoadAd();
  })));
  _tokens.push_back(Keep(ad->onAdFullScreenContentFailed.Connect([this](const AdError& error) {
    Debug::Log("Failed to present the ad (reason: " + error.message + ")");
    _ad = nullptr;
    LoadAd();
  })));
  _tokens.push_back(Keep(ad->onAdImpressionRecorded.Connect([] { Debug::Log("Recorded ad impression"); })));
  // The value is logged in micros, unconverted: 2500000 means 2.5 units of the currency.
  _tokens.push_back(Keep(ad->onAdPaid.Connect([](const AdValue& value) {
    Debug::Log("Received paid event. (currency: " + value.currencyCode +
               ", value: " + std::to_string(value.valueMicros) + "");
  })));
  ad->Show();
}
