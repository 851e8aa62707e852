/*
 * Turns the AI and movement off in the first Update, then compares floors every frame until they
 * match. Start has to run first, as it looks up the three components that Update works on.
 */
#include "building/WaitUntilPlayerArrives.h"

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(WaitUntilPlayerArrives, Behaviour) {}

void WaitUntilPlayerArrives::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("offsetFloor", offsetFloor);
}

bool WaitUntilPlayerArrives::WaitIsOver() const { return !enabled() || (_ai && _ai->enabled()); }

void WaitUntilPlayerArrives::Start() {
  _ai = GetComponent<EnemyAI>();
  _unit = GetComponent<Unit>();
  _movement = GetComponent<CharacterMovement>();
}

void WaitUntilPlayerArrives::Update() {
  CharacterMovement* movement = _movement.get();
  // Done once: if something else enables the AI during the wait it stays on, and WaitIsOver then
  // reports true.
  if (!_hasDisbled) {
    _hasDisbled = true;
    if (_ai) _ai->SetEnabled(false);
    if (movement) movement->SetEnabled(false);
  }
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!hero || !_unit) return;
  // The waiting driver no longer keeps its floor up to date.
  if (movement) movement->CalculateFloor();
  // The match is exact: with an offset of 1, an enemy on floor 3 starts for a hero on floor 4, but
  // not for one on floor 5.
  if (_unit->Floor() + offsetFloor != hero->Floor()) return;
  if (movement) movement->SetEnabled(true);
  if (_ai) _ai->SetEnabled(true);
  SetEnabled(false);
}
