#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "presentation/ShakeMotion.h"

class RectTransform;

// The interface's shake for failed offers, clicks and arriving panels: the camera shake's bounce
// and rumble laid on a rectangle's anchored position, on scaled time, so it freezes while time
// stands still. Requests extend a running shake and keep the larger strength.
class UIShake : public SingletonBehaviour<UIShake>, public ShakeMotion {
  CO_OBJECT(UIShake, SingletonBehaviour<UIShake>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;

  void ShakeRumble(float duration, float strengthM, float speedM, float distanceM);
  // Weakened by the source's distance from the middle of the camera's view.
  void ShakeRumble(float duration, float strengthM, float speedM, Vector3 position);
  void ShakeY(float duration, float strengthM);
  void ShakeY(Vector3 position, float duration, float strengthM);

  // The offset from the rectangle's resting place after the last frame.
  Vector2 Offset() const { return ShakeOffset(); }

 private:
  Vector3 CameraCenter() const;
  void Apply();

  Ref<RectTransform> _rect;
  Vector2 _startOffset;
};
