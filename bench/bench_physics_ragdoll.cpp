// One physics step of N test ragdolls standing on a floor at the game's step (0.008 s): through our
// layer (components, drives rewritten every step, transforms synced, contacts diffed) against the
// same bodies and constraints driven the same way directly on Bullet. Both come from the ragdoll
// template of the physics fixtures. Prints both, their ratio, the cost per ragdoll and, read
// together with the speed, the worst joint separation of each while standing.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BareRagdoll.h"
#include "engine/Engine.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStep = 0.01f * 0.8f;
constexpr float kSpacing = 2.0f;

// Frames after the timed ones over which the worst joint separation is read.
constexpr int kSeparationFrames = 100;

std::vector<ragdoll::Body> BuildLayerScene(int n) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(kStep);
  std::vector<ragdoll::Body> row = ragdoll::BuildRow(n, kSpacing);
  FrameLoop::RunFrames(50, kStep);  // settle
  return row;
}

void BM_Layer(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::vector<ragdoll::Body> row = BuildLayerScene(n);
  if (row.empty()) {
    state.SkipWithError("no ragdoll template");
    return;
  }
  for (auto _ : state) FrameLoop::RunFrame(kStep);
  state.counters["ragdolls"] = n;
  state.counters["sep_mm"] = 1000 * ragdoll::WorstSeparationOver(row, kSeparationFrames, kStep);
  FrameLoop::ResetWorld();
}
BENCHMARK(BM_Layer)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_Bullet(benchmark::State& state) { bare::RunBullet(state, kStep, kSeparationFrames); }
BENCHMARK(BM_Bullet)->Arg(1)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bare::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Speed and quality together: the worst joint separation standing, through each.
  std::printf("\n%9s %14s %14s %8s %18s %14s %15s\n", "ragdolls", "layer us/step", "bullet us/step", "ratio",
              "layer us/ragdoll", "layer sep mm", "bullet sep mm");
  for (int n : {1, 10, 30, 100}) {
    char layerName[32], bareName[32];
    std::snprintf(layerName, sizeof layerName, "BM_Layer/%d", n);
    std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", n);
    auto layer = reporter.us.find(layerName);
    auto bare = reporter.us.find(bareName);
    if (layer == reporter.us.end() || bare == reporter.us.end()) continue;
    std::printf("%9d %14.1f %14.1f %8.2f %18.2f %14.3f %15.3f\n", n, layer->second, bare->second,
                layer->second / bare->second, layer->second / n, reporter.sep[layerName], reporter.sep[bareName]);
  }
  benchmark::Shutdown();
  return 0;
}
