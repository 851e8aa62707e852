#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// A menu element that shows up after a delay of game time, once; it can take the menu's selection
// (player 2's cursor in a two-player game).
class AppearAfterTime : public Behaviour {
  CO_OBJECT(AppearAfterTime, Behaviour)
 public:
  GameObject* Holder() const { return holder.get(); }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  float time = 2.0f;
  Ref<GameObject> holder;
  bool _makeSelected = false;
};
