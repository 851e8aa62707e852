#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Collider;

// Stops this object's collider from ever colliding with ground it finds itself inside, so a thing
// spawned into a wall or floor is not shot out of it.
class IgnoreGroundOverlaps : public Behaviour {
  CO_OBJECT(IgnoreGroundOverlaps, Behaviour)
 public:
  void Awake() override;
  void Update() override;

  static constexpr float kRadius = 0.01f;

 private:
  std::vector<Ref<Collider>> _groundCollidersIgnored;
  std::vector<Collider*> _overlaps;
  Ref<Collider> _collider;
};
