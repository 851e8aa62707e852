/*
 * Plays placeholder adverts as steps on a queue of timed callbacks. Begin opens a session and
 * schedules its first step; Pump advances the clock and delivers what is due, and Display, Reward
 * and Hide move the session on and call its handlers. Scheduled steps carry the session's id and
 * do nothing once that session is gone.
 */
#include "engine/services/LocalAdDisplay.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/platform/AppLifecycle.h"

void LocalAdDisplay::SetDelays(double outcomeDelay, double rewardAfter) {
  _outcomeDelay = outcomeDelay;
  _rewardAfter = rewardAfter;
}

void LocalAdDisplay::Schedule(double delay, std::function<void()> fn) {
  // Counts from the last pumped time; a negative delay acts as 0.
  _queue.push_back({_now + std::max(0.0, delay), _seq++, std::move(fn)});
}

void LocalAdDisplay::Pump(double realNow) {
  if (realNow > _now) _now = realNow;
  // Due work leaves the queue before any of it runs, because a callback may call Schedule and move
  // the queue's storage.
  std::vector<Delivery> due;
  for (auto it = _queue.begin(); it != _queue.end();) {
    if (it->due <= _now) {
      due.push_back(std::move(*it));
      it = _queue.erase(it);
    } else {
      ++it;
    }
  }
  // Equal times fall back to scheduling order, so steps due together at 11.0 run as they were
  // queued.
  std::sort(due.begin(), due.end(),
            [](const Delivery& a, const Delivery& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) d.fn();

  // An advert the player watches long enough earns its reward.
  if (_session && _session->displayed && !_session->script && !_session->closing && _session->handlers.reward &&
      !_session->advert.rewardGranted && _now >= _session->advert.shownAt + _rewardAfter)
    Reward(_session->id);
}

void LocalAdDisplay::ScriptOutcome(AdOutcome outcome) { _scripts.push_back(outcome); }

void LocalAdDisplay::Begin(AdFormat format, const std::string& adUnitId, Handlers handlers) {
  Session s;
  s.id = _nextSession++;
  s.advert.format = format;
  s.advert.adUnitId = adUnitId;
  s.handlers = std::move(handlers);
  if (!_scripts.empty()) {
    s.script = _scripts.front();
    _scripts.pop_front();
  } else if (!_windowPresent) {
    s.script = AdOutcome::Complete;
  }
  s.advert.scripted = s.script.has_value();
  // Copied out because `s` is moved into _session below.
  uint64_t id = s.id;
  std::optional<AdOutcome> script = s.script;
  _session = std::move(s);

  if (script == AdOutcome::DisplayFailure) {
    Schedule(_outcomeDelay, [this, id] {
      if (!Current(id)) return;
      // The session is cleared before the callback, so the handler finds IsBusy() false and can
      // begin another advert.
      Handlers h = std::move(_session->handlers);
      _session.reset();
      if (h.failed) h.failed(AdError{-23, "FullscreenAdDisplayFailed", "scripted display failure"});
    });
    return;
  }
  if (!script) {
    Schedule(0.0, [this, id] { Display(id); });
    return;
  }
  // With a delay of 1 second and a start at 10, Complete shows at 11, then rewards and hides at
  // 12; RewardThenClose rewards at 12 and hides at 13. Pump timing can push these later.
  Schedule(_outcomeDelay, [this, id, outcome = *script] {
    Display(id);
    if (!Current(id)) return;
    switch (outcome) {
      case AdOutcome::Complete:
        Schedule(_outcomeDelay, [this, id] {
          Reward(id);
          Hide(id);
        });
        break;
      case AdOutcome::ClosedWithoutReward: Schedule(_outcomeDelay, [this, id] { Hide(id); }); break;
      case AdOutcome::RewardThenClose:
        Schedule(_outcomeDelay, [this, id] {
          Reward(id);
          Schedule(_outcomeDelay, [this, id] { Hide(id); });
        });
        break;
      case AdOutcome::DisplayFailure: break;
    }
  });
}

void LocalAdDisplay::Display(uint64_t id) {
  if (!Current(id) || _session->displayed) return;
  _session->displayed = true;
  // Starts the reward clock: unscripted, shown at 12 with 5 seconds to wait, the reward comes at
  // the first Pump at 17 or later.
  _session->advert.shownAt = _now;
  Debug::LogDebug(std::string("advert shown: ") + AdFormatLabel(_session->advert.format));
  AppLifecycle::SetInBackground(true);
  onShownAdvertChanged();
  if (Current(id) && _session->handlers.displayed) _session->handlers.displayed();
}

// Grants at most one reward a session, and none before display or after closing has begun.
void LocalAdDisplay::Reward(uint64_t id) {
  if (!Current(id) || !_session->displayed || _session->closing || _session->advert.rewardGranted ||
      !_session->handlers.reward)
    return;
  _session->advert.rewardGranted = true;
  _session->handlers.reward();
}

void LocalAdDisplay::Hide(uint64_t id) {
  if (!Current(id) || !_session->displayed) return;
  Handlers h = std::move(_session->handlers);
  // CloseShownAdvert has already told the renderer in that case, so the signal is not raised
  // twice.
  bool announced = _session->closing;
  _session.reset();
  AppLifecycle::SetInBackground(false);
  if (!announced) onShownAdvertChanged();
  if (h.hidden) h.hidden();
}

const LocalAdDisplay::Advert* LocalAdDisplay::ShownAdvert() const {
  if (!_session || !_session->displayed || _session->closing) return nullptr;
  return &_session->advert;
}

void LocalAdDisplay::CloseShownAdvert() {
  if (!ShownAdvert()) return;
  // ShownAdvert() now returns null, so a second close request is ignored, while IsBusy() stays
  // true until Hide.
  _session->closing = true;
  uint64_t id = _session->id;
  onShownAdvertChanged();
  Schedule(0.0, [this, id] { Hide(id); });
}
