/*
 * Plays the part of an advert mediation service for interstitial, rewarded and banner units.
 * Interstitial and rewarded calls share LoadFullScreen and ShowFullScreen and differ in the
 * callbacks and unit map they pass in; banners have their own path, as they are created, shown and
 * hidden rather than used up. A load's outcome is decided when it is asked for and delivered later
 * through the display's schedule. The scheduled functions refer back to this object, so it must
 * still exist when they run.
 */
#include "engine/services/LocalMediationSdk.h"

#include "engine/base/Debug.h"

namespace {
const AdError kNoFill{204, "NoFill", "no fill"};
const AdError kNotReady{-24, "FullscreenAdNotReady", "no advert is ready for this unit"};
const AdError kBusy{-23, "FullscreenAdAlreadyShowing", "another full-screen advert is showing"};
}  // namespace

LocalMediationSdk::LocalMediationSdk(LocalAdDisplay& display) : _display(display) { Configure(LocalAdSettings{}); }

// Restarts the failure countdowns, but leaves request counters, units and banners as they are.
// Loads already scheduled keep the outcome they were given.
void LocalMediationSdk::Configure(const LocalAdSettings& settings) {
  _loadDelay = settings.loadDelay;
  _networkName = settings.networkName;
  SetAvailability(AdFormat::Interstitial, settings.interstitial.availability, settings.interstitial.failures);
  SetAvailability(AdFormat::Rewarded, settings.rewarded.availability, settings.rewarded.failures);
  SetAvailability(AdFormat::Banner, settings.banner.availability, settings.banner.failures);
  _interstitialState.revenue = settings.interstitialRevenue;
  _rewardedState.revenue = settings.rewardedRevenue;
  _bannerState.revenue = settings.bannerRevenue;
}

// Every format other than interstitial and rewarded lands in the banner state, so setting the
// availability of such a format changes how banners answer.
LocalMediationSdk::FormatState& LocalMediationSdk::State(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return _interstitialState;
    case AdFormat::Rewarded: return _rewardedState;
    default: return _bannerState;
  }
}

const LocalMediationSdk::FormatState& LocalMediationSdk::State(AdFormat format) const {
  // Casting const away is sound because the other overload only picks a member, and the result is
  // const again for the caller.
  return const_cast<LocalMediationSdk*>(this)->State(format);
}

void LocalMediationSdk::SetAvailability(AdFormat format, AdAvailability availability, int failures) {
  FormatState& s = State(format);
  // Failing with no failures left would otherwise fail forever, because NextLoadFails counts down
  // only from values above zero.
  if (availability == AdAvailability::Failing && failures == 0) availability = AdAvailability::Ready;
  s.availability = availability;
  s.failuresLeft = failures;
}

int LocalMediationSdk::LoadRequests(AdFormat format) const { return State(format).loadRequests; }

// Counts the request and uses up one failure. With failuresLeft at 1, this call drops it to 0,
// switches the format to Ready and still returns true; the next call returns false. Callers deal
// with NotReady themselves before coming here.
bool LocalMediationSdk::NextLoadFails(FormatState& s) {
  s.loadRequests++;
  if (s.availability != AdAvailability::Failing) return false;
  if (s.failuresLeft > 0 && --s.failuresLeft == 0) s.availability = AdAvailability::Ready;
  return true;
}

AdInfo LocalMediationSdk::Info(AdFormat format, const std::string& adUnitId, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = AdFormatLabel(format);
  info.networkName = _networkName;
  info.networkPlacement = adUnitId;
  info.placement = placement;
  info.revenue = State(format).revenue;
  return info;
}

void LocalMediationSdk::InitializeSdk() {
  // Repeated calls are ignored both while the start is pending and after it, so onSdkInitialized
  // is raised once per object.
  if (_initialized || _initializing) return;
  _initializing = true;
  _display.Schedule(0.0, [this] {
    _initializing = false;
    // Set before the event, so that its handlers already see IsInitialized return true.
    _initialized = true;
    onSdkInitialized();
  });
}

