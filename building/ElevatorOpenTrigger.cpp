/*
 * Opens one elevator toward another on contact and then switches its own object off, so it
 * normally works once.
 */
#include "building/ElevatorOpenTrigger.h"

#include "building/Elevator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(ElevatorOpenTrigger, Behaviour) {}

void ElevatorOpenTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_elevator", _elevator);
  v.Field("_otherElevator", _otherElevator);
}

// Throws instead of ignoring the call, so code that treats this trigger like a waiting one shows
// up at once.
void ElevatorOpenTrigger::AddToListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void ElevatorOpenTrigger::RemoveFromListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void ElevatorOpenTrigger::Collect(CharacterMovement*) {
  if (_elevator) _elevator->OpenElevatorUp(_otherElevator.get());
  // Runs even when no elevator is set.
  gameObject()->SetActive(false);
}
