/*
 * Registers the manager and hands its state list to the field visitor after the base's fields.
 */
#include "states/MovementStateManager.h"

#include "engine/base/FieldVisitor.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(MovementStateManager, SingletonBehaviour<MovementStateManager>) {}

void MovementStateManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("listMovement", listMovement);
}
