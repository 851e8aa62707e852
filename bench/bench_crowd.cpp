// Building and tearing down the physics of a crowd: N fighters (the game's enemy template) made in
// one scene and brought into the world by one physics step, then destroyed and the world flushed
// by the next. Both should grow in proportion to N; prints each time (the fastest of three runs)
// and the growth per 10x.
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

std::map<int, double> g_createMs, g_destroyMs;

double MsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Crowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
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
      return;
    }
    std::vector<Ref<GameObject>> crowd;
    crowd.reserve(static_cast<size_t>(n));
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; i++)
      crowd.emplace_back(Instantiate(original, Vector3(kSpacing * static_cast<float>(i), 0, 0), Quaternion::identity));
    FrameLoop::RunFrame(kStep);
    const double create = MsSince(t0);
    for (const Ref<GameObject>& go : crowd)
      if (!go) {
        state.SkipWithError("a fighter went before the teardown");
        return;
      }
    t0 = std::chrono::steady_clock::now();
    for (const Ref<GameObject>& go : crowd) Object::DestroyImmediate(go.get());
    FrameLoop::RunFrame(kStep);
    const double destroy = MsSince(t0);
    // The fastest of the repetitions: the one the machine's other work disturbed least.
    if (!g_createMs.count(n) || create < g_createMs[n]) g_createMs[n] = create;
    if (!g_destroyMs.count(n) || destroy < g_destroyMs[n]) g_destroyMs[n] = destroy;
    state.counters["create_ms"] = create;
    state.counters["destroy_ms"] = destroy;
  }
  Engine::ResetForTests();
}
BENCHMARK(BM_Crowd)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Growth from the previous row: 10x the fighters (4x for the last) should cost about as much more.
  std::printf("\n%9s %11s %12s %13s %14s\n", "fighters", "create ms", "destroy ms", "create growth", "destroy growth");
  int prev = 0;
  for (auto& [n, create] : g_createMs) {
    const double destroy = g_destroyMs[n];
    if (prev)
      std::printf("%9d %11.1f %12.1f %12.1fx %13.1fx\n", n, create, destroy, create / g_createMs[prev],
                  destroy / g_destroyMs[prev]);
    else std::printf("%9d %11.1f %12.1f %13s %14s\n", n, create, destroy, "", "");
    prev = n;
  }
  benchmark::Shutdown();
  return 0;
}
