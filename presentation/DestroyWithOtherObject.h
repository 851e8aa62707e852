#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Lives only as long as another object: destroyed once that one is gone or switched off.
class DestroyWithOtherObject : public Behaviour {
  CO_OBJECT(DestroyWithOtherObject, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void SetOtherObject(GameObject* otherObject) { _otherObject = Ref<GameObject>(otherObject); }

 private:
  Ref<GameObject> _otherObject;
  Ref<GameObject> _setOtherObject;
};
