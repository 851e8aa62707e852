/*
 * Keeps a second index beside Bullet's pair hash: two links per pair, one in each proxy's list,
 * each holding the other's position. Adding appends both links, a single removal goes through
 * Unlink, and dropping a proxy walks its own list. The hash and the lists must change together,
 * and a single link must leave through EraseAt, which repairs the positions.
 */
#include "engine/physics/detail/IndexedPairCache.h"

#include <algorithm>

namespace physics_internal {

btBroadphasePair* IndexedPairCache::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  const bool known = findPair(a, b) != nullptr;
  btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(a, b);
  if (pair && !known) {
    // Both entries first: making one may move the other.
    _partners.Insert(a->getUid());
    _partners.Insert(b->getUid());
    Links& la = *PartnersOf(a);
    Links& lb = *PartnersOf(b);
    la.push_back({b, static_cast<uint32_t>(lb.size())});
    // The first push has already grown la, hence the - 1. With 3 links in la and 5 in lb, the new
    // links land at 3 and 5, so they store mirrors 5 and 3.
    lb.push_back({a, static_cast<uint32_t>(la.size() - 1)});
  }
  return pair;
}

void* IndexedPairCache::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) {
  if (findPair(a, b)) Unlink(a, b);
  return btHashedOverlappingPairCache::removeOverlappingPair(a, b, dispatcher);
}

void IndexedPairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  Links* links = PartnersOf(proxy);
  if (!links) return;
  for (const Link& l : *links)
    if (btBroadphasePair* pair = findPair(proxy, l.other)) cleanOverlappingPair(*pair, dispatcher);
}

void IndexedPairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  Links* own = PartnersOf(proxy);
  if (!own) return;
  // Moved out first, since Erase destroys the stored list. The base class's removal is called
  // below because the links are already being taken out here, so Unlink has nothing left to do.
  const Links links = std::move(*own);
  _partners.Erase(proxy->getUid());
  for (const Link& l : links) {
    if (Links* other = PartnersOf(l.other)) EraseAt(*other, l.mirror);
    btHashedOverlappingPairCache::removeOverlappingPair(proxy, l.other, dispatcher);
  }
}

size_t IndexedPairCache::PartnerCount(btBroadphaseProxy* proxy) const {
  const Links* links = _partners.Find(proxy->getUid());
  return links ? links->size() : 0;
}

void IndexedPairCache::Unlink(btBroadphaseProxy* a, btBroadphaseProxy* b) {
  Links* ia = PartnersOf(a);
  Links* ib = PartnersOf(b);
  if (!ia || !ib) return;
  // Searched in the shorter list; the mirror finds the other end.
  const bool fromA = ia->size() <= ib->size();
  Links& near = fromA ? *ia : *ib;
  Links& far = fromA ? *ib : *ia;
  btBroadphaseProxy* partner = fromA ? b : a;
  auto at = std::find_if(near.begin(), near.end(), [&](const Link& l) { return l.other == partner; });
  if (at == near.end()) return;
  const uint32_t mirror = at->mirror;
  EraseAt(near, static_cast<uint32_t>(at - near.begin()));
  EraseAt(far, mirror);  // the entries stay while their proxies live: pairs that come and go allocate nothing
}

void IndexedPairCache::EraseAt(Links& list, uint32_t at) {
  const uint32_t last = static_cast<uint32_t>(list.size() - 1);
  // Taking out 1 of 5 links moves link 4 into place 1, and its partner's mirror changes from 4 to
  // 1. The last link needs no repair.
  if (at != last) {
    list[at] = list[last];
    // The moved link's partner points back at its new place.
    (*PartnersOf(list[at].other))[list[at].mirror].mirror = at;
  }
  list.pop_back();
}
}  // namespace physics_internal
