#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// A menu element that shows up after a delay of game time, once; it can take the selection (with
// two players, the second player's cursor).
class AppearAfterTime : public Behaviour {
  CO_OBJECT(AppearAfterTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  float time = 2.0f;
  Ref<GameObject> holder;
  bool _makeSelected = false;
};
