/*
 * Looks for ground in a tiny sphere at the object's position each frame and switches off its
 * collision with this object's collider. Ground already dealt with is remembered, so each pair is
 * set once, and nothing here restores it.
 */
#include "character/IgnoreGroundOverlaps.h"

#include <algorithm>

#include "character/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(IgnoreGroundOverlaps, Behaviour) {}

void IgnoreGroundOverlaps::Awake() { _collider = GetComponent<Collider>(); }

void IgnoreGroundOverlaps::Update() {
  if (!_collider) return;
  Physics::OverlapSphere(transform()->position(), kRadius, _overlaps, LayerMasks::Ground);
  for (Collider* ground : _overlaps) {
    if (ground == _collider.get() || std::find(_groundCollidersIgnored.begin(), _groundCollidersIgnored.end(),
                                               Ref<Collider>(ground)) != _groundCollidersIgnored.end())
      continue;
    _groundCollidersIgnored.push_back(ground);
    Physics::IgnoreCollision(_collider.get(), ground, true);
  }
}
