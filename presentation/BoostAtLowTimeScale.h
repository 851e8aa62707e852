#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Animator;
class CharacterMovement;
class Rigidbody;

// On a fighter's body part: while the game runs in slow motion the part moves, turns and animates
// a little faster than the world around it, so the fighters stay lively. A stunned or dodging
// fighter is left at the world's pace.
class BoostAtLowTimeScale : public Behaviour {
  CO_OBJECT(BoostAtLowTimeScale, Behaviour)
 public:
  static void ResetStatics();
  // The master switch of every boost (F7 off, F8 on).
  static bool IsActive() { return isActive; }
  static void SetActive(bool on) { isActive = on; }

  bool IsBoosted() const { return _isSlowMo; }

  void Fields(FieldVisitor& v) override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void Awake() override;

 private:
  friend struct BoostAtLowTimeScaleAccess;
  int BaseIterations() const;
  void SetAnimatorSpeed(float speed) const;

  int extraSolverSteps = 0;
  float _boostVerticalM = 1.0f;
  Ref<Animator> _animator;
  Ref<Rigidbody> _rigidbody;
  Ref<CharacterMovement> _character;
  static inline bool isActive = true;
  bool _isSlowMo = false;
};
