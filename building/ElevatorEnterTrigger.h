#pragma once
#include <vector>

#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Elevator;

// The volume inside an open elevator. When every living player stands in it, it shuts them in and
// starts the ride.
class ElevatorEnterTrigger : public Behaviour, public ICollectible {
  CO_OBJECT(ElevatorEnterTrigger, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  float CollectRange() override { return 1.2f; }
  bool ImmediatelyCollect() override { return false; }
  // As many players in the volume as are alive.
  bool ReadyForCollection() override;
  void AddToListOfCollectingCharacters(CharacterMovement* character) override;
  void RemoveFromListOfCollectingCharacters(CharacterMovement* character) override;
  // The doors close behind the riders, who are taken inside, held still and carried up.
  void Collect(CharacterMovement* character) override;
  // Adds the character once and answers the list.
  const std::vector<Ref<CharacterMovement>>& ListOfCollectingCharacters(CharacterMovement* character);

  Elevator* GetElevator() const { return _elevator.get(); }

 private:
  friend class ElevatorTestAccess;

  Ref<Elevator> _elevator;
  std::vector<Ref<CharacterMovement>> _charactersTryingToCollect;
};
