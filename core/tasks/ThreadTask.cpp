/*
 * Runs work on its own thread and lets routines poll for its end. The worker writes any error into
 * the shared State before it sets workDone; CheckDone reads them in the opposite order. Worker and
 * routines each hold the State by shared pointer, so they can outlive the task object.
 */
#include "core/tasks/ThreadTask.h"

#include "core/routines/CoroutineUtils.h"
#include "engine/base/Debug.h"

namespace {
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}
}  // namespace

ThreadTaskBase::~ThreadTaskBase() {
  // Destroying a std::thread that is still joinable ends the program, so each path below joins or
  // detaches.
  if (!_thread.joinable()) return;
  if (IsCompleted()) {
    _thread.join();
  } else {
    _thread.detach();
  }
}

void ThreadTaskBase::Launch(std::function<void()> work) {
  _thread = std::thread([state = _state, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      state->error = std::current_exception();
    }
    // The release store comes last: a reader that sees true through an acquire load also sees the
    // error.
    state->workDone.store(true, std::memory_order_release);
  });
}

std::string ThreadTaskBase::ErrorMessage() const { return IsFaulted() ? MessageOf(_state->error) : std::string(); }

void ThreadTaskBase::Rethrow() const {
  if (IsFaulted()) std::rethrow_exception(_state->error);
}

bool ThreadTaskBase::CheckDone(State& state) {
  if (!state.workDone.load(std::memory_order_acquire)) return false;
  // The exchange lets just one of several waiting routines log the failure.
  if (state.error && !state.failureReported.exchange(true))
    Debug::LogError("thread task failed: " + MessageOf(state.error));
  return true;
}

RoutineHandle ThreadTaskBase::WaitForCompletion() {
  return CoroutineUtils::StartCoroutine(CoroutineUtils::WaitUntilTrue([state = _state] { return CheckDone(*state); }));
}

void ThreadTaskBase::WhenDone(std::function<void()> then) {
  auto state = _state;
  CoroutineUtils::StartCoroutine(CoroutineUtils::WhenTrue([state] { return CheckDone(*state); },
                                                          [state, then = std::move(then)] {
                                                            if (!state->error) then();
                                                          }));
}
