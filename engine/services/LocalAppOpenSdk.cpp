/*
 * Answers app-open loads from the configured availability and lets each loaded advert be shown
 * once. Load settles the outcome straight away and hands the answer to the display's schedule;
 * Show passes a set of handlers to the same display, which reports back through them. The adverts
 * keep a reference to that display, so it has to outlive them.
 */
#include "engine/services/LocalAppOpenSdk.h"

#include <cmath>

// The handlers made in Show hold a shared pointer to the advert, which keeps it alive while they
// exist even if the caller lets go. That requires a shared_ptr owner, which Load provides.
class LocalAppOpenSdk::Ad : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenSdk::Ad> {
 public:
  Ad(LocalAdDisplay& display, std::string adUnitId, double revenue)
      : _display(display), _adUnitId(std::move(adUnitId)), _revenue(revenue) {}

  bool CanShowAd() const override { return !_used; }

  void Show() override {
    auto self = shared_from_this();
    // A used advert reports -1 even when the display is busy too. A refusal for a busy display
    // leaves _used false, so the advert can still be shown later.
    if (_used || _display.IsBusy()) {
      AdError error = _used ? AdError{-1, "AdAlreadyUsed", "this advert was shown already"}
                            : AdError{-2, "AdAlreadyShowing", "another full-screen advert is showing"};
      _display.Schedule(0.0, [self, error] { self->onAdFullScreenContentFailed(error); });
      return;
    }
    _used = true;
    LocalAdDisplay::Handlers h;
    h.displayed = [self] {
      self->onAdFullScreenContentOpened();
      self->onAdImpressionRecorded();
      // The value is paid in millionths: a revenue of 0.008 becomes 8000. Rounding avoids losing a
      // unit to floating-point error.
      self->onAdPaid(AdValue{"USD", std::llround(self->_revenue * 1e6)});
    };
    h.hidden = [self] { self->onAdFullScreenContentClosed(); };
    h.failed = [self](const AdError& e) { self->onAdFullScreenContentFailed(e); };
    _display.Begin(AdFormat::AppOpen, _adUnitId, std::move(h));
  }

 private:
  LocalAdDisplay& _display;
  std::string _adUnitId;
  double _revenue;
  bool _used = false;
};

LocalAppOpenSdk::LocalAppOpenSdk(LocalAdDisplay& display) : _display(display) { Configure(LocalAdSettings{}); }

void LocalAppOpenSdk::Configure(const LocalAdSettings& settings) {
  _loadDelay = settings.loadDelay;
  _revenue = settings.appOpenRevenue;
  SetAvailability(settings.appOpen.availability, settings.appOpen.failures);
}

void LocalAppOpenSdk::SetAvailability(AdAvailability availability, int failures) {
  if (availability == AdAvailability::Failing && failures == 0) availability = AdAvailability::Ready;
  _availability = availability;
  _failuresLeft = failures;
}

void LocalAppOpenSdk::Load(const std::string& adUnitId, ScreenOrientation, LoadCallback callback) {
  _loadRequests++;
  // With NotReady the request is counted but the callback is never called.
  if (_availability == AdAvailability::NotReady || !callback) return;
  // Read before the countdown, so the load that uses up the last failure still fails: with 2
  // failures, loads one and two fail and the third succeeds. A count of -1 is never reduced and
  // fails every load.
  bool fails = _availability == AdAvailability::Failing;
  if (fails && _failuresLeft > 0 && --_failuresLeft == 0) _availability = AdAvailability::Ready;
  if (fails) {
    _display.Schedule(_loadDelay, [callback] {
      AdError error{3, "NoFill", "no fill"};
      callback(nullptr, &error);
    });
    return;
  }
  // The revenue is fixed here, so a later Configure does not alter adverts already loaded.
  auto ad = std::make_shared<Ad>(_display, adUnitId, _revenue);
  _display.Schedule(_loadDelay, [callback, ad] { callback(ad, nullptr); });
}
