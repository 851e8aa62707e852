#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class FloorHolder;
class GameObject;
class Transform;

// Drops bonus presents at the building's present spawn points. The weighted choice of presents per
// floor comes with the presents themselves; so far a floor drops `_present`.
class PresentSpawner : public SingletonBehaviour<PresentSpawner> {
  CO_OBJECT(PresentSpawner, SingletonBehaviour<PresentSpawner>)
 public:
  void Fields(FieldVisitor& v) override;

  // One present at a random spawn point of `floor`, or at the point furthest from the hero when
  // `floor` is none; nothing when there is no such point or nothing to drop.
  GameObject* SpawnPresent(FloorHolder* floor, bool forceHealth);

 private:
  std::vector<Ref<Transform>> _spawnPoints;
  Ref<GameObject> _present;
  Ref<GameObject> _healthPresent;
};
