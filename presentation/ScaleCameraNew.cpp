/*
 * Multiplies the camera's field of view once in Start.
 */
#include "presentation/ScaleCameraNew.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "progression/DataManager.h"

CO_REGISTER(ScaleCameraNew, Behaviour) {}

void ScaleCameraNew::Start() {
  camera = Ref<Camera>(GetComponent<Camera>());
  Camera* c = camera.get();
  if (!c) return;
  const DataManager* data = DataManager::Instance();
  // The factor applies to the current value, so running this twice would widen the view twice.
  c->fieldOfView *= data ? data->ScaleCamera() : 1.0f;
}
