/*
 * Checks how coroutines run on the engine's frame loop: when a step resumes after each kind of
 * wait, and what ends a routine early. Starting one runs it at once up to its first wait, and
 * later steps happen inside frames. Most routines belong to a Host component and stop with it.
 * They report through pointers to the test's locals, which must outlive the routine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/Debug.h"
#include "engine/time/Routine.h"
#include "support/EngineTest.h"

namespace {
class Host : public Behaviour {
  CO_OBJECT(Host, Behaviour)
};
CO_REGISTER(Host, Behaviour) {}

using Routines_ = EngineTest;

// One entry per kind of wait, so the last log line tells which wait the routine has passed.
Routine Steps(std::vector<std::string>* log) {
  log->push_back("begin");
  co_yield nullptr;
  log->push_back("frame");
  co_yield WaitForSeconds{0.5f};
  log->push_back("seconds");
  co_yield WaitForFixedUpdate{};
  log->push_back("fixed");
  co_yield WaitForEndOfFrame{};
  log->push_back("end of frame");
}

TEST_F(Routines_, StartRunsInlineUpToTheFirstWait) {
  std::vector<std::string> log;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto h = host->StartCoroutine(Steps(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(h.IsRunning());
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(log.back(), "frame");
  // The wait began at clock 0.1 and is due at 0.6. Three frames reach 0.4; the next two reach 0.6
  // and release it.
  FrameLoop::RunFrames(3, 0.1f);  // clock 0.4: not yet
  EXPECT_EQ(log.back(), "frame");
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_EQ(log.back(), "seconds");
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(log.back(), "end of frame");  // the fixed step and the end of that frame
  EXPECT_FALSE(h.IsRunning());
}

Routine WaitReal(bool* done, float seconds) {
  co_yield WaitForSecondsRealtime{seconds};
  *done = true;
}
Routine WaitScaled(bool* done, float seconds) {
  co_yield WaitForSeconds{seconds};
  *done = true;
}

TEST_F(Routines_, RealSecondsPassAtTimeScaleZeroScaledOnesDoNot) {
  bool real = false, scaled = false;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  Time::SetTimeScale(0.0f);
  host->StartCoroutine(WaitReal(&real, 0.5f));
  host->StartCoroutine(WaitScaled(&scaled, 0.5f));
  // Forty frames are about 0.67 s of real time, enough for the 0.5 s wait, while the scaled clock
  // stands still.
  FrameLoop::RunFrames(40, 1.0f / 60.0f);
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
}

Routine Thrower(int* count) {
  (*count)++;
  co_yield nullptr;
  throw std::runtime_error("boom");
}
// Counts once on start and once per frame, so n frames give n + 1. It never ends by itself, which
// makes it a probe for whether a routine is still alive.
Routine Counter(int* count) {
  for (;;) {
    (*count)++;
    co_yield nullptr;
  }
}

TEST_F(Routines_, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
  LogCapture log;
  int a = 0, b = 0;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto ha = host->StartCoroutine(Thrower(&a));
  auto hb = host->StartCoroutine(Counter(&b));
  FrameLoop::RunFrames(3);
  EXPECT_FALSE(ha.IsRunning());
  EXPECT_TRUE(hb.IsRunning());
  // One from the start plus three frames: the routine that threw did not cost this one a step.
  EXPECT_EQ(b, 4);
  EXPECT_EQ(log.Count(LogLevel::Error, "boom"), 1);
}

Routine Inner(std::vector<std::string>* log) {
  log->push_back("inner start");
  co_yield nullptr;
  log->push_back("inner end");
}
Routine Outer(std::vector<std::string>* log) {
  log->push_back("outer start");
  co_yield Inner(log);
  log->push_back("outer end");
}
// The co_return is what makes this a coroutine, as it has no wait of its own.
Routine Immediate(std::vector<std::string>* log) {
  log->push_back("immediate");
  co_return;
}
Routine OuterOfImmediate(std::vector<std::string>* log) {
  co_yield Immediate(log);
  log->push_back("after immediate");
}

// A child starts inside its parent's step, and the parent goes on in the same frame in which the
// child ends. A child without a wait costs no frame at all, so the second part finishes within
// StartCoroutine.
TEST_F(Routines_, NestedRoutinesResumeTheirParentWhenDone) {
  std::vector<std::string> log;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->StartCoroutine(Outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  FrameLoop::RunFrame(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  log.clear();
  host->StartCoroutine(OuterOfImmediate(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"immediate", "after immediate"}));
}

Routine WaitForHandle(RoutineHandle h, bool* done) {
  co_yield h;
  *done = true;
}

TEST_F(Routines_, WaitingForAHandleAndStoppingIt) {
  int n = 0;
  bool done = false;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto counter = host->StartCoroutine(Counter(&n));
  host->StartCoroutine(WaitForHandle(counter, &done));
  FrameLoop::RunFrames(2);
  EXPECT_FALSE(done);
  // Counter runs forever, so only this stop can release the waiter, which resumes in the next
  // frame.
  host->StopCoroutine(counter);
  FrameLoop::RunFrame(0.016f);
  EXPECT_TRUE(done);
}

Routine StopsItsOwnHost(Behaviour* host, int* after) {
  co_yield nullptr;
  host->gameObject()->SetActive(false);
  (*after)++;  // the current step finishes; the routine ends at its next wait
  co_yield nullptr;
  (*after)++;
}

TEST_F(Routines_, DeactivatingFromInsideEndsAtTheNextWait) {
  int after = 0;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  auto h = host->StartCoroutine(StopsItsOwnHost(host, &after));
  FrameLoop::RunFrames(3);
  EXPECT_EQ(after, 1);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines_, InactiveHostRefusesToStart) {
  LogCapture log;
  int n = 0;
  auto* host = GameObject::Create("h")->AddComponent<Host>();
  host->gameObject()->SetActive(false);
  auto h = host->StartCoroutine(Counter(&n));
  EXPECT_FALSE(h);
  // Not even the part before the first wait runs, unlike a normal start.
  EXPECT_EQ(n, 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "inactive"), 1);
}

TEST_F(Routines_, WaitUntilChecksOncePerFrame) {
  int checks = 0;
  bool flag = false, done = false;
  // State is passed as parameters because those are copied into the coroutine's own frame, whereas
  // captures would live in the lambda object.
  auto r = [](int* checks, bool* flag, bool* done) -> Routine {
    co_yield WaitUntil{[=] {
      (*checks)++;
      return *flag;
    }};
    *done = true;
  };
  Routines::Start(r(&checks, &flag, &done));
  FrameLoop::RunFrames(3);
  // Three frames, three checks: the condition is not tried during Start itself.
  EXPECT_EQ(checks, 3);
  flag = true;
  FrameLoop::RunFrame(0.016f);
  EXPECT_TRUE(done);
}
}  // namespace

namespace {
TEST_F(Routines_, HostDeactivatedOrDestroyedFromOutsideStopsItsRoutines) {
  const struct {
    const char* name;
    void (*end)(Host*);
  } cases[] = {
      {"deactivate", [](Host* h) { h->gameObject()->SetActive(false); }},
      {"destroy object", [](Host* h) { Object::Destroy(h->gameObject()); }},
      {"destroy component", [](Host* h) { Object::Destroy(h); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int n = 0, other = 0;
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    auto* bystander = GameObject::Create("b")->AddComponent<Host>();
    auto h = host->StartCoroutine(Counter(&n));
    bystander->StartCoroutine(Counter(&other));
    FrameLoop::RunFrames(2);
    c.end(host);
    FrameLoop::RunFrames(1);  // a deferred destroy lands at this frame's end
    // Read after the extra frame because a routine may still take a step before a deferred destroy
    // lands.
    const int stoppedAt = n;
    FrameLoop::RunFrames(3);
    EXPECT_EQ(n, stoppedAt);
    EXPECT_FALSE(h.IsRunning());
    // One from the start, then 2 + 1 + 3 frames.
    EXPECT_EQ(other, 7);  // the other host's routine keeps going
    // The bystander's routine writes to a local of this loop pass, so it has to end before the
    // pass does.
    Object::DestroyImmediate(bystander->gameObject());
  }
}
}  // namespace
