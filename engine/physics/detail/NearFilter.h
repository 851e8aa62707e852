#pragma once
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace physics_internal {
// The dispatcher's near callback. The broadphase pairs bodies by their fattened boxes, and for two
// single convex shapes Bullet then runs the closest-point search every step, though a ragdoll's
// neighbouring limbs sit within that fattening nearly all the time without touching. This tests
// the shapes' own boxes first, as a compound tests its children: apart by more than twice the
// contact threshold, the pair can have no point Bullet would keep, so its manifold is emptied as a
// refresh would empty it and the search is skipped. Anything else takes Bullet's own path.
void NearFilter(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
}  // namespace physics_internal
