/*
 * Casts a ray through each corner of the view, intersects it with z = 0 and keeps the bounds of
 * the four hits. IsOnScreen and the getters read the stored result, so callers earlier in a frame
 * see the previous measurement.
 */
#include "presentation/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"

// After the camera has moved for the frame.
CO_REGISTER(CameraManager, SingletonBehaviour<CameraManager>) { t.SetExecutionOrder(100); }

bool CameraManager::IsOnScreen(Vector3 p, float xBuffer, float yBuffer) const {
  // A point on the widened edge itself counts as outside. With _maxX = 10 and a buffer of 1, x =
  // 10.5 passes and x = 11 does not.
  return _minX < p.x + xBuffer && _maxX > p.x - xBuffer && _minY < p.y + yBuffer && p.y - yBuffer < _maxY;
}

void CameraManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_effectsCamera", _effectsCamera);
  v.Field("_mainCamera", _mainCamera);
}

void CameraManager::Awake() {
  Super::Awake();
  if (!_mainCamera) _mainCamera = Ref<Camera>(GetComponent<Camera>());
}

void CameraManager::LateUpdate() {
  Camera* camera = _mainCamera.get();
  if (!camera) return;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  for (float vx : {0.0f, 1.0f}) {
    for (float vy : {0.0f, 1.0f}) {
      const Ray r = camera->ViewportPointToRay(Vector3(vx, vy, 0));
      // A corner that looks away from the play plane leaves the rectangle as it was.
      if (std::fabs(r.direction().z) < 1e-6f) return;
      // Solves origin.z + t * direction.z = 0: origin z -10 and direction z 0.5 give t = 20.
      const float t = -r.origin.z / r.direction().z;
      if (t <= 0) return;
      const Vector3 p = r.origin + r.direction() * t;
      minX = any ? std::min(minX, p.x) : p.x;
      maxX = any ? std::max(maxX, p.x) : p.x;
      minY = any ? std::min(minY, p.y) : p.y;
      maxY = any ? std::max(maxY, p.y) : p.y;
      any = true;
    }
  }
  // Stored only once all four corners have hit, so an early return can't leave a half-updated
  // rectangle.
  _minX = minX;
  _maxX = maxX;
  _minY = minY;
  _maxY = maxY;
}
