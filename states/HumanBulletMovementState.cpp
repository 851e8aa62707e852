/*
 * Plays a shot in two phases around one stored heading. EnterState takes the heading from the
 * torso's velocity and pins the torso; RunState turns the body along it, launches once after
 * launchTime and hands over to a tumble after duration. Once launched, the heading follows the
 * head's velocity, so the pose bends with the flight path.
 */
#include "states/HumanBulletMovementState.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(HumanBulletMovementState, CharacterMovementState) {}

void HumanBulletMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("facingForce", facingForce);
  v.Field("duration", duration);
  v.Field("launchTime", launchTime);
  v.Field("launchSpeed", launchSpeed);
  v.Field("launchSound", launchSound);
  v.Field("direction", direction);
}

void HumanBulletMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                          CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  if (Rigidbody* torso = character.Torso()) {
    // Read before the freeze below, which holds the torso still and would leave no motion to take
    // a heading from.
    direction = torso->velocity().normalized();
    torso->SetConstraints(RigidbodyConstraints::FreezePosition);
  }
}

namespace {
void Damp(Rigidbody* body, float m) {
  if (body) body->SetAngularVelocity(body->angularVelocity() * m);
}
void Push(Rigidbody* body, Vector3 impulse, Vector3 localPoint) {
  if (body) body->AddForceAtPosition(impulse, body->transform()->TransformPoint(localPoint), ForceMode::Impulse);
}
}  // namespace

void HumanBulletMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  if (!_hasLaunched && time > launchTime) {
    // The full freeze has to give way to the z-only one before the launch speed is added, or the
    // torso would stay pinned.
    torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
    character.AddVelocityToAllBodies(direction * launchSpeed);
    _hasLaunched = true;
    character.HeadBecomeFragile();
    EffectSoundBankExtenstions::Play(launchSound.get(), character.Position());
  }
  // Counted from entry, not from launch: with the defaults the flight lasts 0.5 - 0.3 = 0.2
  // seconds.
  if (time > duration) {
    character.TumbleOutOfAir();
    return;
  }
  Rigidbody* head = character.Head();
  if (_hasLaunched && head) {
    Vector3 v = head->velocity();
    v.z = 0.0f;
    direction = v.normalized();
  }
  // Head first along the path: the feet trail, the head leads.
  const float dt = Time::fixedDeltaTime();
  // The pushes below cancel out when all the bodies exist: -1 for the torso, -1 for each leg, +0.6
  // and -0.6 on the spine, +3 for the head. They turn the body without changing its overall
  // momentum.
  const Vector3 fd = direction * facingForce * dt;
  const float damp = 1.0f - 9.0f * dt;
  Damp(torso, damp);
  Push(torso, -fd, Vector3::down);
  Push(character.LeftLeg(), -fd, Vector3::up);
  Push(character.RightLeg(), -fd, Vector3::up);
  Rigidbody* spine2 = character.Spine2();
  Damp(spine2, damp);
  Push(spine2, fd * 0.6f, Vector3::up);
  Push(spine2, fd * -0.6f, Vector3::down);
  Damp(head, damp);
  Push(head, fd * 3.0f, Vector3::up);
}

void HumanBulletMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                         float time) {
  // Needed when the state ends before launch, while the torso is still frozen on all axes.
  if (Rigidbody* torso = character.Torso()) torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  CharacterMovementState::ExitState(character, input, physics, time);
}
