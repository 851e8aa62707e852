#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Rigidbody;
class Transform;

// Turns a body to the facing and lean of a skeleton bone, mirrored to the character's facing, with
// two couples (one for the facing axis, one for the up axis).
class FollowAnimationFacing : public Behaviour {
  CO_OBJECT(FollowAnimationFacing, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  Transform* AnimationTarget() const { return animationTarget.get(); }
  float Force() const { return force1; }
  // Mirror only x (true), or x and z.
  void SetSimpleFlip(bool on) { simpleFlip = on; }

  // Turns the body at once to the mirrored facing; false, changing nothing, when the bone looks
  // (almost) straight along the depth axis.
  bool SnapFacing();
  // The mirrored facing and up axes for this step.
  void MirroredAxes(Vector3& facing, Vector3& up) const;

  // Engine hooks.
 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  // The bone whose facing and up axes are followed.
  Ref<Transform> animationTarget;
  float force1 = 100.0f;
  // Mirror only x (true), or x and z.
  bool simpleFlip = true;
  // Levers in local space: the way the body faces, and up.
  Vector3 forwardOffset{1, 0, 0};
  Vector3 upwardOffset = Vector3::up;
  // -facing: the skeleton plays facing -x, so a character facing +x mirrors it.
  float Mirror() const;
  Ref<CharacterMovement> _movement;
  Ref<Rigidbody> _rigidbody;
};
