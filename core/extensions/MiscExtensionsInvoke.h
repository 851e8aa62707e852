#pragma once
#include <functional>

#include "engine/time/Routine.h"

class Behaviour;

// Delayed and repeated calls run as routines on the given host, so they end when the host's
// object is deactivated or destroyed. Waits are in game seconds unless `useUnscaledTime`.
namespace MiscExtensions {
// A delay of exactly 0 calls the action inside this call.
void InvokeDelayed(Behaviour* host, std::function<void()> action, float delay, bool useUnscaledTime = false);
// First wait `delay` (times a random 0..1 when `firstTimeIsRandom`), then call, wait `delay`, forever.
void InvokeRepeating(Behaviour* host, std::function<void()> action, float delay, bool firstTimeIsRandom = false,
                     bool useUnscaledTime = false);
// Forever: wait a fresh random delay in [minDelay, maxDelay], then call.
void InvokeRandomly(Behaviour* host, std::function<void()> action, float minDelay, float maxDelay,
                    bool useUnscaledTime = false);
// Any range with Min() and Max(): its bounds, not its chosen value.
template <class Range>
requires requires(const Range& r) {
  r.Min();
  r.Max();
}
void InvokeRandomly(Behaviour* host, std::function<void()> action, const Range& delayRange,
                    bool useUnscaledTime = false) {
  InvokeRandomly(host, std::move(action), delayRange.Min(), delayRange.Max(), useUnscaledTime);
}
// Calls the action once per frame until a timer of `duration` scaled seconds runs out.
RoutineHandle InvokeFor(Behaviour* host, float duration, std::function<void()> action);
// The same, passing the proportion of the duration elapsed (0 at the first call, below 1).
RoutineHandle InvokeFor(Behaviour* host, float duration, std::function<void(float)> action);

Routine InvokeDelayedRoutine(std::function<void()> action, float delay, bool useUnscaledTime);
Routine InvokeRepeatingRoutine(std::function<void()> action, float delay, bool firstTimeIsRandom, bool useUnscaledTime);
Routine InvokeRandomlyRoutine(std::function<void()> action, float minDelay, float maxDelay, bool useUnscaledTime);
Routine InvokeForRoutine(float duration, std::function<void(float)> action);
}  // namespace MiscExtensions
