#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// A menu camera that slides one step sideways while the tracked object is past a mark, and back
// when it returns.
class CameraXZFollow : public Behaviour {
  CO_OBJECT(CameraXZFollow, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Ref<Transform> _trackingTransform;
  float _triggerMaxX = 6.0f;
  float _shiftX = 12.0f;
  Vector3 _targetPosition;
  Vector3 _originPosition;
};
