#pragma once
#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Elevator;

// Opens its elevator, glowing and leading to `_otherElevator`, when a player walks past.
class ElevatorOpenTrigger : public Behaviour, public ICollectible {
  CO_OBJECT(ElevatorOpenTrigger, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  float CollectRange() override { return 2.0f; }
  bool ImmediatelyCollect() override { return true; }
  bool ReadyForCollection() override { return true; }
  // Immediate: characters are never registered, and asking to is an error.
  void AddToListOfCollectingCharacters(CharacterMovement* character) override;
  void RemoveFromListOfCollectingCharacters(CharacterMovement* character) override;
  void Collect(CharacterMovement* character) override;

 private:
  Ref<Elevator> _elevator;
  Ref<Elevator> _otherElevator;
};
