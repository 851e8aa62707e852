// One physics step of N fighters (the game's enemy template: the jointed body, its balance forces,
// the driver and its states) standing or running in one scene at the game's step (0.008 s), against
// N bare test ragdolls on Bullet in the same run. Prints, per N, the whole cost of a step, the cost
// per fighter and the ratio to the bare ragdolls.
#include <cstdio>
#include <vector>

#include "bench/BareRagdoll.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStep = 0.01f * 0.8f;
constexpr float kFighterSpacing = 3.0f;
constexpr int kGroundLayer = 8;
// Runners turn round every 1.5 s of game time, so they stay on the floor however long the run.
constexpr int kStepsPerLeg = 187;

std::vector<CharacterInput*> BuildFighters(int n) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(kStep);
  GameObject* floor = GameObject::Create("Floor");
  floor->SetLayer(kGroundLayer);
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(kFighterSpacing * static_cast<float>(n) + 40, 1, 10));
  std::vector<CharacterInput*> inputs;
  GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
  if (!original) return inputs;
  for (int i = 0; i < n; i++) {
    const float x = kFighterSpacing * static_cast<float>(i) - kFighterSpacing * static_cast<float>(n) / 2;
    GameObject* copy = Instantiate(original, Vector3(x, 0, 0), Quaternion::identity);
    if (auto* m = copy->GetComponent<CharacterMovement>(); m && m->Input()) inputs.push_back(m->Input());
  }
  FrameLoop::RunFrames(120, kStep);  // settle
  return inputs;
}

// Range 0: fighters; range 1: 0 standing, 1 running. One frame of one physics step per iteration.
void BM_Fighters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool running = state.range(1) != 0;
  std::vector<CharacterInput*> inputs = BuildFighters(n);
  if (static_cast<int>(inputs.size()) != n) {
    state.SkipWithError("no fighter template");
    return;
  }
  int steps = 0;
  for (auto _ : state) {
    if (running && steps % kStepsPerLeg == 0) {
      const bool right = (steps / kStepsPerLeg) % 2 == 0;
      for (CharacterInput* in : inputs) {
        in->right = right;
        in->left = !right;
      }
    }
    FrameLoop::RunFrame(kStep);
    steps++;
  }
  state.counters["fighters"] = n;
  Engine::ResetForTests();
}
BENCHMARK(BM_Fighters)->ArgsProduct({{1, 10, 30}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_Bullet(benchmark::State& state) { bare::RunBullet(state, kStep); }
BENCHMARK(BM_Bullet)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bare::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The ratio is the running fighters' step over the bare ragdolls' step.
  std::printf("\n%9s %15s %17s %14s %16s %15s %8s\n", "fighters", "stand us/step", "stand us/fighter", "run us/step",
              "run us/fighter", "bullet us/step", "ratio");
  for (int n : {1, 10, 30}) {
    char standName[40], runName[40], bareName[40];
    std::snprintf(standName, sizeof standName, "BM_Fighters/%d/0", n);
    std::snprintf(runName, sizeof runName, "BM_Fighters/%d/1", n);
    std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", n);
    auto stand = reporter.us.find(standName);
    auto run = reporter.us.find(runName);
    auto bullet = reporter.us.find(bareName);
    if (stand == reporter.us.end() || run == reporter.us.end() || bullet == reporter.us.end()) continue;
    std::printf("%9d %15.1f %17.2f %14.1f %16.2f %15.1f %8.2f\n", n, stand->second, stand->second / n, run->second,
                run->second / n, bullet->second, run->second / bullet->second);
  }
  benchmark::Shutdown();
  return 0;
}
