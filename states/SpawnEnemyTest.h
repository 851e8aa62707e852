#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class FloorInfo;
class GameObject;

// A developer aid: when its scene starts, one copy of `enemy` appears at this object's place, as
// its child.
class SpawnEnemyTest : public Behaviour {
  CO_OBJECT(SpawnEnemyTest, Behaviour)
 public:
  Ref<GameObject> enemy;
  Ref<FloorInfo> floorInfo;

  void Fields(FieldVisitor& v) override;
  void Start() override;
};
