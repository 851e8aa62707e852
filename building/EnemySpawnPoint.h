#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Elevator;

// Where the endless waves step onto a floor: a point in front of an elevator, which opens for the
// wave. Registers itself with the spawner at its first frame.
class EnemySpawnPoint : public Behaviour {
  CO_OBJECT(EnemySpawnPoint, Behaviour)
 public:
  ::Elevator* Elevator() const { return _elevator.get(); }
  void SetElevator(::Elevator* elevator) { _elevator = Ref<::Elevator>(elevator); }

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  Ref<::Elevator> _elevator;
};
