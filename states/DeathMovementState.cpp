#include "states/DeathMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(DeathMovementState, CharacterMovementState) {}

void DeathMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  // The kill (and every later hit on the corpse) freezes the torso's rotation, which would keep the
  // corpse standing on its limp legs; a dying body must be free to fall over.
  if ((torso->constraints() & RigidbodyConstraints::FreezeRotation) != RigidbodyConstraints::None)
    torso->SetConstraint(RigidbodyConstraints::FreezeRotation, false);
  const float dt = Time::fixedDeltaTime();
  if (time < 0.3f) torso->AddRelativeTorque(Vector3::up * (150.0f * dt), ForceMode::Impulse);
  Vector3 v = torso->velocity();
  v.z *= 1.0f - 5.0f * dt;
  torso->SetVelocity(v);
}
