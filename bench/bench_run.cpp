// The run's frame: the Run scene played by the autoplay bot, with 10 and then 30 enemies kept alive
// on the hero's floor and the one above, and the frame time's median and 99th percentile, with the
// share of the enemies' brains (their path searches included) and of the path searches alone. Goals
// on this machine: a 99th percentile of at most 4 ms with 10 enemies and 8 ms with 30, and the
// brains and paths together under a tenth of the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "building/EnemyAI.h"
#include "building/PathSeeker.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "flow/AutoplayReport.h"
#include "flow/HeroBot.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// The run settles (the building is made, the first fights begin) before the frames are timed.
constexpr int kWarmUpFrames = 300;

int LivingEnemies() {
  const UnitManager* units = UnitManager::Instance();
  if (!units) return 0;
  int n = 0;
  for (const auto& u : units->AllUnits())
    if (u && !u->IsHero() && u->IsAlive()) n++;
  return n;
}

// Tops the living enemies up to `count`, beside the hero on its floor and on the floor above, a few
// metres off so that they walk, search and climb to it.
void KeepEnemies(GameObject* enemy, int count, int& made) {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!hero || !enemy) return;
  const Vector3 at = hero->transform()->position();
  for (int n = LivingEnemies(); n < count; n++, made++) {
    const float side = made % 2 == 0 ? 1.0f : -1.0f;
    const float up = made % 3 == 0 ? 4.0f : 0.0f;
    Instantiate(enemy, Vector3(at.x + side * (3.0f + static_cast<float>(made % 4)), at.y + up, 0.0f),
                Quaternion::identity);
  }
}

double Percentile(std::vector<double> samples, double fraction) {
  return AutoplayReport::Percentile(std::move(samples), fraction);
}

void BM_RunFrame(benchmark::State& state) {
  const int enemies = static_cast<int>(state.range(0));
  Engine::ResetForTests();
  // A fresh run in a folder of its own, as a self-playing game starts.
  std::string folder = (std::filesystem::temp_directory_path() / "corner-office-bench-XXXXXX").string();
  if (!mkdtemp(folder.data()) || !PersistentData::SetDataDir(folder)) {
    state.SkipWithError("no data folder");
    return;
  }
  Input::Start(false);
  PlayerPrefs::DeleteAll();
  if (!Resources::SetRoot(Resources::DefaultRoot())) {
    state.SkipWithError("no assets");
    return;
  }
  Engine::LoadBuildList();
  HeroBot::SetEnabled(true);
  SceneManager::LoadScene("Run");
  GameObject* enemy = Resources::Load<GameObject>("Templates/Characters/Enemy");
  int made = 0;
  for (int i = 0; i < kWarmUpFrames; i++) {
    KeepEnemies(enemy, enemies, made);
    FrameLoop::RunFrame(kFrame);
  }
  std::vector<double> frames;
  frames.reserve(1 << 16);
  EnemyAI::MeasureCost(true);
  EnemyAI::ResetCost();
  PathSeeker::ResetCost();
  double total = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    KeepEnemies(enemy, enemies, made);
    // The hero is kept standing so that every frame is a fight, not a game-over screen.
    if (const UnitManager* units = UnitManager::Instance())
      if (const Unit* hero = units->GetHero(); hero && hero->GetHealth()) hero->GetHealth()->Reset();
    state.ResumeTiming();
    const auto begin = std::chrono::steady_clock::now();
    FrameLoop::RunFrame(kFrame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    total += seconds;
    frames.push_back(seconds * 1000.0);
  }
  state.counters["median_ms"] = Percentile(frames, 0.5);
  state.counters["p99_ms"] = Percentile(frames, 0.99);
  state.counters["ai_share_pct"] = total > 0.0 ? 100.0 * EnemyAI::CostSeconds() / total : 0.0;
  state.counters["path_share_pct"] = total > 0.0 ? 100.0 * PathSeeker::SearchSeconds() / total : 0.0;
  state.counters["alive"] = LivingEnemies();
  EnemyAI::MeasureCost(false);
  Input::Stop();
  Engine::ResetForTests();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
}  // namespace

BENCHMARK(BM_RunFrame)->Arg(10)->Arg(30)->Iterations(1800)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
