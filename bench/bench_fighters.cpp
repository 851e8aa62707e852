// One physics step of N fighters (the game's enemy template: the jointed body, its balance forces,
// the driver and its states) standing or running in one scene at the game's step (0.008 s), and of
// 30 enemies and workers brawling close together, against N bare test ragdolls on Bullet in the same
// run. Prints, per N, the whole cost of a step, the cost per fighter and the ratios to the bare
// ragdolls, and the brawl beside its fair baseline (the same fighters' bodies on bare Bullet).
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/BareRagdoll.h"
#include "bench/FairFighters.h"
#include "building/EnemyAI.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

// A brawler's script in the enemy AI's seat: every few tenths of a second of game time it draws
// from the shared generator whether to run left, right or stand, and whether to punch or jump this
// frame. It keeps within a step or two of its own spot, so the line stays packed, neighbours of the
// other faction stay in reach and nobody wanders off the floor.
class BrawlScript : public EnemyAI {
  CO_OBJECT(BrawlScript, EnemyAI)
 public:
  float home = 0.0f;

  void GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump, bool& facingUp,
                bool& facingDown) override {
    up = down = primary = melee = jump = facingUp = facingDown = false;
    if (!_movement) _movement = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
    _untilNext -= Time::deltaTime();
    if (_untilNext <= 0.0f) {
      _untilNext = Random::Range(0.15f, 0.6f);
      const Rigidbody* torso = _movement ? _movement->Torso() : nullptr;
      const float x = torso ? torso->worldCenterOfMass().x : home;
      const float draw = Random::value();
      if (x > home + kReach) _run = -1;
      else if (x < home - kReach) _run = 1;
      else _run = draw < 0.35f ? -1 : draw < 0.7f ? 1 : 0;
      primary = Random::value() < 0.6f;
      jump = Random::value() < 0.08f;
    }
    left = _run < 0;
    right = _run > 0;
  }

 private:
  static constexpr float kReach = 1.5f;
  Ref<CharacterMovement> _movement;
  float _untilNext = 0.0f;
  int _run = 0;
};
CO_REGISTER(BrawlScript, EnemyAI) {}

namespace {
constexpr float kStep = 0.01f * 0.8f;
constexpr float kFighterSpacing = 3.0f;
constexpr int kGroundLayer = LayerMasks::kGroundLayer;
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

constexpr int kBrawlers = 30;
constexpr float kBrawlSpacing = 1.2f;
constexpr int kBrawlSeed = 20260;
// Two seconds of fighting before the timing starts, so stuns, tumbles and get-ups are under way.
constexpr int kBrawlWarmUp = 250;
constexpr int kBrawlSteps = 1000;
constexpr float kBrawlHealth = 10.0f;

// The brawl: enemies and workers (two factions that hit each other) in turn along one floor, each
// driven by its script and healed after every frame, so that all of them stay in it (a hit takes
// one of the ten points an enemy's bar shows; none stuns by its size alone).
// A fixed number of steps from a fixed seed, so every run of the program times the same fight (a
// repetition inside one run starts from the physics world the previous one left, and differs).
void BM_Brawl(benchmark::State& state) {
  Engine::ResetForTests();
  // The generator is the process's: seeded here, so the stand-up does not draw on what ran before.
  Random::InitState(kBrawlSeed);
  Time::SetFixedDeltaTime(kStep);
  GameObject::Create("Units")->AddComponent<UnitManager>();
  GameObject* floor = GameObject::Create("Floor");
  floor->SetLayer(kGroundLayer);
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(kBrawlSpacing * kBrawlers + 40, 1, 10));
  GameObject* enemy = Resources::Load<GameObject>("Templates/Characters/Enemy");
  GameObject* worker = Resources::Load<GameObject>("Templates/Characters/Worker");
  if (!enemy || !worker) {
    state.SkipWithError("no fighter template");
    return;
  }
  std::vector<Health*> healths;
  std::vector<Rigidbody*> torsos;
  for (int i = 0; i < kBrawlers; i++) {
    const float x = kBrawlSpacing * (static_cast<float>(i) - static_cast<float>(kBrawlers - 1) / 2);
    GameObject* copy = Instantiate(i % 2 == 0 ? enemy : worker, Vector3(x, 0, 0), Quaternion::identity);
    if (Health* h = copy->GetComponent<Health>()) {
      h->SetMaxHealth(kBrawlHealth);
      h->SetCurrentHealth(kBrawlHealth);
      healths.push_back(h);
    }
    if (auto* m = copy->GetComponent<CharacterMovement>(); m && m->Torso()) torsos.push_back(m->Torso());
    // The script takes the AI's seat: the template's own AI, which would find no hero to fight
    // and stand idle, goes first.
    if (EnemyAI* ai = copy->GetComponent<EnemyAI>()) Object::DestroyImmediate(ai);
    copy->AddComponent<BrawlScript>()->home = x;
  }
  // Every fighter is healed after each frame; the hit points it had lost are the frame's damage.
  auto heal = [&healths] {
    double lost = 0;
    for (Health* h : healths) {
      lost += h->maxHealth - h->CurrentHealth();
      h->SetCurrentHealth(h->maxHealth);
    }
    return lost;
  };
  FrameLoop::RunFrames(120, kStep);  // stand up
  Random::InitState(kBrawlSeed);
  for (int i = 0; i < kBrawlWarmUp; i++) {
    FrameLoop::RunFrame(kStep);
    heal();
  }
  double damage = 0;
  int steps = 0;
  for (auto _ : state) {
    FrameLoop::RunFrame(kStep);
    steps += FrameLoop::LastPhysicsSteps();
    damage += heal();
  }
  // A hit's slow motion would leave frames without a step; this shows it.
  state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
  state.counters["fighters"] = kBrawlers;
  // Hit points the fighters took off each other while timed: shows that the fight is a fight.
  state.counters["damage"] = damage;
  // Where the torsos ended up, summed: a fight replayed exactly ends with the same figure, and the
  // smallest difference in a step shows in it (a change meant to keep behaviour keeps it).
  double pose = 0;
  for (const Rigidbody* t : torsos) {
    const Vector3 p = t->worldCenterOfMass();
    pose += std::abs(p.x) + std::abs(p.y) + std::abs(p.z);
  }
  state.counters["pose"] = pose;
  Engine::ResetForTests();
}
BENCHMARK(BM_Brawl)->Iterations(kBrawlSteps)->Unit(benchmark::kMicrosecond);

