/*
 * Waits, checking every frame, until its unit and the hero exist and stand on the same floor, then
 * passes the unit's health to the boss bar.
 */
#include "presentation/HealthBarAssignment.h"

#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "presentation/EnemyHealthBar.h"

CO_REGISTER(HealthBarAssignment, Behaviour) {}

void HealthBarAssignment::Start() { _unit = Ref<Unit>(GetComponent<Unit>()); }

void HealthBarAssignment::Update() {
  const Unit* unit = _unit.get();
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  if (!unit || !hero || unit->Floor() != hero->Floor()) return;
  if (auto* bar = EnemyHealthBar::Instance()) bar->SetEnemyHealth(unit->GetHealth());
  // Switching itself off ends the polling, so the handover is tried once.
  SetEnabled(false);
}
