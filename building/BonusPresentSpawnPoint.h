#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class FloorHolder;

// A place in a floor template where a bonus present may drop; registers with the present spawner.
class BonusPresentSpawnPoint : public Behaviour {
  CO_OBJECT(BonusPresentSpawnPoint, Behaviour)
 public:
  void Start() override;
  FloorHolder* GetFloorHolder() const { return _floorHolder.get(); }

 private:
  Ref<FloorHolder> _floorHolder;
};
