// Cost of the physics queries against 200 bodies scattered over a floor.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace {
void Build() {
  Engine::ResetForTests();
  GameObject* floor = GameObject::Create("Floor");
  // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(100, 1, 100));
  // A fixed pattern: the same world every run.
  for (int i = 0; i < 200; i++) {
    GameObject* go = GameObject::Create("Body");
    // 37 and 53 share no factor with 40, so x and z each run through the whole numbers from -20 to
    // 19; body 1 starts at (17, 1.5, -7).
    const float x = static_cast<float>((i * 37) % 40) - 20;
    const float z = static_cast<float>((i * 53) % 40) - 20;
    go->transform()->SetPosition(Vector3(x, 0.5f + static_cast<float>(i % 5), z));
    if (i % 2) go->AddComponent<BoxCollider>()->SetSize(Vector3(0.8f, 0.8f, 0.8f));
    else go->AddComponent<SphereCollider>()->SetRadius(0.4f);
    go->AddComponent<Rigidbody>();
  }
  // 0.6 s of simulated time lets the bodies drop before anything is timed.
  FrameLoop::RunFrames(30, 1.0f / 50);
}

// Sweeps x from -20 to 20, wrapping at i = 41, from a z outside the area where the bodies are
// placed.
Vector3 Origin(int i) { return Vector3(static_cast<float>(i % 41) - 20, 2.5f, -25); }

void BM_Raycast(benchmark::State& state) {
  Build();
  int i = 0, hits = 0;
  RaycastHit hit;
  // Sinking 0.05 per unit of z, the ray gets from y = 2.5 to floor level at z = 25, within the
  // limit of 60.
  for (auto _ : state) hits += Physics::Raycast(Origin(i++), Vector3(0, -0.05f, 1), hit, 60);
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast);

void BM_SphereCast(benchmark::State& state) {
  Build();
  int i = 0, hits = 0;
  RaycastHit hit;
  for (auto _ : state) hits += Physics::SphereCast(Origin(i++), 0.3f, Vector3(0, -0.05f, 1), hit, 60);
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_SphereCast);

void BM_OverlapSphere(benchmark::State& state) {
  Build();
  int i = 0;
  size_t found = 0;
  for (auto _ : state) {
    const Vector3 o = Origin(i++);
    // i has already advanced, so z runs one ahead of x: the first centre is (-20, 1, -19).
    found += Physics::OverlapSphere(Vector3(o.x, 1, static_cast<float>(i % 41) - 20), 2).size();
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphere);
}  // namespace

BENCHMARK_MAIN();
