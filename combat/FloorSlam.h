#pragma once
#include <vector>

#include "engine/math/Vector3.h"

class Rigidbody;
class Unit;

// What stamps and quakes share: the knock that throws a victim up off the floor, and the toss of
// the loose props standing on it.
namespace FloorSlam {
// A Force hit on `victim` from `slammer` with velocity right x dx x 0.2 + up x `up`, dx the victim's
// x distance from the slammer; then `stunTime` of stun. Returns false when the victim has no health.
bool Knock(Unit* slammer, Unit* victim, Vector3 point, float amount, float up, float stunTime);
// A velocity change on every body (once each) of the Default and Ground colliders in the box:
// (up x `up` + right x dx x 0.5) x (0.3 / mass + 0.5) at its centre of mass plus a random point of
// the unit sphere x 0.4, dx the body's x distance from `fromX`. `seen` is cleared and filled.
void TossLooseBodies(Vector3 centre, Vector3 halfExtents, float up, float fromX, std::vector<Rigidbody*>& seen);
// The shared gate of the slams: true (and `last` becomes `now`) when more than `interval` has passed.
// A clock that went back (a new run) counts as long past.
bool Ready(float& last, float now, float interval);
}  // namespace FloorSlam
