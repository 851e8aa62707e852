// The search containers: A* over a 100 x 100 hex board (open, and with walls that force detours),
// and inserts into the min-heap and the sorted list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "mathlib/AStar.h"
#include "mathlib/PriorityQueue.h"
#include "mathlib/SortedList.h"
#include "support/HexPathNode.h"

namespace {
// Corner to corner; with walls, every tenth column is closed but for one gap, alternately at the
// top and at the bottom.
void AStarHexGrid(benchmark::State& state) {
  const bool walls = state.range(0) != 0;
  HexPathBoard board(99, 100);
  if (walls) {
    for (int column = 10; column < 100; column += 10)
      for (int row = 0; row < 100; ++row)
        if (row != ((column / 10) % 2 ? 99 : 0))
          if (HexPathNode* n = board.At(column, row)) n->wall = true;
  }
  HexPathNode* from = board.At(0, 0);
  HexPathNode* to = board.At(99, 98);
  size_t length = 0;
  for (auto _ : state) {
    auto path = AStar<HexPathNode>::FindPath(from, to);
    length = path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["path"] = static_cast<double>(length);
}
BENCHMARK(AStarHexGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A fixed pseudo-random sequence, so runs compare.
std::vector<int> Keys(int n) {
  std::vector<int> keys;
  uint32_t x = 12345;
  for (int i = 0; i < n; ++i) {
    x = x * 1664525u + 1013904223u;
    keys.push_back(static_cast<int>(x >> 8));
  }
  return keys;
}

void HeapInserts(benchmark::State& state) {
  std::vector<int> keys = Keys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PriorityQueue<int> heap;
    for (int k : keys) heap.Enqueue(k);
    benchmark::DoNotOptimize(heap.Peek());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HeapInserts)->Arg(1000)->Arg(10000);

void SortedListInserts(benchmark::State& state) {
  std::vector<int> keys = Keys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    SortedList<int> list;
    for (int k : keys) list.Insert(k);
    benchmark::DoNotOptimize(list[0]);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SortedListInserts)->Arg(1000)->Arg(10000);
}  // namespace

BENCHMARK_MAIN();
