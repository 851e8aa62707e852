#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Collision;
class ConfigurableJoint;
class Rigidbody;

// Holds a body part where it touched a wall for a while. The hold weakens over its last seconds,
// so a hard pull can tear the part loose before the time runs out.
class StickBodyPartToWall : public Behaviour {
  CO_OBJECT(StickBodyPartToWall, Behaviour)
 public:
  static constexpr float kBreakForce = 5000.0f;
  // Below this many seconds left the break force falls with the time.
  static constexpr float kWeakeningTime = 4.0f;

  void Fields(FieldVisitor& v) override;

  // Seconds left, the holding joint and the stuck part; destroyed once it has let go.
  float StickTime() const { return stickTime; }
  ConfigurableJoint* Joint() const { return _joint.get(); }
  Rigidbody* Body() const { return _rigidbody.get(); }
  bool IsDestroyed() const { return _destroyed; }

  // Sticks `body` at the collision's first contact point, or refuses (none) when two parts of the
  // character are already stuck or this part already is.
  static StickBodyPartToWall* Setup(CharacterMovement* movement, Rigidbody* body, const Collision& collision);
  void UnStick();

  void Update() override;
  void OnJointBreak(float breakForce) override;

 protected:
  void OnDestroy() override;

 private:
  float stickTime = 8.0f;
  Ref<Rigidbody> _rigidbody;
  Ref<ConfigurableJoint> _joint;
  bool _destroyed = false;
  Ref<CharacterMovement> _movement;
  void Forget();
};
