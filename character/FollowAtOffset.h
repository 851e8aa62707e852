#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Transform;

// Sits at a fixed world offset from its leader after each frame and takes its rotation. Without a
// leader set in the template it looks one up by its own name under `followDummy`.
class FollowAtOffset : public Behaviour {
  CO_OBJECT(FollowAtOffset, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  // The skeleton root searched for the followed bone, and the bone found.
  void SetFollowDummy(Transform* dummy);
  Transform* FollowTransform() const { return followTransform.get(); }
  Vector3 Offset() const { return offset; }

  void Awake() override;
  void LateUpdate() override;

 private:
  Vector3 offset = Vector3(1, 0, 0);
  Ref<FollowAtOffset> sameOffsetAs;
  Ref<Transform> followDummy;
  Ref<Transform> followTransform;
};
