/*
 * Schedules coroutines: each started routine gets a record that owns its coroutine frame and says
 * what it waits for. Resume runs a routine until SetWait reports a wait that is not over yet, and
 * the three frame passes (fixed step, after update, end of frame) go through RunWaiting to resume
 * those whose wait has ended. Finish is the one way out, for normal ends, errors, stops and lost
 * hosts alike. Records that are done stay in the shared list until a pass or StopAll() sweeps them
 * out.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

enum class WaitKind { NextFrame, Seconds, Realtime, Fixed, EndOfFrame, Until, While, Nested, Handle };

// The time in until is on the game clock for Seconds and on the real-time clock for Realtime. The
// link back to the waiter is weak so that parent and child don't keep each other alive.
struct RoutineRecord {
  Routine::Handle h;
  Ref<Behaviour> host;
  bool hasHost = false;
  WaitKind kind = WaitKind::NextFrame;
  double until = 0;
  int frame = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineRecord> child;  // nested routine or awaited handle
  std::weak_ptr<RoutineRecord> waiter;   // the routine this one is nested in
  bool done = false;
  bool running = false;
  bool stopRequested = false;
};

namespace {
std::vector<std::shared_ptr<RoutineRecord>>& Records() {
  static std::vector<std::shared_ptr<RoutineRecord>> r;
  return r;
}

bool HostOk(const RoutineRecord& r) {
  if (!r.hasHost) return true;
  Behaviour* b = r.host.get();
  return b && b->gameObject() && b->gameObject()->activeInHierarchy();
}

void Resume(const std::shared_ptr<RoutineRecord>& rec);

// May be called again on a finished record; only the first call ends the child and hands control
// back. The frame is destroyed only while suspended, since destroying a running coroutine is
// undefined.
void Finish(const std::shared_ptr<RoutineRecord>& rec) {
  const bool first = !rec->done;
  rec->done = true;
  if (first) {
    // Ending a parent ends its nested child too. The child's waiter is cleared first so that its
    // Finish doesn't come back here. A routine awaited through a handle is left running.
    if (rec->kind == WaitKind::Nested && rec->child) {
      auto child = rec->child;
      child->waiter.reset();
      child->stopRequested = true;
      if (!child->running) Finish(child);
    }
    rec->child.reset();
    rec->predicate = nullptr;
  }
  // A frame stopped from inside itself is freed once it has suspended.
  if (!rec->running && rec->h) {
    rec->h.destroy();
    rec->h = {};
  }
  if (!first) return;
  // A routine nested in another hands control back to it.
  if (auto w = rec->waiter.lock(); w && !w->done && w->kind == WaitKind::Nested && w->child == rec) {
    rec->waiter.reset();
    // The parent goes on within this same call, not a frame later, and also after a child that
    // failed with an exception. A child that was stopped doesn't wake it.
    if (!rec->stopRequested) Resume(w);
  }
}

std::shared_ptr<RoutineRecord> StartRecord(Routine::Handle h, const Ref<Behaviour>& host, bool hasHost) {
  auto rec = std::make_shared<RoutineRecord>();
  rec->h = h;
  rec->host = host;
  rec->hasHost = hasHost;
  // Listed before the first run, so a StopAll called from the routine's own body finds it.
  Records().push_back(rec);
  Resume(rec);
  return rec;
}

// Reads what the routine yielded. Returns true when the wait is already over.
bool SetWait(const std::shared_ptr<RoutineRecord>& rec) {
  auto& wait = rec->h.promise().wait;
  rec->child.reset();
  rec->predicate = nullptr;
  if (std::holds_alternative<std::monostate>(wait)) {
    rec->kind = WaitKind::NextFrame;
    // A routine that yields in frame 10 is skipped by frame 10's RunAfterUpdate (10 < 10 is false)
    // and goes on in frame 11.
    rec->frame = Time::frameCount();
  } else if (auto* s = std::get_if<WaitForSeconds>(&wait)) {
    rec->kind = WaitKind::Seconds;
    rec->until = Time::timeAsDouble() + s->seconds;
  } else if (auto* r = std::get_if<WaitForSecondsRealtime>(&wait)) {
    rec->kind = WaitKind::Realtime;
    rec->until = Time::realtimeSinceStartupAsDouble() + r->seconds;
  } else if (std::holds_alternative<WaitForFixedUpdate>(wait)) {
    rec->kind = WaitKind::Fixed;
  } else if (std::holds_alternative<WaitForEndOfFrame>(wait)) {
    rec->kind = WaitKind::EndOfFrame;
  } else if (auto* u = std::get_if<WaitUntil>(&wait)) {
    rec->kind = WaitKind::Until;
    rec->predicate = std::move(u->predicate);
  } else if (auto* w = std::get_if<WaitWhile>(&wait)) {
    rec->kind = WaitKind::While;
    rec->predicate = std::move(w->predicate);
  } else if (auto* nested = std::get_if<std::shared_ptr<Routine>>(&wait)) {
    rec->kind = WaitKind::Nested;
    Routine::Handle ch = (*nested)->Release();
    // wait lives in the parent's coroutine frame. It must not be touched after Resume(child),
    // because the child may stop the parent and so destroy that frame.
    wait = std::monostate{};
    if (!ch) return true;
    auto child = std::make_shared<RoutineRecord>();
    child->h = ch;
    child->host = rec->host;
    child->hasHost = rec->hasHost;
    rec->child = child;
    Records().push_back(child);
    Resume(child);
    if (child->done) return !rec->done;  // finished at once: the parent goes on now
    // Linked only after the child's first run, so a child that ends at once is reported by the
    // return value instead of resuming the parent from inside Finish.
    child->waiter = rec;
    return false;
  } else if (auto* handle = std::get_if<RoutineHandle>(&wait)) {
    rec->kind = WaitKind::Handle;
    rec->child = handle->record();
    wait = std::monostate{};
    return !rec->child || rec->child->done;
  }
  wait = std::monostate{};
  return false;
}

// Loops because a wait can be over as soon as it is yielded, such as a nested routine that ends at
// once or a handle already done. The host is checked before every step.
void Resume(const std::shared_ptr<RoutineRecord>& rec) {
  while (!rec->done) {
    if (!HostOk(*rec)) {
      Finish(rec);
      return;
    }
    rec->running = true;
    rec->h.resume();
    rec->running = false;
    if (rec->done) {  // stopped from inside
      Finish(rec);
      return;
    }
    auto& p = rec->h.promise();
    if (p.error) {
      try {
        std::rethrow_exception(p.error);
      } catch (const std::exception& e) {
        Debug::LogError(std::string("time: routine failed: ") + e.what(), rec->host.get());
      } catch (...) {
        Debug::LogError("time: routine failed with an unknown exception", rec->host.get());
      }
      p.error = nullptr;
      Finish(rec);
      return;
    }
    // A stop requested while the routine was running takes effect here, so its code up to the next
    // yield still runs.
    if (rec->stopRequested || rec->h.done()) {
      Finish(rec);
      return;
    }
    if (!SetWait(rec)) return;
  }
}

template <class Ready>
void RunWaiting(Ready&& ready) {
  // Resumed routines may start others and grow the list. The copy keeps iteration valid and the
  // records alive; new routines are first looked at in the next pass.
  auto snapshot = Records();
  for (auto& rec : snapshot) {
    if (rec->done || rec->running) continue;
    if (!HostOk(*rec)) {
      Finish(rec);
      continue;
    }
    bool go = false;
    try {
      go = ready(*rec);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("time: routine condition failed: ") + e.what(), rec->host.get());
      Finish(rec);
      continue;
    }
    if (go) Resume(rec);
  }
  auto& all = Records();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& r) { return r->done; }), all.end());
}
}  // namespace

bool RoutineHandle::IsRunning() const { return _record && !_record->done; }

namespace Routines {
RoutineHandle Start(Routine routine, Behaviour* host) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (host && (!host->IsAlive() || !host->gameObject()->activeInHierarchy())) {
    Debug::LogError("time: routine not started: object '" + host->name() + "' is inactive", host);
    // Release took the frame out of the Routine, so nothing else would free it.
    h.destroy();
    return {};
  }
  return RoutineHandle(StartRecord(h, Ref<Behaviour>(host), host != nullptr));
}

void Stop(const RoutineHandle& handle) {
  auto rec = handle.record();
  if (!rec || rec->done) return;
  rec->stopRequested = true;
  if (!rec->running) Finish(rec);
}

void StopAll(Behaviour* host) {
  auto snapshot = Records();
  for (auto& rec : snapshot)
    if (rec->hasHost && rec->host.get() == host && !rec->done) {
      rec->stopRequested = true;
      if (!rec->running) Finish(rec);
    }
}

void StopAll() {
  auto snapshot = Records();
  for (auto& rec : snapshot) {
    rec->stopRequested = true;
    if (!rec->running) Finish(rec);
  }
  auto& all = Records();
  all.erase(std::remove_if(all.begin(), all.end(), [](auto& r) { return r->done; }), all.end());
}

size_t RunningCount() {
  size_t n = 0;
  for (auto& r : Records())
    if (!r->done) n++;
  return n;
}

void RunFixedStep() {
  RunWaiting([](RoutineRecord& r) { return r.kind == WaitKind::Fixed; });
}

void RunAfterUpdate() {
  const int frame = Time::frameCount();
  const double now = Time::timeAsDouble();
  const double real = Time::realtimeSinceStartupAsDouble();
  RunWaiting([&](RoutineRecord& r) {
    switch (r.kind) {
      // Kinds not listed here are left alone: Fixed and EndOfFrame have their own passes, and
      // Nested is resumed by the child's Finish.
      case WaitKind::NextFrame: return r.frame < frame;
      case WaitKind::Seconds: return now >= r.until;
      case WaitKind::Realtime: return real >= r.until;
      case WaitKind::Until: return r.predicate && r.predicate();
      case WaitKind::While: return !r.predicate || !r.predicate();
      case WaitKind::Handle: return !r.child || r.child->done;
      default: return false;
    }
  });
}

void RunEndOfFrame() {
  RunWaiting([](RoutineRecord& r) { return r.kind == WaitKind::EndOfFrame; });
}
}  // namespace Routines

RoutineHandle Behaviour::StartCoroutine(Routine routine) { return Routines::Start(std::move(routine), this); }
void Behaviour::StopCoroutine(const RoutineHandle& handle) { Routines::Stop(handle); }
void Behaviour::StopAllCoroutines() { Routines::StopAll(this); }
