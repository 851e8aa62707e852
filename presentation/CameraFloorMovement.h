#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// The play camera: follows the first player's hero (or, while set, `_forceFollowTransform`) from
// the side, easing after it. The floor-by-floor framing comes with the building.
class CameraFloorMovement : public Behaviour {
  CO_OBJECT(CameraFloorMovement, Behaviour)
 public:
  // Where the camera sits from the followed point, and how quickly it catches up (seconds).
  Vector3 offset{0, 1.0f, -9.0f};
  float smoothTime = 0.2f;

  // Follows `target` instead of the hero while it is set; none goes back to the hero.
  void ForceFollow(Transform* target) { _forceFollowTransform = Ref<Transform>(target); }

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;
  // Puts the camera at its place for the followed point at once (scene start, tests).
  void Snap();

 private:
  Ref<Transform> _forceFollowTransform;
  bool Target(Vector3& out) const;
  Vector3 _velocity;
  bool _placed = false;
};
