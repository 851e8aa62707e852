#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Signal.h"
#include "engine/services/AdTypes.h"

// One loaded app-open advert. Its events are raised on the main thread.
class AppOpenAd {
 public:
  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;
  // False once it has been shown.
  virtual bool CanShowAd() const = 0;

  Signal<> onAdFullScreenContentOpened;
  Signal<> onAdFullScreenContentClosed;
  Signal<const AdError&> onAdFullScreenContentFailed;
  Signal<> onAdImpressionRecorded;
  Signal<const AdValue&> onAdPaid;
};

// The app-open advert SDK: loads an advert for a unit and hands it (or an error) to the callback.
class IAppOpenAdSdk {
 public:
  virtual ~IAppOpenAdSdk() = default;
  // Exactly one of the two arguments is set.
  using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
  virtual void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadCallback callback) = 0;
};