void LocalMediationSdk::LoadFullScreen(AdFormat format, FullScreenCallbacks& callbacks,
                                       std::map<std::string, Unit>& units, const std::string& adUnitId) {
  Unit& unit = units[adUnitId];
  // A unit has at most one load under way or one advert ready. Requests dropped here are not
  // counted.
  if (unit.loading || unit.ready) return;
  FormatState& s = State(format);
  // No callback will come, and loading stays false; otherwise the unit would be stuck and refuse
  // loads after the availability changes.
  if (s.availability == AdAvailability::NotReady) {
    s.loadRequests++;
    return;
  }
  unit.loading = true;
  bool fails = NextLoadFails(s);
  // The callbacks and the unit map are captured by reference and belong to this object, while the
  // id is copied because the caller's string may be gone by then.
  _display.Schedule(_loadDelay, [this, format, &callbacks, &units, adUnitId, fails] {
    Unit& u = units[adUnitId];
    // Cleared before the callbacks run, so a failure handler can ask for the next load at once
    // without being turned away as already loading.
    u.loading = false;
    if (fails) {
      callbacks.onAdLoadFailed(adUnitId, kNoFill);
      return;
    }
    u.ready = true;
    callbacks.onAdLoaded(adUnitId, Info(format, adUnitId, ""));
  });
}

void LocalMediationSdk::ShowFullScreen(AdFormat format, FullScreenCallbacks& callbacks,
                                       std::map<std::string, Unit>& units, const std::string& adUnitId,
                                       const std::string& placement) {
  // Built once at the request, so every callback of this showing reports the same placement and
  // revenue, even if Configure runs meanwhile.
  AdInfo info = Info(format, adUnitId, placement);
  auto it = units.find(adUnitId);
  if (it == units.end() || !it->second.ready || _display.IsBusy()) {
    // A busy display takes precedence over a missing advert. In that case a ready advert stays
    // ready and can be shown later.
    AdError error = _display.IsBusy() ? kBusy : kNotReady;
    _display.Schedule(0.0, [&callbacks, adUnitId, error, info] { callbacks.onAdDisplayFailed(adUnitId, error, info); });
    return;
  }
  // The advert is used up as soon as it is handed over, even if the display then reports a
  // failure. The unit can load its next one while this one is showing.
  it->second.ready = false;
  LocalAdDisplay::Handlers h;
  h.displayed = [&callbacks, adUnitId, info] {
    callbacks.onAdDisplayed(adUnitId, info);
    callbacks.onAdRevenuePaid(adUnitId, info);
  };
  if (format == AdFormat::Rewarded) {
    // The cast holds only because ShowRewardedAd passes the rewarded callbacks together with
    // AdFormat::Rewarded; any new caller must keep that pairing.
    auto& rewardedCallbacks = static_cast<RewardedCallbacks&>(callbacks);
    h.reward = [&rewardedCallbacks, adUnitId, info] {
      rewardedCallbacks.onAdReceivedReward(adUnitId, AdReward{"coins", 1}, info);
    };
  }
  h.hidden = [&callbacks, adUnitId, info] { callbacks.onAdHidden(adUnitId, info); };
  h.failed = [&callbacks, adUnitId, info](const AdError& e) { callbacks.onAdDisplayFailed(adUnitId, e, info); };
  _display.Begin(format, adUnitId, std::move(h));
}

void LocalMediationSdk::LoadInterstitial(const std::string& adUnitId) {
  LoadFullScreen(AdFormat::Interstitial, interstitial, _interstitials, adUnitId);
}

bool LocalMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  auto it = _interstitials.find(adUnitId);
  return it != _interstitials.end() && it->second.ready;
}

void LocalMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  ShowFullScreen(AdFormat::Interstitial, interstitial, _interstitials, adUnitId, placement);
}

void LocalMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  LoadFullScreen(AdFormat::Rewarded, rewarded, _rewardeds, adUnitId);
}

bool LocalMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  auto it = _rewardeds.find(adUnitId);
  return it != _rewardeds.end() && it->second.ready;
}

void LocalMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  ShowFullScreen(AdFormat::Rewarded, rewarded, _rewardeds, adUnitId, placement);
}

// Calling this again for an existing unit moves the banner and keeps its other settings. It starts
// a new load only if none is loaded or under way, which makes it the way to retry after a failed
// load.
void LocalMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  Banner& b = _banners[adUnitId];
  b.adUnitId = adUnitId;
  b.position = position;
  if (b.loaded || b.loading) return;
  FormatState& s = State(AdFormat::Banner);
  if (s.availability == AdAvailability::NotReady) {
    s.loadRequests++;
    return;
  }
  b.loading = true;
  bool fails = NextLoadFails(s);
  _display.Schedule(_loadDelay, [this, adUnitId, fails] {
    auto it = _banners.find(adUnitId);
    // The banner may have been destroyed during the delay; its answer is then dropped without a
    // callback.
    if (it == _banners.end()) return;
    it->second.loading = false;
    if (fails) {
      banner.onAdLoadFailed(adUnitId, kNoFill);
      return;
    }
    it->second.loaded = true;
    banner.onAdLoaded(adUnitId, Info(AdFormat::Banner, adUnitId, ""));
    if (it->second.visible) PayBanner(adUnitId);
  });
}

void LocalMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                const std::string& value) {
  // The setters ignore a unit without a banner, so CreateBanner has to come first.
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) it->second.extraParameters[key] = value;
}

void LocalMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, AdColor color) {
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) it->second.backgroundColor = color;
}

void LocalMediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) it->second.width = width;
}

void LocalMediationSdk::PayBanner(const std::string& adUnitId) {
  banner.onAdRevenuePaid(adUnitId, Info(AdFormat::Banner, adUnitId, ""));
}

void LocalMediationSdk::ShowBanner(const std::string& adUnitId) {
  auto it = _banners.find(adUnitId);
  if (it == _banners.end()) {
    Debug::LogWarning("ads: no banner created for unit " + adUnitId);
    return;
  }
  // Showing a visible banner again is not a new impression, so it must not pay twice.
  if (it->second.visible) return;
  // Set even when the banner is not loaded yet; the load's answer then sees the flag and pays the
  // first impression itself.
  it->second.visible = true;
  // Each showing of a loaded banner is an impression.
  if (it->second.loaded)
    _display.Schedule(0.0, [this, adUnitId] {
      // Looked up again because the banner can be hidden or destroyed before this runs, and then
      // nothing is paid.
      auto b = _banners.find(adUnitId);
      if (b != _banners.end() && b->second.visible) PayBanner(adUnitId);
    });
}

void LocalMediationSdk::HideBanner(const std::string& adUnitId) {
  auto it = _banners.find(adUnitId);
  if (it != _banners.end()) it->second.visible = false;
}

// Ends any pointer to this banner obtained from FindBanner or VisibleBanners.
void LocalMediationSdk::DestroyBanner(const std::string& adUnitId) { _banners.erase(adUnitId); }

const LocalMediationSdk::Banner* LocalMediationSdk::FindBanner(const std::string& adUnitId) const {
  auto it = _banners.find(adUnitId);
  return it == _banners.end() ? nullptr : &it->second;
}

// The pointers lead into the map, whose entries do not move when others are added or removed.
// Banners come out in order of unit id.
std::vector<const LocalMediationSdk::Banner*> LocalMediationSdk::VisibleBanners() const {
  std::vector<const Banner*> out;
  for (auto& [id, b] : _banners)
    if (b.loaded && b.visible) out.push_back(&b);
  return out;
}
