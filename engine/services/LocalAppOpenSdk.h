#pragma once
#include <memory>
#include <string>

#include "engine/services/IAppOpenAdSdk.h"
#include "engine/services/LocalAdDisplay.h"
#include "engine/services/LocalAdSettings.h"

// The app-open advert SDK's stand-in: loads answer by the format's availability; a loaded advert
// shows once through the local display.
class LocalAppOpenSdk : public IAppOpenAdSdk {
 public:
  explicit LocalAppOpenSdk(LocalAdDisplay& display);

  void Configure(const LocalAdSettings& settings);
  void SetAvailability(AdAvailability availability, int failures = -1);

  void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadCallback callback) override;
  int LoadRequests() const { return _loadRequests; }

 private:
  class Ad;
  LocalAdDisplay& _display;
  AdAvailability _availability = AdAvailability::Ready;
  int _failuresLeft = -1;
  int _loadRequests = 0;
  double _loadDelay = 0.5;
  double _revenue = 0.0;
};
