#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class ConfigurableJoint;
class Rigidbody;

// The end of a chain tied to a character. Once the tie has tightened, a hard pull on it makes the
// character slip. The chain freezes while it is off screen.
class ChainYank : public Behaviour {
  CO_OBJECT(ChainYank, Behaviour)
 public:
  // Visible seconds for the tie to reach its full pull, and that pull (spring and force).
  static constexpr float kTighteningSeconds = 4.0f;
  static constexpr float kTightPull = 600.0f;

  void Fields(FieldVisitor& v) override;

  // The tie's joint and its visible seconds so far; whether a character is tied (and which).
  ConfigurableJoint* TighteningJoint() const { return tighteningJoint.get(); }
  float TighteningTime() const { return tighteningTime; }
  bool HasConnected() const { return hasConnected; }
  CharacterMovement* ChainedCharacter() const { return chainedCharacter.get(); }
  // The chain's end and links, kinematic while off screen.
  Rigidbody* EndBody() const { return _rigidbody.get(); }
  const std::vector<Ref<Rigidbody>>& ChainBodies() const { return chainBodies; }
  // Seconds between yanks, and the time of the last one.
  float ChainTriggerDelay() const { return chainTriggerDelay; }
  float LastYankTime() const { return _lastYankTime; }
  void Update() override;

 protected:
  void Awake() override;

 private:
  Ref<ConfigurableJoint> tighteningJoint;
  float tighteningTime = 0.0f;
  JointDrive drive;
  Ref<Rigidbody> _rigidbody;
  bool hasConnected = false;
  float chainTriggerForce = 900.0f;
  float chainTriggerDelay = 2.0f;
  float _lastYankTime = 0.0f;
  std::vector<Ref<Rigidbody>> chainBodies;
  Ref<CharacterMovementState> slipState;
  Ref<CharacterMovement> chainedCharacter;
  void SetKinematic(bool on);
  void Tighten(ConfigurableJoint& joint);
};
