// Building and tearing down the physics of a crowd: N fighters (the game's enemy template) made in
// one scene and brought into the world by one physics step, then destroyed and the world flushed
// by the next. Both should grow in proportion to N; prints each time (the fastest of three runs)
// and the growth per 10x.
//
// The teardown is timed twice, on two crowds: once straight after the crowd was made, and once
// after reading a buffer larger than the processor's cache. In play a crowd goes long after it
// was made, its memory out of the cache. Just made, 100 fighters (about 30 MB) still sit in the
// 32 MB cache of the machine we measure on and 1000 do not, so the first growth measures the
// cache as much as the teardown.
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStep = 0.01f * 0.8f;
constexpr float kSpacing = 3.0f;
constexpr int kGroundLayer = 8;

std::map<int, double> g_createMs, g_destroyMs, g_coldMs;

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Reads through more memory than any cache holds, so that what follows starts from memory.
void EvictCaches() {
  static std::vector<unsigned char> buffer(size_t{256} << 20, 1);
  unsigned sum = 0;
  for (size_t i = 0; i < buffer.size(); i += 64) sum += buffer[i];
  benchmark::DoNotOptimize(sum);
}

// Makes the crowd and brings it into the world; the elapsed time, or a negative one on failure.
double MakeCrowd(benchmark::State& state, int n, std::vector<Ref<GameObject>>& crowd) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(kStep);
  GameObject* floor = GameObject::Create("Floor");
  floor->SetLayer(kGroundLayer);
  // The row runs rightwards from the origin: a fighter far left of it is taken out by the game
  // itself (the enemies' screen edge), and the whole crowd must live until its teardown.
  floor->transform()->SetPosition(Vector3(kSpacing * static_cast<float>(n) / 2, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(kSpacing * static_cast<float>(n) + 40, 1, 10));
  GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
  if (!original) {
    state.SkipWithError("no fighter template");
    return -1;
  }
  crowd.clear();
  crowd.reserve(static_cast<size_t>(n));
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; i++)
    crowd.emplace_back(Instantiate(original, Vector3(kSpacing * static_cast<float>(i), 0, 0), Quaternion::identity));
  FrameLoop::RunFrame(kStep);
  const double ms = MsSince(t0);
  for (const Ref<GameObject>& go : crowd)
    if (!go) {
      state.SkipWithError("a fighter went before the teardown");
      return -1;
    }
  return ms;
}

double DestroyCrowd(std::vector<Ref<GameObject>>& crowd) {
  auto t0 = std::chrono::steady_clock::now();
  for (const Ref<GameObject>& go : crowd) Object::DestroyImmediate(go.get());
  FrameLoop::RunFrame(kStep);
  const double ms = MsSince(t0);
  crowd.clear();
  return ms;
}

// The fastest of the repetitions: the one the machine's other work disturbed least.
void KeepFastest(std::map<int, double>& best, int n, double ms) {
  if (!best.count(n) || ms < best[n]) best[n] = ms;
}

void BM_Crowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Ref<GameObject>> crowd;
  for (auto _ : state) {
    const double create = MakeCrowd(state, n, crowd);
    if (create < 0) return;
    const double destroy = DestroyCrowd(crowd);
    if (MakeCrowd(state, n, crowd) < 0) return;
    EvictCaches();
    const double cold = DestroyCrowd(crowd);
    KeepFastest(g_createMs, n, create);
    KeepFastest(g_destroyMs, n, destroy);
    KeepFastest(g_coldMs, n, cold);
    state.counters["create_ms"] = create;
    state.counters["destroy_ms"] = destroy;
    state.counters["destroy_cold_ms"] = cold;
  }
  Engine::ResetForTests();
}
BENCHMARK(BM_Crowd)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Growth from the previous row: 10x the fighters (4x for the last) should cost about as much more.
  std::printf("\n%9s %10s %11s %16s %8s %9s %12s\n", "fighters", "create ms", "destroy ms", "destroy from mem",
              "create x", "destroy x", "from mem x");
  int prev = 0;
  for (auto& [n, create] : g_createMs) {
    const double destroy = g_destroyMs[n], cold = g_coldMs[n];
    std::printf("%9d %10.1f %11.1f %16.1f", n, create, destroy, cold);
    if (prev)
      std::printf(" %7.1fx %8.1fx %11.1fx", create / g_createMs[prev], destroy / g_destroyMs[prev],
                  cold / g_coldMs[prev]);
    std::printf("\n");
    prev = n;
  }
  benchmark::Shutdown();
  return 0;
}
