#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class Transform;

// A menu camera that slides once sideways when the tracked object passes a mark, and further on
// asks the scene wipe to close on it while its sound fades out.
class CameraShiftMenu : public Behaviour {
  CO_OBJECT(CameraShiftMenu, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

  bool HasTriggered() const { return _hasTriggered; }
  bool HasFaded() const { return _hasFaded; }

 private:
  Ref<Transform> _trackingTransform;
  float _triggerX = 6.0f;
  float _shiftX = 12.0f;
  float _fadeOutX = 16.0f;
  bool _hasTriggered = false;
  Vector3 _targetPosition;
  bool _hasFaded = false;
  Ref<AudioSource> _audio;
};
