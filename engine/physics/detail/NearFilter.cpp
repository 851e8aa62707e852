#include "engine/physics/detail/NearFilter.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

#include "engine/physics/detail/PhysicsRecords.h"

namespace physics_internal {
void NearFilter(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const btCollisionShape* s0 = o0->getCollisionShape();
  const btCollisionShape* s1 = o1->getCollisionShape();
  // Only a body's own single collider carries its record on its shape (a compound carries none).
  const auto* r0 = s0->isConvex() ? static_cast<const ColliderRecord*>(s0->getUserPointer()) : nullptr;
  const auto* r1 = s1->isConvex() ? static_cast<const ColliderRecord*>(s1->getUserPointer()) : nullptr;
  // A new pair takes Bullet's path once, so its algorithm and manifold are made when Bullet would
  // make them: the manifolds keep Bullet's order, and with it the solver's.
  if (r0 && r1 && pair.m_algorithm && info.m_dispatchFunc == btDispatcherInfo::DISPATCH_DISCRETE &&
      dispatcher.needsCollision(o0, o1)) {
    // A manifold's threshold is the smaller of its shapes' (or the global one); the larger, doubled,
    // bounds both the distance and the drift of a point Bullet keeps. The proxies' boxes are the
    // shapes' boxes as this step began, each already grown by the global threshold.
    const bool relative =
        dispatcher.getDispatcherFlags() & btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD;
    const btScalar threshold =
        relative ? std::max(r0->breakingThreshold, r1->breakingThreshold) : gContactBreakingThreshold;
    const btScalar more = std::max(btScalar(0), 2 * (threshold - gContactBreakingThreshold));
    const btVector3 g(more, more, more);
    if (!TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin - g, pair.m_pProxy0->m_aabbMax + g, pair.m_pProxy1->m_aabbMin,
                              pair.m_pProxy1->m_aabbMax)) {
      btManifoldArray manifolds;
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); i++) manifolds[i]->clearManifold();
      return;
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace physics_internal
