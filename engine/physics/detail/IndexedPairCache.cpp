#include "engine/physics/detail/IndexedPairCache.h"

#include <algorithm>

namespace physics_internal {

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const bool known = findPair(a, b) != nullptr;
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
  if (pair && !known) {
    _partners[a].push_back(b);
    _partners[b].push_back(a);
  }
  return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
  if (findPair(a, b)) {
    Unlink(a, b);
    Unlink(b, a);
  }
  return btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = _partners.find(proxy);
  if (it == _partners.end()) return;
  for (btBroadphaseProxy* other : it->second)
    if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = _partners.find(proxy);
  if (it == _partners.end()) return;
  const std::vector<btBroadphaseProxy*> others = std::move(it->second);
  _partners.erase(it);
  for (btBroadphaseProxy* other : others) {
    Unlink(other, proxy);
    btHashedOverlappingPairCache::removeOverlappingPair(proxy, other, dispatcher);
  }
}

void IndexedPairCache::Unlink(btBroadphaseProxy* from, btBroadphaseProxy* partner) {
  auto it = _partners.find(from);
  if (it == _partners.end()) return;
  std::vector<btBroadphaseProxy*>& list = it->second;
  auto at = std::find(list.begin(), list.end(), partner);
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();  // the entry stays while its proxy lives: pairs that come and go allocate nothing
}
}  // namespace physics_internal
