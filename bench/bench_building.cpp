// The building: generating one level of three floors from the game's floor table (workers and props
// included), and a full rescan of the path grid over it. Both must fit well inside a 16 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "building/LevelGenerator.h"
#include "building/PathGrid.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "support/BuildingTestAccess.h"

namespace {
// A generator outside the run scene builds up to its top: three floors of the first level.
LevelGenerator* Building() {
  GameObject* go = GameObject::Create("Building");
  go->SetActive(false);
  auto* generator = go->AddComponent<LevelGenerator>();
  go->AddComponent<PathGrid>();
  std::vector<Ref<FloorInfo>> table;
  for (const char* name : {"Lobby", "Open Plan", "Level Exit"})
    table.emplace_back(Resources::Load<FloorInfo>(std::string("FloorInfo/") + name));
  BuildingTestAccess::SetTable(generator, table, 12.0f);
  return generator;
}

void BM_GenerateLevel(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Engine::ResetForTests();
    LevelGenerator* generator = Building();
    state.ResumeTiming();
    generator->gameObject()->SetActive(true);
    FrameLoop::RunFrame(1.0f / 60.0f);
    benchmark::DoNotOptimize(generator->Floors().size());
  }
  Engine::ResetForTests();
}
BENCHMARK(BM_GenerateLevel)->Unit(benchmark::kMillisecond);

void BM_PathGridRescan(benchmark::State& state) {
  Engine::ResetForTests();
  LevelGenerator* generator = Building();
  generator->gameObject()->SetActive(true);
  FrameLoop::RunFrame(1.0f / 60.0f);
  PathGrid* grid = PathGrid::Instance();
  for (auto _ : state) {
    grid->Rescan();
    benchmark::DoNotOptimize(grid->StandingCount());
  }
  Engine::ResetForTests();
}
BENCHMARK(BM_PathGridRescan)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
