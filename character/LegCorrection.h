#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Rigidbody;

// Keeps the feet under the torso and the torso over its spot, and knocks the character over when it
// is pushed too far or too fast.
class LegCorrection : public Behaviour {
  CO_OBJECT(LegCorrection, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void SetStraightenUpward(bool on) { straightenUpward = on; }
  void SetTargetPos(float x);
  // The targets at the torso's present spot, as enabling sets them; a teleported body takes its
  // spot along instead of being knocked over for leaving it.
  void Anchor();
  void Shift(float shift) { _legStanceWidth = _originalLegStanceWidth + shift; }

  Vector3 LeftLegTarget() const { return _leftLegTarget; }
  Vector3 RightLegTarget() const { return _rightLegTarget; }
  Vector3 TorsoTarget() const { return _torsoTarget; }
  float LegStanceWidth() const { return _legStanceWidth; }

  // Seconds after enabling in which a push cannot knock over / the target follows the motion.
  static constexpr float kTumbleGrace = 0.4f;
  static constexpr float kFollowWindow = 0.3f;
  // A torso this far along x from the middle of its feet steps: the trailing foot swings, lifted
  // and slack, to land this far past the torso, within this time.
  static constexpr float kStepTrigger = 0.1f;
  static constexpr float kStepReach = 0.12f;
  static constexpr float kStepTime = 0.22f;

  // The leg in mid-step, if any: -1 none, 0 left, 1 right.
  int SteppingLeg() const { return _stepLeg; }
  int Steps() const { return _steps; }

  // Engine hooks.
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  // Also turn each leg upright.
  bool straightenUpward = true;
  bool _canCauseTumble = false;
  float _tumbleThreshold = 6.0f;
  Ref<Rigidbody> _leftLeg, _rightLeg, _torso;
  float _legHeight = 1.0f;
  float _legStanceWidth = 0.33f;
  float _legForce = 10.0f;
  float _torsoForceM = 1.0f;
  Vector3 _leftLegTarget, _rightLegTarget, _torsoTarget;
  Ref<CharacterMovement> _movement;
  float _enabledTime = 0.0f;
  float _originalLegStanceWidth = 0.33f;
  // Where along x each foot stands until it steps.
  float _leftPlantX = 0.0f, _rightPlantX = 0.0f;
  int _stepLeg = -1;
  float _stepStart = 0.0f;
  int _steps = 0;

  void MoveLeg(Rigidbody* leg, Vector3 target, float dt);
  void Step(Rigidbody* torso, float vx);
  void EndStep();
  void KnockOver();
};
