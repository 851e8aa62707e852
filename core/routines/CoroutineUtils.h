#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

// Runs timed routines on one hidden host that survives scene changes, so a routine outlives the
// object of the code that started it; and builds ready-made waiting routines.
struct CoroutineUtils {
  // Starts on the host (made first when absent).
  static RoutineHandle StartCoroutine(Routine routine);
  static void StopCoroutine(const RoutineHandle& handle);

  // Each checks at start and then once per frame; a test that passes at start ends the routine
  // (and runs its action) inside the start call.
  static Routine WaitUntilTrue(std::function<bool()> condition);
  static Routine WaitWhileTrue(std::function<bool()> condition);
  static Routine WhenTrue(std::function<bool()> condition, std::function<void()> action);
  static Routine OnNextFrame(std::function<void()> action);
  // Game (scaled) seconds.
  static Routine AfterSeconds(float seconds, std::function<void()> action);
  // Real (unscaled) seconds.
  static Routine WaitForRealSeconds(float seconds);
  static Routine AfterRealSeconds(float seconds, std::function<void()> action);
  // Ends when the animation component is absent or not playing (any type with isPlaying()).
  template <class A>
  static Routine WaitForAnimation(Ref<A> animation) {
    while (animation && animation->isPlaying()) co_yield nullptr;
  }
  template <class A>
  static Routine AfterAnimation(Ref<A> animation, std::function<void()> action) {
    while (animation && animation->isPlaying()) co_yield nullptr;
    action();
  }

  // The host component; hidden, unsaved and persistent.
  class CorooutineHolder;

 private:
  static CorooutineHolder* Holder();
};
