#pragma once
#include <cstdint>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/base/IdMap.h"

namespace physics_internal {
// Bullet's hashed pair cache, which also keeps each proxy's partners: removing an object from the
// world then touches only its own pairs instead of walking every pair of the world (which made a
// crowd's teardown quadratic). Each entry knows where its mirror sits in the partner's list, so
// taking a pair out never searches the long list of an object many touch (a floor under a crowd).
class IndexedPairCache final : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // The partners known for `proxy` (tests).
  size_t PartnerCount(btBroadphaseProxy* proxy) const;

 private:
  struct Link {
    btBroadphaseProxy* other;
    uint32_t mirror;  // where the link back to this proxy sits in `other`'s list
  };
  using Links = std::vector<Link>;
  void Unlink(btBroadphaseProxy* a, btBroadphaseProxy* b);
  // Takes out entry `at` of `owner`'s list, keeping the moved entry's mirror right.
  void EraseAt(Links& list, uint32_t at);
  Links* PartnersOf(const btBroadphaseProxy* p) { return _partners.Find(p->getUid()); }
  IdMap<Links> _partners;  // by the proxy's id, which the broadphase gives each proxy its own
};
}  // namespace physics_internal
