#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Moves its object under another at creation, at the first frame, or both.
class SetNewParent : public Behaviour {
  CO_OBJECT(SetNewParent, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;

 private:
  Ref<Transform> _newParent;
  bool _onAwake = false;
  bool _onStart = true;
};
