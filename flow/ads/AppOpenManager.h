#pragma once
#include <memory>
#include <vector>

#include "engine/base/Signal.h"

class AppOpenAd;

// App-open adverts: one loaded advert at a time, shown at the menu's start and on the return from
// the background; it loads the next after every close or presentation failure.
class AppOpenManager {
 public:
  static AppOpenManager& Instance();
  static void ResetStatics();

  bool IsAdAvailable() const { return static_cast<bool>(_ad); }
  bool IsShowingAd() const { return _isShowingAd; }
  void LoadAd();
  void ShowAdIfAvailable();

  static constexpr const char* kAdUnitId = "local-app-open";

 private:
  std::shared_ptr<AppOpenAd> _ad;
  bool _isShowingAd = false;
  std::vector<std::shared_ptr<void>> _tokens;
};
