/*
 * Looks up the FloorHolder among its parents before registering, so the floor is already known
 * when the spawner receives the point.
 */
#include "building/BonusPresentSpawnPoint.h"

#include "building/FloorHolder.h"
#include "building/PresentSpawner.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(BonusPresentSpawnPoint, Behaviour) {}

void BonusPresentSpawnPoint::Start() {
  _floorHolder = Ref<FloorHolder>(GetComponentInParent<FloorHolder>());
  if (auto* spawner = PresentSpawner::Instance()) spawner->RegisterPresentSpawnPoint(this);
}
