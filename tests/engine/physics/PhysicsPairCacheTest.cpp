// The pair cache that knows each proxy's partners: against a plain set of pairs, through a long run
// of pairs coming and going around one proxy that many touch (a floor under a crowd) and whole
// proxies taken out, every partner count and every pair stays as the set says.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/detail/IndexedPairCache.h"

namespace {
struct Proxies {
  std::vector<std::unique_ptr<btBroadphaseProxy>> all;
  explicit Proxies(int n) {
    for (int i = 0; i < n; i++) {
      auto p = std::make_unique<btBroadphaseProxy>();
      p->m_uniqueId = i + 1;
      p->m_collisionFilterGroup = -1;
      p->m_collisionFilterMask = -1;
      all.push_back(std::move(p));
    }
  }
  btBroadphaseProxy* operator[](int i) const { return all[static_cast<size_t>(i)].get(); }
};

using Pair = std::pair<int, int>;
Pair Key(int a, int b) { return a < b ? Pair(a, b) : Pair(b, a); }

void ExpectSame(physics_internal::IndexedPairCache& cache, const Proxies& p, const std::set<Pair>& pairs,
                const std::set<int>& gone) {
  ASSERT_EQ(cache.getNumOverlappingPairs(), static_cast<int>(pairs.size()));
  for (int i = 0; i < static_cast<int>(p.all.size()); i++) {
    if (gone.count(i)) continue;
    const size_t expected = static_cast<size_t>(
        std::count_if(pairs.begin(), pairs.end(), [i](const Pair& q) { return q.first == i || q.second == i; }));
    EXPECT_EQ(cache.PartnerCount(p[i]), expected) << "proxy " << i;
  }
  for (const Pair& q : pairs) EXPECT_NE(cache.findPair(p[q.first], p[q.second]), nullptr);
}
}  // namespace

TEST(PhysicsPairCache, PartnersFollowPairsComingAndGoingAroundABusyProxy) {
  constexpr int kProxies = 40;
  Proxies p(kProxies);
  physics_internal::IndexedPairCache cache;
  std::set<Pair> pairs;
  std::set<int> gone;
  std::mt19937 rng(7);
  auto pick = [&] {
    int i;
    do i = static_cast<int>(rng() % kProxies);
    while (gone.count(i));
    return i;
  };
  for (int round = 0; round < 3000; round++) {
    // Proxy 0 is the floor: half of all pairs touch it.
    const int a = rng() % 2 ? 0 : pick();
    const int b = pick();
    if (a == b || gone.count(a)) continue;
    if (rng() % 3) {
      cache.addOverlappingPair(p[a], p[b]);
      pairs.insert(Key(a, b));
    } else {
      cache.removeOverlappingPair(p[a], p[b], nullptr);
      pairs.erase(Key(a, b));
    }
    if (round % 500 == 499) {
      // A body leaves the world with all of its pairs.
      const int leaving = pick();
      if (leaving == 0) continue;
      cache.removeOverlappingPairsContainingProxy(p[leaving], nullptr);
      for (auto it = pairs.begin(); it != pairs.end();)
        it = it->first == leaving || it->second == leaving ? pairs.erase(it) : std::next(it);
      gone.insert(leaving);
      ExpectSame(cache, p, pairs, gone);
    }
  }
  ExpectSame(cache, p, pairs, gone);
  EXPECT_GT(cache.PartnerCount(p[0]), 10u);
  // The floor goes last: nothing is left.
  cache.removeOverlappingPairsContainingProxy(p[0], nullptr);
  for (auto it = pairs.begin(); it != pairs.end();) it = it->first == 0 ? pairs.erase(it) : std::next(it);
  gone.insert(0);
  ExpectSame(cache, p, pairs, gone);
}
