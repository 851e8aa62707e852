/*
 * Requests go to the inherited motion, LateUpdate advances it, and Apply writes the resting
 * position plus the current offset. The position is set afresh each time, not added to, so the
 * offsets leave no drift.
 */
#include "presentation/UIShake.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(UIShake, SingletonBehaviour<UIShake>) {}

void UIShake::Fields(FieldVisitor& v) {
  Super::Fields(v);
  ShakeFields(v);
}

void UIShake::Start() {
  RandomiseRumblePhase();
  _rect = Ref<RectTransform>(GetComponent<RectTransform>());
  // The resting place is read once here; a later move of the rectangle is overwritten by Apply.
  if (RectTransform* rt = _rect.get()) _startOffset = rt->anchoredPosition();
}

Vector3 UIShake::CameraCenter() const {
  // The interface has no place in the world: distances count from the camera's view.
  const Camera* camera = Camera::main();
  Vector3 c = camera ? camera->transform()->position() : transform()->position();
  // The camera's depth must not count as distance.
  c.z = 0.0f;
  return c;
}

void UIShake::ShakeRumble(float duration, float strengthM, float speedM, float distanceM) {
  // An accepted rumble moves the rectangle at once, without waiting for LateUpdate.
  if (RequestRumble(duration, strengthM, speedM, distanceM)) Apply();
}

void UIShake::ShakeRumble(float duration, float strengthM, float speedM, Vector3 position) {
  ShakeRumble(duration, strengthM, speedM, CalculateDistanceM(position, CameraCenter()));
}

void UIShake::ShakeY(float duration, float strengthM) { RequestBounce(duration, strengthM, 1.0f, false); }

void UIShake::ShakeY(Vector3 position, float duration, float strengthM) {
  RequestBounceFrom(CalculateDistanceM(position, CameraCenter()), duration, strengthM);
}

void UIShake::Apply() {
  if (RectTransform* rt = _rect.get()) rt->SetAnchoredPosition(_startOffset + Offset());
}

void UIShake::LateUpdate() {
  // Scaled time: the interface freezes while time stands still.
  AdvanceShake(Time::deltaTime());
  Apply();
}
