#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

class Transform;

// The camera rig. In play it climbs the building with the highest hero one floor at a time, keeps
// that floor at a fixed place on screen and never drops below the highest elevator reached; it
// drifts sideways after the first hero only once the hero leaves a central zone. In a menu it
// rises toward its target; in recording mode it hugs the first hero.
class CameraFloorMovement : public SingletonBehaviour<CameraFloorMovement> {
  CO_OBJECT(CameraFloorMovement, SingletonBehaviour<CameraFloorMovement>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;

  // One floor up for the menu's target.
  void GoUpOneFloor();
  // Followed instead of the heroes while set; none goes back to the heroes.
  void SetForceFollowTransform(Transform* target) { _forceFollowTransform = Ref<Transform>(target); }

  float CameraOffset() const { return _cameraOffset; }
  Vector3 TargetPosition() const { return _targetPosition; }
  float MinY() const { return minY; }

 private:
  // The followed point and its floor number; false when there is nothing to follow.
  bool FollowPoint(bool highest, Vector3& point, int& floor) const;
  static float FloorHeight(int floor);
  void RecordingMode(float dt);
  void GameplayMode(float dt);
  void MenuMode(float dt);
  void FollowX(float dt);

  float _speed = 1.5f;
  float _cameraOffset = -2.25f;
  bool _gifMode = false;
  bool _canMoveUp = true;
  bool _canFollowHero = false;
  bool _canFollowHeroX = false;
  float _heroXFollowM = 0.8f;
  float _maxHeroX = 2.0f;
  float _minHeroX = -15.0f;
  float _heroXCenterZone = 3.0f;
  float _xFollowSpeed = 7.0f;
  float minY = 0.0f;
  Vector3 _startPosition;
  Vector3 _targetPosition;
  Ref<Transform> _forceFollowTransform;
  Ref<Transform> _background;
};
