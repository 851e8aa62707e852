#pragma once
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace physics_internal {
// Bullet's hashed pair cache, which also keeps each proxy's partners: removing an object from the
// world then touches only its own pairs instead of walking every pair of the world (which made a
// crowd's teardown quadratic).
class IndexedPairCache final : public btHashedOverlappingPairCache {
 public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
  void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

 private:
  void Unlink(btBroadphaseProxy* from, btBroadphaseProxy* partner);
  std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> _partners;
};
}  // namespace physics_internal
