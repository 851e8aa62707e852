/*
 * Timed calls built as coroutines: each public starter creates a routine and passes it to the
 * host's StartCoroutine, which drives it. The routines suspend by yielding either a nested Wait
 * routine or, for per-frame work, a null value. Only the InvokeFor overloads return a handle to
 * the caller.
 */
#include "core/extensions/MiscExtensionsInvoke.h"

#include "core/routines/Timer.h"
#include "engine/math/Random.h"
#include "engine/scene/Behaviour.h"

namespace MiscExtensions {
namespace {
// One place picks the clock, so the routines below only pass the flag on.
Routine Wait(float seconds, bool unscaled) {
  if (unscaled) co_yield WaitForSecondsRealtime{seconds};
  else co_yield WaitForSeconds{seconds};
}
}  // namespace

// The action is taken by value because the routine outlives the call that made it; a reference
// could dangle after the first suspension.
Routine InvokeDelayedRoutine(std::function<void()> action, float delay, bool useUnscaledTime) {
  // Skipping the yield for zero matters, as even a wait of no length would suspend the routine
  // before the action.
  if (delay != 0.0f) co_yield Wait(delay, useUnscaledTime);
  action();
}

Routine InvokeRepeatingRoutine(std::function<void()> action, float delay, bool firstTimeIsRandom,
                               bool useUnscaledTime) {
  // Only the first wait is shortened: with delay 2 and a random value of 0.25 the first call comes
  // after 0.5 seconds, and later ones are 2 seconds apart.
  co_yield Wait(firstTimeIsRandom ? delay * Random::value() : delay, useUnscaledTime);
  for (;;) {
    action();
    co_yield Wait(delay, useUnscaledTime);
  }
}

Routine InvokeRandomlyRoutine(std::function<void()> action, float minDelay, float maxDelay, bool useUnscaledTime) {
  for (;;) {
    // The delay is drawn again on every pass, so the gaps differ from call to call.
    co_yield Wait(Random::Range(minDelay, maxDelay), useUnscaledTime);
    action();
  }
}

// The timer advances by the scaled frame step after each frame, so the routine ends.
Routine InvokeForRoutine(float duration, std::function<void(float)> action) {
  Timer timer(duration);
  while (!timer.HasFinished()) {
    // Calling before the yield makes the first call happen with nothing elapsed yet.
    action(timer.ProportionElapsed());
    co_yield nullptr;
    // This runs on resumption, so the loop test sees the new time before the action can be called
    // again.
    timer.Update();
  }
}

void InvokeDelayed(Behaviour* host, std::function<void()> action, float delay, bool useUnscaledTime) {
  host->StartCoroutine(InvokeDelayedRoutine(std::move(action), delay, useUnscaledTime));
}

void InvokeRepeating(Behaviour* host, std::function<void()> action, float delay, bool firstTimeIsRandom,
                     bool useUnscaledTime) {
  host->StartCoroutine(InvokeRepeatingRoutine(std::move(action), delay, firstTimeIsRandom, useUnscaledTime));
}

void InvokeRandomly(Behaviour* host, std::function<void()> action, float minDelay, float maxDelay,
                    bool useUnscaledTime) {
  host->StartCoroutine(InvokeRandomlyRoutine(std::move(action), minDelay, maxDelay, useUnscaledTime));
}

RoutineHandle InvokeFor(Behaviour* host, float duration, std::function<void()> action) {
  // The wrapper drops the proportion, letting both overloads share one routine.
  return host->StartCoroutine(InvokeForRoutine(duration, [action = std::move(action)](float) { action(); }));
}

RoutineHandle InvokeFor(Behaviour* host, float duration, std::function<void(float)> action) {
  return host->StartCoroutine(InvokeForRoutine(duration, std::move(action)));
}
}  // namespace MiscExtensions
