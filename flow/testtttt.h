#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Developer helper: slides an object along its own x by 0.05 a frame while D is held.
class testtttt : public Behaviour {
  CO_OBJECT(testtttt, Behaviour)
 public:
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  Ref<Transform> obj;
  bool check = false;
};
