#include "engine/physics/detail/IndexedPairCache.h"

#include <algorithm>

namespace physics_internal {

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const bool known = findPair(a, b) != nullptr;
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
  if (pair && !known) {
    // Element references of an unordered map stay valid while it grows.
    Links& la = _partners[a];
    Links& lb = _partners[b];
    la.push_back({b, static_cast<uint32_t>(lb.size())});
    lb.push_back({a, static_cast<uint32_t>(la.size() - 1)});
  }
  return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
  if (findPair(a, b)) Unlink(a, b);
  return btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = _partners.find(proxy);
  if (it == _partners.end()) return;
  for (const Link& l : it->second)
    if (btBroadphasePair* pair = findPair(proxy, l.other)) cleanOverlappingPair(*pair, dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  auto it = _partners.find(proxy);
  if (it == _partners.end()) return;
  const Links links = std::move(it->second);
  _partners.erase(it);
  for (const Link& l : links) {
    if (auto other = _partners.find(l.other); other != _partners.end()) EraseAt(other->second, l.mirror);
    btHashedOverlappingPairCache::removeOverlappingPair(proxy, l.other, dispatcher);
  }
}

size_t IndexedPairCache::PartnerCount(btBroadphaseProxy* proxy) const {
  auto it = _partners.find(proxy);
  return it == _partners.end() ? 0 : it->second.size();
}

void IndexedPairCache::Unlink(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  auto ia = _partners.find(a);
  auto ib = _partners.find(b);
  if (ia == _partners.end() || ib == _partners.end()) return;
  // Searched in the shorter list; the mirror finds the other end.
  const bool fromA = ia->second.size() <= ib->second.size();
  Links& near = fromA ? ia->second : ib->second;
  Links& far = fromA ? ib->second : ia->second;
  btBroadphaseProxy* partner = fromA ? b : a;
  auto at = std::find_if(near.begin(), near.end(), [&](const Link& l) { return l.other == partner; });
  if (at == near.end()) return;
  const uint32_t mirror = at->mirror;
  EraseAt(near, static_cast<uint32_t>(at - near.begin()));
  EraseAt(far, mirror);  // the entries stay while their proxies live: pairs that come and go allocate nothing
}

void IndexedPairCache::EraseAt(Links& list, uint32_t at) {
  const uint32_t last = static_cast<uint32_t>(list.size() - 1);
  if (at != last) {
    list[at] = list[last];
    // The moved link's partner points back at its new place.
    _partners[list[at].other][list[at].mirror].mirror = at;
  }
  list.pop_back();
}
}  // namespace physics_internal
