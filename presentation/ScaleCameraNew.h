#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Camera;

// Widens the camera's view on tablets: the vertical field of view times the saved run's camera
// scale (wider on an iPad, unchanged elsewhere), once at the first frame.
class ScaleCameraNew : public Behaviour {
  CO_OBJECT(ScaleCameraNew, Behaviour)
 public:
  void Start() override;

 private:
  Ref<Camera> camera;
};
