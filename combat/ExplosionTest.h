#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Developer key P: drops a copy of the template low in the scene for four seconds. The copy is not
// set up, so a blast on it only lights up.
class ExplosionTest : public Behaviour {
  CO_OBJECT(ExplosionTest, Behaviour)
 public:
  Ref<GameObject> explosion;

  void Fields(FieldVisitor& v) override;
  void Update() override;
};
