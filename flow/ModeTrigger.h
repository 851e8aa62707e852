#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class ModeSelect;
class Transform;

// A door's ornament: switches to its on look and turns while its door is occupied and unlocked.
class ModeTrigger : public Behaviour {
  CO_OBJECT(ModeTrigger, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  bool canSwitchOn = false;
  bool canRotate = false;
  Ref<ModeSelect> modeSelect;
  std::vector<Ref<GameObject>> _onOffObjects;
  Ref<Transform> _rotationObject;
  float rotationSpeed = 1.0f;
};
