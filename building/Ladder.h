#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Transform;

// A climbable ladder (its colliders on the Ladder layer); climbers' hands grip its rungs one by one.
class Ladder : public Behaviour {
  CO_OBJECT(Ladder, Behaviour)
 public:
  // Height of one ladder section.
  float height = 0.0f;
  // The landing at the top.
  Ref<GameObject> platform;
  std::vector<Ref<Transform>> sides;
  // Ordered from the bottom up.
  std::vector<Ref<Transform>> rungs;

  void Fields(FieldVisitor& v) override;
  // Upward: the first rung from the bottom above the point, else the top rung. Downward: the first
  // rung from the top, down to rung 1, below the point, else rung 0.
  int GetRungIndex(Vector3 point, bool upward) const;
  // The rung at `index` clamped to the ladder; none for a ladder without rungs.
  Transform* GetRung(int index) const;
  // The same search, giving the rung itself.
  Transform* GetNextRungTransform(Vector3 point, bool upward) const;
  // A tool for tall ladders: copies the rails and rungs `numTimes` sections up and lifts the
  // landing to the new top.
  void DuplicateUpwards(int numTimes);
  int MaxRungs() const { return static_cast<int>(rungs.size()) - 1; }
};
