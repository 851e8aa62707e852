/*
 * Builds up frame time and, whenever more than one interval has gathered, instantiates the
 * configured object as a child at this object's height. The x starts as a random point across the
 * width and is pulled toward the hero by a share that grows with each interval.
 */
#include "building/ThingSpawner.h"

#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(ThingSpawner, Behaviour) {}

void ThingSpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_spawnRate", _spawnRate);
  v.Field("_thing", _thing);
  v.Field("_xRange", _xRange);
  v.Field("_aimForHeroIncrease", _aimForHeroIncrease);
}

void ThingSpawner::Update() {
  _spawnCounter += Time::deltaTime();
  if (_spawnCounter <= _spawnRate) return;
  // Keeps the overshoot: 2.1 s against a rate of 2 leaves 0.1 toward the next drop.
  _spawnCounter -= _spawnRate;
  const Vector3 own = transform()->position();
  const float random = own.x - _xRange + Random::value() * 2.0f * _xRange;
  auto* units = UnitManager::Instance();
  // Without a hero there is nothing to aim at.
  const float heroes = units && units->GetHero() ? units->GetHeroCenter().x : random;
  // With an increase of 0.15 the first drop is purely random, the third lies 30% of the way to the
  // hero, and from the eighth on the clamp holds it at the hero's x.
  const float x = Mathf::Lerp(random, heroes, Mathf::Clamp01(_aimForHeroAmount));
  if (GameObject* thing = _thing.get()) Instantiate(thing, Vector3(x, own.y, own.z), Random::rotation(), transform());
  _aimForHeroAmount += _aimForHeroIncrease;
}
