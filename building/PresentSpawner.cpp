#include "building/PresentSpawner.h"

#include "building/FloorHolder.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(PresentSpawner, SingletonBehaviour<PresentSpawner>) {}

void PresentSpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_spawnPoints", _spawnPoints);
  v.Field("_present", _present);
  v.Field("_healthPresent", _healthPresent);
}

GameObject* PresentSpawner::SpawnPresent(FloorHolder* floor, bool forceHealth) {
  GameObject* original = forceHealth ? _healthPresent.get() : _present.get();
  if (!original) return nullptr;
  Transform* point = nullptr;
  if (floor) {
    std::vector<Transform*> onFloor;
    for (const Ref<Transform>& p : _spawnPoints)
      if (p && floor->Contains(p->position().y)) onFloor.push_back(p.get());
    if (!onFloor.empty()) point = onFloor[static_cast<size_t>(Random::Range(0, static_cast<int>(onFloor.size())))];
  } else {
    const UnitManager* units = UnitManager::Instance();
    const Unit* hero = units ? units->GetHero() : nullptr;
    const Vector3 from = hero ? hero->Position() : transform()->position();
    float furthest = -1.0f;
    for (const Ref<Transform>& p : _spawnPoints) {
      if (!p) continue;
      const float d = (p->position() - from).sqrMagnitude();
      if (d > furthest) furthest = d, point = p.get();
    }
  }
  if (!point) return nullptr;
  Vector3 at = point->position();
  at.z = 0.0f;
  GameObject* present = Instantiate(original, at, Quaternion::Euler(0, 0, Random::Range(-30.0f, 30.0f)));
  if (present) present->transform()->SetLocalScale(Vector3(0.75f, 0.75f, 0.75f));
  return present;
}
