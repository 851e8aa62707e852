#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// The menu's background troops: releases a template in rows at a fixed rate.
class MenuTroopsSpawner : public Behaviour {
  CO_OBJECT(MenuTroopsSpawner, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  int SpawnCount() const { return _spawnCount; }

  void Start() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  float _spawnRate = 2.0f;
  float _spawnCounter = 0.0f;
  Ref<GameObject> _thing;
  float _xDist = 2.0f;
  int _rows = 5;
  int _spawnCount = 0;
  float _spawnOffset = 0.0f;
};
