#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// After each frame puts its object back where it sits on its parent, whatever physics did, with
// its depth (and, as set, its height and rotation) kept from creation; or, between floors, just
// under the floor of its parent's storey.
class HoldInZPositionAndRotation : public Behaviour {
  CO_OBJECT(HoldInZPositionAndRotation, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetHoldPositionBetweenFloors(bool on) { _holdPositionBetweenFloors = on; }
  void SetHoldY(bool on) { _holdY = on; }
  void Awake() override;
  void LateUpdate() override;

 private:
  Vector3 _startPosition;
  Quaternion _startRotation = Quaternion::identity;
  Vector3 _localPosition;
  bool _holdPositionBetweenFloors = false;
  float _belowFloorYHeight = -0.6f;
  bool _assignLocalPositionAtStart = false;
  bool _holdZ = true;
  bool _holdY = false;
  bool _holdRotation = true;
};
