#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/math/Vector3.h"
#include "presentation/ShakeMotion.h"

// The camera's bounce and rumble for hits, slams and gunfire. It runs in unscaled time so it keeps
// going through hit-stops. The offset is
// taken back before the camera rig moves and laid on again after, so the camera never drifts.
class CameraShake : public SingletonBehaviour<CameraShake>, public ShakeMotion {
  CO_OBJECT(CameraShake, SingletonBehaviour<CameraShake>)
 public:
  void Fields(FieldVisitor& v) override;

  void ShakeRumble(float duration, float strengthM, float speedM, float distanceM);
  // Weakened by the source's distance from the camera's centre in the play plane.
  void ShakeRumble(float duration, float strengthM, float speedM, Vector3 position);
  // The vertical bounce of slams and lifts; `reversed` starts it downward.
  void ShakeY(float duration, float strengthM, float speedM, bool reversed);
  void ShakeY(Vector3 position, float duration, float strengthM);
  // The offset laid on the camera after the last frame.
  Vector3 AppliedOffset() const { return _applied; }

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Vector3 CameraCenter() const;
  Vector3 _applied;
};
