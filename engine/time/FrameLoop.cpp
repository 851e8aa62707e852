/*
 * Advances the clocks once per frame, then runs the frame's phases in a fixed order, with as many
 * physics steps in between as the game clock needs. Engine systems hook in through one static
 * handler list, kept sorted by phase and order, from which RunPhase calls the part for one phase.
 * The shared TimeState is updated before any phase runs, so handlers and routines already see the
 * new frame's clocks.
 */
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/base/Object.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/detail/SceneRuntime.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace {
struct Handler {
  uint64_t id;
  FramePhase phase;
  int order;
  std::function<void()> fn;
};
std::vector<Handler>& Handlers() {
  static std::vector<Handler> h;
  return h;
}
uint64_t g_nextId = 1;
int g_lastSteps = 0;

void RunPhase(FramePhase phase) {
  // Handlers may add or remove handlers; run a snapshot of this phase.
  std::vector<Handler*> these;
  for (auto& h : Handlers())
    if (h.phase == phase) these.push_back(&h);
  if (these.empty()) return;
  // The functions are copied before the first one runs, because AddHandler and RemoveHandler can
  // move the vector's elements and leave the collected pointers dangling. A handler removed during
  // its phase therefore still runs this time.
  std::vector<std::function<void()>> fns;
  fns.reserve(these.size());
  for (auto* h : these) fns.push_back(h->fn);
  for (auto& f : fns) f();
}
}  // namespace

uint64_t FrameLoop::AddHandler(FramePhase phase, std::function<void()> handler, int order) {
  auto& hs = Handlers();
  Handler h{g_nextId++, phase, order, std::move(handler)};
  // upper_bound lands behind entries of equal phase and order, which keeps registration order:
  // orders 0, 0, 5 plus a new 0 give 0, 0, 0, 5.
  auto pos = std::upper_bound(hs.begin(), hs.end(), h, [](const Handler& a, const Handler& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  hs.insert(pos, std::move(h));
  return g_nextId - 1;
}

void FrameLoop::RemoveHandler(uint64_t id) {
  auto& hs = Handlers();
  hs.erase(std::remove_if(hs.begin(), hs.end(), [&](const Handler& h) { return h.id == id; }), hs.end());
}

void FrameLoop::RunFrame(float realDeltaSeconds) {
  auto& t = Time::Mutable();
  SceneManager::SetInFrame(true);
  // At the default cap a 2 s hitch counts as a third of a second, which bounds the physics
  // catch-up below; negative input counts as 0.
  float udt = std::clamp(realDeltaSeconds, 0.0f, t.maximumDeltaTime);
  t.frameCount++;
  t.unscaledDeltaTime = udt;
  t.unscaledTime += udt;
  t.deltaTime = udt * t.timeScale;
  t.time += t.deltaTime;

  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::UI);
  SceneRuntime::RunStarts();

  // Physics steps catch the fixed clock up with the game clock; at time scale 0 there are none.
  g_lastSteps = 0;
  // A termination request ends a long catch-up between steps rather than after all of them.
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9 && !AppLifecycle::isTerminationRequested()) {
    t.inFixedStep = true;
    // Moved on before the step's callbacks, so Time::time() inside them already includes this
    // step.
    t.fixedTime += t.fixedDeltaTime;
    SceneRuntime::RunFixedUpdate();
    RunPhase(FramePhase::PhysicsStep);
    Routines::RunFixedStep();
    t.inFixedStep = false;
    g_lastSteps++;
  }

  SceneRuntime::RunStarts();
  SceneRuntime::RunUpdate();
  Routines::RunAfterUpdate();
  RunPhase(FramePhase::Animation);
  SceneRuntime::RunLateUpdate();
  RunPhase(FramePhase::UILayout);
  Tweens::Update(t.deltaTime, t.unscaledDeltaTime);
  RunPhase(FramePhase::Render);
  RunPhase(FramePhase::Audio);
  Routines::RunEndOfFrame();
  RunPhase(FramePhase::EndOfFrame);
  DestroyQueue::Flush(t.time);
  SceneManager::SetInFrame(false);
  SceneManager::ProcessLoads();
}

void FrameLoop::RunFrames(int frames, float step) {
  for (int i = 0; i < frames; i++) RunFrame(step);
}

int FrameLoop::LastPhysicsSteps() { return g_lastSteps; }

void FrameLoop::ResetWorld() {
  Tweens::KillAll(false);
  Routines::StopAll();
  SceneManager::Reset();
  Time::Reset();
}
