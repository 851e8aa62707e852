#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class BoxCollider;
class Collider;

// For a moment after it appears, this object stops colliding with whatever overlaps a box around it
// (a little larger than itself), so it can spawn inside other things without being thrown about.
class IgnoreOverlappingColliders : public Behaviour {
  CO_OBJECT(IgnoreOverlappingColliders, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

  void IgnoreOverlaps();

 private:
  // Repeated every physics step of this time, so things drifting into the box are ignored too.
  float ignoreTime = 0.25f;
  float ignoreSize = 1.08f;
  Ref<Collider> thisCollider;
  Ref<BoxCollider> thisBoxCollider;
};
