/*
 * Instantiates a template under this object at a steady interval, cycling sideways through the
 * rows as the spawn count grows.
 */
#include "building/MenuTroopsSpawner.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(MenuTroopsSpawner, Behaviour) {}

void MenuTroopsSpawner::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_spawnRate", _spawnRate);
  v.Field("_thing", _thing);
  v.Field("_xDist", _xDist);
  v.Field("_rows", _rows);
  v.Field("_spawnOffset", _spawnOffset);
}

void MenuTroopsSpawner::Start() { _spawnCounter = _spawnOffset; }

void MenuTroopsSpawner::Update() {
  // A long frame (loading) releases no burst of troops.
  _spawnCounter += std::clamp(Time::deltaTime(), 0.0f, 0.0334f);
  if (_spawnCounter <= _spawnRate) return;
  // Subtracting the interval instead of zeroing the counter carries the overshoot forward, so the
  // average rate holds.
  _spawnCounter -= _spawnRate;
  const int row = _rows > 0 ? _spawnCount % _rows : 0;
  // With 5 rows and a spacing of 2, rows 0 to 4 get x offsets 5, 3, 1, -1 and -3.
  const float dx = _xDist * (static_cast<float>(_rows) * 0.5f - static_cast<float>(row));
  if (GameObject* thing = _thing.get())
    Instantiate(thing, transform()->position() + Vector3(dx, 0.0f, 0.0f), Quaternion::identity, transform());
  _spawnCount++;
}
