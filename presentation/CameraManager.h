#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/math/Vector3.h"

// The camera's visible rectangle in the play plane (z = 0), kept up to date after each frame, and
// the on-screen test the fighters ask.
class CameraManager : public SingletonBehaviour<CameraManager> {
  CO_OBJECT(CameraManager, SingletonBehaviour<CameraManager>)
 public:
  float _minX = -100.0f;
  float _maxX = 100.0f;
  float _minY = -100.0f;
  float _maxY = 200.0f;

  // Inside the rectangle widened by the buffers (a negative buffer narrows it).
  bool IsOnScreen(Vector3 worldPosition, float xBuffer, float yBuffer) const;

  void LateUpdate() override;
};
