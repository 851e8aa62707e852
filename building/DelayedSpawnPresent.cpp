/*
 * Counts down while a living hero is on this component's floor, then asks PresentSpawner for a
 * single present. Start fixes the floor number that Update compares with the hero's each frame.
 */
#include "building/DelayedSpawnPresent.h"

#include "building/FloorHolder.h"
#include "building/PresentSpawner.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(DelayedSpawnPresent, Behaviour) {}

void DelayedSpawnPresent::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_delay", _delay);
  v.Field("_forceSpawnHealth", _forceSpawnHealth);
  v.Field("_onlySpawnIfSeriouslyHurt", _onlySpawnIfSeriouslyHurt);
}

void DelayedSpawnPresent::Start() { _floor = static_cast<int>(transform()->position().y * 0.25f); }

void DelayedSpawnPresent::Update() {
  if (_spawnedPresent) return;
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  // Leaving the floor or dying pauses the countdown without resetting it: after 5 of 14 seconds, 9
  // remain on return.
  if (!hero || hero->Floor() != _floor || !hero->IsAlive()) return;
  const Health* health = hero->GetHealth();
  // A present meant for a hurt hero is not kept waiting for one that arrived healthy.
  if (_onlySpawnIfSeriouslyHurt && !(health && health->IsSeriouslyHurt())) SetEnabled(false);
  _delay -= Time::deltaTime();
  if (_delay > 0.0f) return;
  // Set before the spawner is looked up, so there is one attempt even if no spawner exists.
  _spawnedPresent = true;
  if (auto* spawner = PresentSpawner::Instance())
    spawner->SpawnPresent(GetComponentInParent<FloorHolder>(), _forceSpawnHealth);
}
