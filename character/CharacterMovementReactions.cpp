// CharacterMovement: what hits do to the driver (health's reading, knocks, death and headaches).
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/HoldUpright.h"
#include "character/MaintainHeight.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

bool CharacterMovement::IsAlive() const { return !_health || _health->IsAlive(); }

float CharacterMovement::NormalizedHealth() const { return _health ? _health->NormalizedHealth() : 1.0f; }

void CharacterMovement::Knock(Vector3 velocity, Vector3 /*point*/, float /*explosionForce*/, float /*spin*/) {
  // The whole body takes the knock; the radial push and the spin come with the knock-back states.
  AddVelocityToAllBodies(velocity * 0.5f);
}

void CharacterMovement::Hurt(Damage& damage, bool /*mustStun*/) {
  Knock(damage.damageVelocity, damage.damagePoint, damage.explosionForce, 0.0f);
}

void CharacterMovement::Die(Damage& damage) {
  _deathTime = Time::time();
  if (_maintainHeight) _maintainHeight->SetEnabled(false);
  if (_holdUpright) _holdUpright->SetEnabled(false);
  if (CharacterPhysics* physics = _physics.get()) {
    // The body goes limp and falls; the joints keep a little strength so the limbs stay together.
    physics->SetLegJointForces(0.05f);
    physics->SetArmsJointForces(0.05f);
    physics->SetSpineJointForces(0.05f);
    physics->SetHeadJointForces(0.05f);
  }
  if (_rigidbody && _releaseZConstraintsOnDeath) _rigidbody->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  if (deathState) PlayMovementState(deathState.get(), true);
  Knock(damage.damageVelocity, damage.damagePoint, damage.explosionForce, 0.0f);
}

void CharacterMovement::BecomeConfusedUpward() {
  if (confusedStateUpwards) PlayMovementState(confusedStateUpwards.get(), true);
}

void CharacterMovement::CauseHeadache() {
  if (IsAlive() && headacheState) PlayMovementState(headacheState.get(), true);
}

void CharacterMovement::CausePainfulHeadache(Unit* /*source*/) {
  if (IsAlive() && fallOverHeadacheState) PlayMovementState(fallOverHeadacheState.get(), true);
}