// The brawl's fair baseline: the same line of enemies and workers, 1.2 m apart, as bare Bullet
// bodies of their templates held by Bullet's joint springs (no cloths, no game logic).
void BM_FairBrawl(benchmark::State& state) {
  const fair::Template enemy = fair::Describe("Templates/Characters/Enemy", kStep);
  const fair::Template worker = fair::Describe("Templates/Characters/Worker", kStep);
  if (enemy.pieces.empty() || worker.pieces.empty()) {
    state.SkipWithError("no fighter template");
    return;
  }
  fair::World w;
  w.Build({&enemy, &worker}, kBrawlers, kBrawlSpacing);
  for (int i = 0; i < 120 + kBrawlWarmUp; i++) w.Step(kStep);
  for (auto _ : state) w.Step(kStep);
  state.counters["fighters"] = kBrawlers;
  // The torsos' mean height at the end: the line still stands (about 1 m).
  state.counters["torso_y"] = w.MeanTorsoHeight();
  state.counters["bodies"] = static_cast<double>(w.bodies.size() - 1) / kBrawlers;
}
BENCHMARK(BM_FairBrawl)->Iterations(kBrawlSteps)->Unit(benchmark::kMicrosecond);

void BM_Bullet(benchmark::State& state) { bare::RunBullet(state, kStep); }
BENCHMARK(BM_Bullet)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bare::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Each ratio is the fighters' step over the bare ragdolls' step at the same N.
  std::printf("\n%9s %15s %17s %12s %14s %16s %10s %15s\n", "fighters", "stand us/step", "stand us/fighter",
              "stand ratio", "run us/step", "run us/fighter", "run ratio", "bullet us/step");
  for (int n : {1, 10, 30}) {
    char standName[40], runName[40], bareName[40];
    std::snprintf(standName, sizeof standName, "BM_Fighters/%d/0", n);
    std::snprintf(runName, sizeof runName, "BM_Fighters/%d/1", n);
    std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", n);
    auto stand = reporter.us.find(standName);
    auto run = reporter.us.find(runName);
    auto bullet = reporter.us.find(bareName);
    if (stand == reporter.us.end() || run == reporter.us.end() || bullet == reporter.us.end()) continue;
    std::printf("%9d %15.1f %17.2f %12.2f %14.1f %16.2f %10.2f %15.1f\n", n, stand->second, stand->second / n,
                stand->second / bullet->second, run->second, run->second / n, run->second / bullet->second,
                bullet->second);
  }
  char brawlName[40], fairName[40], bareName[40];
  std::snprintf(brawlName, sizeof brawlName, "BM_Brawl/iterations:%d", kBrawlSteps);
  std::snprintf(fairName, sizeof fairName, "BM_FairBrawl/iterations:%d", kBrawlSteps);
  std::snprintf(bareName, sizeof bareName, "BM_Bullet/%d", kBrawlers);
  auto brawl = reporter.us.find(brawlName);
  auto fairBrawl = reporter.us.find(fairName);
  auto bullet = reporter.us.find(bareName);
  // The fair ratio is the brawl over the same fighters' bodies on bare Bullet.
  if (brawl != reporter.us.end() && bullet != reporter.us.end() && fairBrawl != reporter.us.end())
    std::printf("\n%9s %15s %17s %12s %16s %11s\n%9d %15.1f %17.2f %12.2f %16.2f %11.2f\n", "brawlers", "brawl us/step",
                "brawl us/fighter", "brawl ratio", "fair us/fighter", "fair ratio", kBrawlers, brawl->second,
                brawl->second / kBrawlers, brawl->second / bullet->second, fairBrawl->second / kBrawlers,
                brawl->second / fairBrawl->second);
  benchmark::Shutdown();
  return 0;
}
