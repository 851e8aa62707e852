// One physics step of N test ragdolls standing on a floor at the game's step (0.008 s): through our
// layer (components, drives rewritten every step, transforms synced, contacts diffed) against the
// same bodies and constraints driven the same way directly on Bullet. Both come from the ragdoll
// template of the physics fixtures. Prints both, their ratio and the cost per ragdoll.
#include <cstdio>

#include "bench/BareRagdoll.h"
#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStep = 0.01f * 0.8f;
using bare::kSpacing;

bool BuildLayerScene(int n) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(kStep);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(kSpacing * static_cast<float>(n) + 10, 1, 10));
  bool found = false;
  ragdoll::WithTemplate([&](GameObject* original) {
    found = original != nullptr;
    for (int i = 0; i < n && found; i++)
      ragdoll::Instantiate(original, Vector3(kSpacing * static_cast<float>(i) - kSpacing * static_cast<float>(n) / 2, 0, 0));
  });
  FrameLoop::RunFrames(50, kStep);  // settle
  return found;
}

void BM_Layer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!BuildLayerScene(n)) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  for (auto _ : state) FrameLoop::RunFrame(kStep);
  state.counters["ragdolls"] = n;
  FrameLoop::ResetWorld();
}
BENCHMARK(BM_Layer)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_Bullet(benchmark::State& state) { bare::RunBullet(state, kStep); }
BENCHMARK(BM_Bullet)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bare::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%9s %14s %14s %8s %18s\n", "ragdolls", "layer us/step", "bullet us/step", "ratio", "layer us/ragdoll");
  for (int n : {1, 10, 30, 100}) {
    char layerName[32], bareName[32];
    std::snprintf(layerName, sizeof layerName, "BM_Layer/%d", n);
    std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", n);
    auto layer = reporter.us.find(layerName);
    auto bare = reporter.us.find(bareName);
    if (layer == reporter.us.end() || bare == reporter.us.end()) continue;
    std::printf("%9d %14.1f %14.1f %8.2f %18.2f\n", n, layer->second, bare->second, layer->second / bare->second,
                layer->second / n);
  }
  benchmark::Shutdown();
  return 0;
}
