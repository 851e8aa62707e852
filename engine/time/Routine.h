#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

#include "engine/base/Ref.h"

class Behaviour;
class Routine;
struct RoutineRecord;

// What a routine waits for: `co_yield nullptr` waits one frame; the others as named.
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// A started routine. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineRecord> r) : _record(std::move(r)) {}
  bool IsRunning() const;
  explicit operator bool() const { return static_cast<bool>(_record); }
  const std::shared_ptr<RoutineRecord>& record() const { return _record; }

 private:
  std::shared_ptr<RoutineRecord> _record;
};

// A resumable routine (a C++20 coroutine). Nothing runs until it is started on a host.
class Routine {
 public:
  struct promise_type {
    using Wait = std::variant<std::monostate, WaitForSeconds, WaitForSecondsRealtime, WaitForFixedUpdate,
                              WaitForEndOfFrame, WaitUntil, WaitWhile, std::shared_ptr<Routine>, RoutineHandle>;
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
      wait = std::monostate{};
      return {};
    }
    template <class W>
    std::suspend_always yield_value(W w) {
      if constexpr (std::is_same_v<W, Routine>) wait = std::make_shared<Routine>(std::move(w));
      else wait = std::move(w);
      return {};
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = o._h;
      o._h = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (_h) _h.destroy();
  }
  Handle Release() {
    Handle h = _h;
    _h = {};
    return h;
  }
  explicit operator bool() const { return static_cast<bool>(_h); }

 private:
  Handle _h;
};

// The scheduler. Routines with a host end when the host's object is deactivated or destroyed.
namespace Routines {
// Runs the routine at once up to its first wait. With a host that is inactive the start is
// refused (logged) and the handle is empty.
RoutineHandle Start(Routine routine, Behaviour* host = nullptr);
void Stop(const RoutineHandle& handle);
void StopAll(Behaviour* host);
void StopAll();
size_t RunningCount();

// Frame loop.
void RunFixedStep();
void RunAfterUpdate();
void RunEndOfFrame();
}  // namespace Routines
