#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

class Camera;

// The camera's visible rectangle in the play plane (z = 0), kept up to date after each frame, and
// the on-screen test the fighters ask.
class CameraManager : public SingletonBehaviour<CameraManager> {
  CO_OBJECT(CameraManager, SingletonBehaviour<CameraManager>)
 public:
  // Inside the rectangle widened by the buffers (a negative buffer narrows it).
  bool IsOnScreen(Vector3 worldPosition, float xBuffer, float yBuffer) const;

  // The rectangle as the camera last saw it (or as set, where no camera moves it).
  float MinX() const { return _minX; }
  float MaxX() const { return _maxX; }
  float MinY() const { return _minY; }
  float MaxY() const { return _maxY; }
  float HalfHeight() const { return (_maxY - _minY) * 0.5f; }
  // Kept until the camera's next update sets it; with no camera on this object, kept.
  void SetVisibleArea(float minX, float maxX, float minY, float maxY) {
    _minX = minX;
    _maxX = maxX;
    _minY = minY;
    _maxY = maxY;
  }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void LateUpdate() override;
  // The play camera (the one on this object unless set) and the effects camera (may be none).
  Camera* MainCamera() const { return _mainCamera.get(); }
  Camera* EffectsCamera() const { return _effectsCamera.get(); }

 private:
  Ref<Camera> _effectsCamera;
  Ref<Camera> _mainCamera;
  float _minX = -100.0f;
  float _maxX = 100.0f;
  float _minY = -100.0f;
  float _maxY = 200.0f;
};
