/*
 * Spends a pickup on its first use. Use switches the pickup's own object off, which also makes
 * CanUse false, then plays a move, adds moves to the user's list and switches the linked objects.
 * Update counts down the delay that Use checks before it reveals an object.
 */
#include "building/BonusUsable.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "progression/MoveManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(BonusUsable, Behaviour) {}

void BonusUsable::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_playMovementState", _playMovementState);
  v.Field("_addMovementState", _addMovementState);
  v.Field("_addTemporaryMovementState", _addTemporaryMovementState);
  v.Field("_delay", _delay);
  v.Field("_activateAfterDelay", _activateAfterDelay);
  v.Field("_deactivateObject", _deactivateObject);
}

void BonusUsable::Update() {
  // The countdown runs only while there is a linked object and it is still hidden.
  if (!_activateAfterDelay || _activateAfterDelay->activeSelf()) return;
  _delay -= Time::deltaTime();
  if (_delay <= 0.0f) _activateAfterDelay->SetActive(true);
}

void BonusUsable::Use(CharacterMovement* character) {
  gameObject()->SetActive(false);
  if (character && _playMovementState) character->PlayMovementState(_playMovementState.get(), true);
  if (auto* moves = MoveManager::Instance(); moves && character) {
    // Both moves go in at the current position; the last argument marks the second as temporary.
    if (_addMovementState) moves->AddMoveToListAtCurrentPosition(_addMovementState.get(), character, false);
    if (_addTemporaryMovementState)
      moves->AddMoveToListAtCurrentPosition(_addTemporaryMovementState.get(), character, true);
  }
  if (_activateAfterDelay && _delay <= 0.0f) _activateAfterDelay->SetActive(true);
  if (_deactivateObject) _deactivateObject->SetActive(false);
}

bool BonusUsable::CanUse() { return gameObject()->activeSelf(); }
