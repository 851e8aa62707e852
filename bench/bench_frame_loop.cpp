// Cost of the frame loop per behaviour: 10,000 behaviours with an Update hook, and 10,000 with none;
// and the bare frame of an empty scene (the engine's own phases, the audio mix among them).
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
class Ticker : public Behaviour {
  CO_OBJECT(Ticker, Behaviour)
 public:
  int ticks = 0;
  void Update() override { ticks++; }
};
CO_REGISTER(Ticker, Behaviour) {}

class Idle : public Behaviour {
  CO_OBJECT(Idle, Behaviour)
};
// With no Update override, the gap between this and Ticker is the cost of calling the hook.
CO_REGISTER(Idle, Behaviour) {}

// The library may call this several times while it settles on an iteration count, so the world is
// rebuilt from nothing on each call.
template <class T>
void RunFrames(benchmark::State& state) {
  Engine::ResetForTests();
  Time::UseFrameClock(true);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; i++) GameObject::Create("b")->AddComponent<T>();
  // Left untimed, so the one-off start work stays out of the measured loop.
  FrameLoop::RunFrame(1.0f / 60.0f);  // Start
  for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f);
  // Rate with invert gives time divided by (iterations * n), in seconds: a 1 ms frame over 10,000
  // behaviours yields 1e-7, which is 100 ns.
  state.counters["ns_per_behaviour"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  FrameLoop::ResetWorld();
}

void BM_FrameWithUpdatingBehaviours(benchmark::State& state) { RunFrames<Ticker>(state); }
void BM_FrameWithIdleBehaviours(benchmark::State& state) { RunFrames<Idle>(state); }
}  // namespace

BENCHMARK(BM_FrameWithUpdatingBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);
// Baseline for the two above: what they cost beyond this comes from their 10,000 objects.
static void BM_EmptyFrame(benchmark::State& state) {
  FrameLoop::ResetWorld();
  Time::UseFrameClock(true);
  FrameLoop::RunFrame(1.0f / 60.0f);
  for (auto _ : state) FrameLoop::RunFrame(1.0f / 60.0f);
  FrameLoop::ResetWorld();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
