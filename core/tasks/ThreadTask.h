#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/base/LibraryError.h"
#include "engine/time/Routine.h"

// Work on a thread of its own; the main thread learns of the end by polling, never by waiting inside
// a frame. The work must not touch scene objects or other engine state, which belong to the main
// thread; completion procedures run on the main thread. Work that throws ends the task as failed:
// the failure is logged on the main thread by the waiting routines, its completion procedure is not
// called, and Rethrow (or Result) raises it there.
class ThreadTaskBase {
 public:
  ThreadTaskBase(const ThreadTaskBase&) = delete;
  ThreadTaskBase& operator=(const ThreadTaskBase&) = delete;
  // A finished worker is joined; a running one is left to finish on its own and keeps the shared
  // state alive, so dropping a task never blocks the frame.
  virtual ~ThreadTaskBase();

  // True once the work has returned or thrown.
  bool IsCompleted() const { return _state->workDone.load(std::memory_order_acquire); }
  bool IsFaulted() const { return IsCompleted() && _state->error != nullptr; }
  // The failure's message; empty while running or after success.
  std::string ErrorMessage() const;
  // Raises the work's failure on the caller's thread; nothing when it succeeded or still runs.
  void Rethrow() const;
  std::thread& Thread() { return _thread; }

  // A routine on the persistent routine host that ends once the task is done (tested at start and
  // then once per frame); it logs a failure, once per task.
  RoutineHandle WaitForCompletion();

 protected:
  struct State {
    std::atomic<bool> workDone{false};
    std::exception_ptr error;
    std::atomic<bool> failureReported{false};
  };
  ThreadTaskBase() : _state(std::make_shared<State>()) {}
  // Runs `work` on the new thread and then marks the task done (release), also when it throws.
  void Launch(std::function<void()> work);
  // On the main thread once the task is done: `then` after success, the failure logged otherwise.
  void WhenDone(std::function<void()> then);
  // True when done; logs the failure the first time it is seen.
  static bool CheckDone(State& state);

  std::shared_ptr<State> _state;
  std::thread _thread;
};

template <class T = void>
class ThreadTask : public ThreadTaskBase {
 public:
  explicit ThreadTask(std::function<T()> work) : _result(std::make_shared<std::optional<T>>()) {
    Launch([work = std::move(work), result = _result] { result->emplace(work()); });
  }
  // Fails with "Thread work not complete." while the work runs; raises the work's failure.
  const T& Result() const {
    if (!IsCompleted()) throw LibraryError("Thread work not complete.");
    Rethrow();
    return **_result;
  }

  static std::shared_ptr<ThreadTask> Start(std::function<T()> work) {
    return std::make_shared<ThreadTask>(std::move(work));
  }
  static std::shared_ptr<ThreadTask> Start(std::function<T()> work, std::function<void(const T&)> completion) {
    auto task = Start(std::move(work));
    task->WhenDone([completion = std::move(completion), result = task->_result] { completion(**result); });
    return task;
  }

 private:
  std::shared_ptr<std::optional<T>> _result;
};

template <>
class ThreadTask<void> : public ThreadTaskBase {
 public:
  explicit ThreadTask(std::function<void()> work) { Launch(std::move(work)); }

  static std::shared_ptr<ThreadTask> Start(std::function<void()> work) {
    return std::make_shared<ThreadTask>(std::move(work));
  }
  static RoutineHandle StartAndWait(std::function<void()> work) { return Start(std::move(work))->WaitForCompletion(); }
  static std::shared_ptr<ThreadTask> Start(std::function<void()> work, std::function<void()> completion) {
    auto task = Start(std::move(work));
    task->WhenDone(std::move(completion));
    return task;
  }
};
