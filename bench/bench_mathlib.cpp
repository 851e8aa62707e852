// The library's hot paths: the copy-with-one-component helpers (called for every character each
// step) and the sound pool's queries on the type-indexed collection (asked on every sound fetch).
// Header-only parts only, so the program links with the engine alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "mathlib/TypeInstanceCollection.h"
#include "mathlib/VectorExtensions.h"

namespace {
void WithYPlusX(benchmark::State& state) {
  Vector3 v(1, 2, 3);
  for (auto _ : state) {
    v = VectorExtensions::PlusX(VectorExtensions::WithY(v, 0.5f), 0.001f);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(WithYPlusX);

struct Sound {
  virtual ~Sound() = default;
};
struct Effect : Sound {};
struct Impact : Effect {};
struct Ambience : Sound {};

// Idle instances of three kinds; the query walks the stored types, not the items.
void PoolQueries(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Sound>> owned;
  TypeInstanceCollection<Sound> idle;
  for (int i = 0; i < n; ++i) {
    owned.push_back(i % 3 == 0   ? std::unique_ptr<Sound>(new Effect)
                    : i % 3 == 1 ? std::unique_ptr<Sound>(new Impact)
                                 : std::unique_ptr<Sound>(new Ambience));
    idle.Add(owned.back().get());
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(idle.GetCount<Effect>());
    benchmark::DoNotOptimize(idle.GetFirstInstance<Effect>());
  }
}
BENCHMARK(PoolQueries)->Arg(16)->Arg(1024);

// Taking an idle instance out and putting it back, as a play and its end do.
void PoolFetchAndReturn(benchmark::State& state) {
  std::vector<std::unique_ptr<Sound>> owned;
  TypeInstanceCollection<Sound> idle;
  for (int i = 0; i < 64; ++i) {
    owned.push_back(std::make_unique<Effect>());
    idle.Add(owned.back().get());
  }
  for (auto _ : state) {
    Sound* s = idle.GetFirstInstance<Effect>();
    idle.Remove(s);
    idle.Add(s);
  }
}
BENCHMARK(PoolFetchAndReturn);
}  // namespace

BENCHMARK_MAIN();
