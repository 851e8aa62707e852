#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/services/AdTypes.h"

// The local provider's screen and clock: it shows one full-screen placeholder advert at a time,
// runs scripted outcomes, and delivers every callback from Pump(), once per frame on the main
// thread, by real time (a time scale of 0 does not stop it).
//
// Without a script, a shown advert stays until CloseShownAdvert() (the player's close key or click)
// when a window exists; a rewarded one grants its reward after `rewardAfter` seconds open. Without a
// window nobody can close it, so it plays as a scripted Complete. While an advert shows, the app is
// in the background, as on a phone.
class LocalAdDisplay {
 public:
  struct Handlers {
    std::function<void()> displayed;
    // Empty for formats without a reward.
    std::function<void()> reward;
    std::function<void()> hidden;
    std::function<void(const AdError&)> failed;
  };
  // What the renderer draws while an advert shows.
  struct Advert {
    AdFormat format;
    std::string adUnitId;
    double shownAt = 0.0;
    bool rewardGranted = false;
    bool scripted = false;
  };

  void SetDelays(double outcomeDelay, double rewardAfter);
  double rewardAfter() const { return _rewardAfter; }

  // Runs `fn` at the first Pump at least `delay` real seconds after the last one.
  void Schedule(double delay, std::function<void()> fn);
  // Delivers what is due at `realNow` (real seconds, never going back). Work scheduled while
  // delivering waits for the next Pump.
  void Pump(double realNow);
  double now() const { return _now; }
  size_t PendingDeliveries() const { return _queue.size(); }

  // Outcomes of the next shown full-screen adverts, in order.
  void ScriptOutcome(AdOutcome outcome);
  void ClearScripts() { _scripts.clear(); }
  size_t ScriptedOutcomesLeft() const { return _scripts.size(); }

  // True while a full-screen advert is starting or showing.
  bool IsBusy() const { return _session.has_value(); }
  // Starts a full-screen advert; the caller checks IsBusy() first.
  void Begin(AdFormat format, const std::string& adUnitId, Handlers handlers);
  // The advert on screen; null when none.
  const Advert* ShownAdvert() const;
  // Closes the advert on screen; the hidden callback follows at the next Pump.
  void CloseShownAdvert();
  // Raised when an advert appears or goes, for the renderer.
  Signal<> onShownAdvertChanged;

  // Whether a window exists to show the placeholder in (headless and tests: no). The app sets it
  // through Services, which keeps it across Reset.
  void SetWindowPresent(bool present) { _windowPresent = present; }
  bool windowPresent() const { return _windowPresent; }

 private:
  struct Delivery {
    double due;
    uint64_t seq;
    std::function<void()> fn;
  };
  struct Session {
    uint64_t id;
    Advert advert;
    Handlers handlers;
    std::optional<AdOutcome> script;
    bool displayed = false;
    bool closing = false;
  };
  bool Current(uint64_t id) const { return _session && _session->id == id; }
  void Display(uint64_t id);
  void Reward(uint64_t id);
  void Hide(uint64_t id);

  std::vector<Delivery> _queue;
  std::deque<AdOutcome> _scripts;
  std::optional<Session> _session;
  double _now = 0.0;
  uint64_t _seq = 0;
  uint64_t _nextSession = 1;
  double _outcomeDelay = 1.0;
  double _rewardAfter = 5.0;
  bool _windowPresent = false;
};
