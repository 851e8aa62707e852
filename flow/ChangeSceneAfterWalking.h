#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Opens the next scene once the tracked object has walked past an x.
class ChangeSceneAfterWalking : public Behaviour {
  CO_OBJECT(ChangeSceneAfterWalking, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  Ref<Transform> _trackingTransform;
  float _triggerX = 12.0f;
  SceneReference _nextScene;
  bool _hasTriggered = false;
};
