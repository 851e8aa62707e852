/*
 * Carries a character through a rise, a hover, a line-up with the plane z = 0 and a dive. Gravity
 * is off from EnterState until Dive or ExitState restores it, so RunState shapes the vertical
 * speed itself. _hasRisen flips once, above startAdjustingHeight, and separates the rise, with z
 * frozen, from the stage that turns the spine toward the hero and slides the torso to the plane.
 * Dive runs when the torso is both near the plane and slow in z.
 */
#include "states/HumanProjectileMovementState.h"

#include <cmath>

#include "character/AddForceForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(HumanProjectileMovementState, CharacterMovementState) {}

void HumanProjectileMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("humanProjectileSpeed", humanProjectileSpeed);
  v.Field("startAdjustingHeight", startAdjustingHeight);
  v.Field("facingForce", facingForce);
  v.Field("riseSpeed", riseSpeed);
  v.Field("diveState", diveState);
}

void HumanProjectileMovementState::NotCopied(FieldCopy::Names& names) const {
  CharacterMovementState::NotCopied(names);
  // Added to the base's list, so a copy keeps the value from the field's own initializer.
  names.push_back("riseSpeed");
}

void HumanProjectileMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                              CharacterPhysics& physics) {
  Debug::LogDebug("EnterState human projectile");
  CharacterMovementState::EnterState(character, input, physics);
  character.ApplyGravityToAllBodies(false);
  if (Rigidbody* torso = character.Torso()) {
    Vector3 v = torso->velocity();
    // Only the vertical part is replaced; the sideways speed is kept here and braked in RunState.
    v.y = riseSpeed;
    torso->SetVelocity(v);
    torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  }
}

void HumanProjectileMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                            float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  if (time > 13.0f) {
    Debug::LogDebug("force Exit projectile state");
    character.ApplyGravityToAllBodies(true);
    character.ExitState();
  }
  const float dt = Time::fixedDeltaTime();
  Vector3 v = torso->velocity();
  // For the first 0.3 seconds the rise speed is a floor, so a knock downward cannot stall the
  // start.
  if (time < 0.3f && v.y < riseSpeed) v.y = riseSpeed;
  const float h = character.GetHeightOffGround(0.0f);
  if (h > startAdjustingHeight) {
    if (!_hasRisen) {
      physics.SetLegJointForces(0.4f);
      physics.SetSpineJointForces(1.0f);
      physics.SetArmsJointForces(0.5f);
      // Frees z for the slide to the plane, and rotation for the turn toward the hero.
      torso->SetConstraints(RigidbodyConstraints::None);
      _hasRisen = true;
    }
    // With a step of 0.02 seconds the factor is 0.18, so a rise of 5 becomes 4.1 after one step
    // and fades out from there.
    v.y = Mathf::Lerp(v.y, 0.0f, 9.0f * dt);
  } else if (!_hasRisen) {
    if (v.y < riseSpeed) v.y = Mathf::Lerp(v.y, riseSpeed, 9.0f * dt);
    v.x *= 1.0f - 22.0f * dt;
  }
  torso->SetVelocity(v);
  if (!_hasRisen) return;

  v.x *= 1.0f - 22.0f * dt;
  torso->SetVelocity(v);
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  // Without a hero the two points are the same and the offset is zero.
  Vector3 t = (hero ? hero->Position() : torso->worldCenterOfMass()) - torso->worldCenterOfMass();
  t.z = 0.0f;
  t = t.normalized();
  Rigidbody* spine1 = character.Spine1();
  Rigidbody* spine2 = character.Spine2();
  for (Rigidbody* b : {torso, spine1, spine2})
    if (b) b->SetAngularVelocity(b->angularVelocity() * (1.0f - 8.0f * dt));
  // With no hero to aim at (after a death) the aiming is skipped.
  if (spine2 && hero) {
    // These impulses are not scaled by dt, so the turning strength depends on the physics step
    // rate.
    const float f = facingForce;
    Transform* st = spine2->transform();
    spine2->AddForceAtPosition(t * f, st->TransformPoint(Vector3::up), ForceMode::Impulse);
    spine2->AddForceAtPosition(t * -f, st->TransformPoint(Vector3::down), ForceMode::Impulse);
    const float ax = std::fabs(t.x);
    // A second couple, at the spine's front and back, pitches the chest. With f = 0.3, a hero
    // straight to the side gives (0, -0.18, 0.09) at the front, and one straight below gives (0,
    // 0, 0.18).
    const Vector3 g(0.0f, -ax * f * 0.6f, (ax * 0.5f - t.y) * f * 0.6f);
    spine2->AddForceAtPosition(g, st->TransformPoint(Vector3::forward), ForceMode::Impulse);
    spine2->AddForceAtPosition(-g, st->TransformPoint(Vector3::back), ForceMode::Impulse);
  }
  const float z = torso->transform()->position().z;
  const float toPlane = Mathf::Sign(-z);
  v = torso->velocity();
  // Far from the plane the torso heads back at a steady 4 units per second, and the return keeps
  // it from diving yet.
  if (std::fabs(z) > 1.0f) {
    v.z = Mathf::Lerp(v.z, toPlane * 4.0f, 12.0f * dt);
    torso->SetVelocity(v);
    return;
  }
  // Near the plane the target speed shrinks with the distance: z = 0.5 gives -0.3 - 2 = -2.3. The
  // constant 0.3 keeps it moving over the last stretch.
  v.z = Mathf::Lerp(v.z, toPlane * 0.3f - 4.0f * z, 24.0f * dt);
  if (std::fabs(z) < 0.2f) v = v * (1.0f - 12.0f * dt);
  torso->SetVelocity(v);
  // The speed limit stops a torso that is merely passing through the plane from diving.
  if (std::fabs(z) < 0.1f && std::fabs(v.z) < 0.5f) Dive(character, t);
}

void HumanProjectileMovementState::Dive(CharacterMovement& character, Vector3 towardsHero) {
  Debug::LogDebug("Fling human");
  Rigidbody* torso = character.Torso();
  Vector3 p = torso->transform()->position();
  // The caller's limit keeps this jump below 0.1 units. It comes before the z freeze, which then
  // holds the torso exactly on the plane.
  p.z = 0.0f;
  torso->transform()->SetPosition(p);
  torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  character.ApplyGravityToAllBodies(true);
  // At the default speed this is 30 along the direction to the hero plus 9 upward; a zero
  // direction leaves just the upward part.
  if (Rigidbody* spine2 = character.Spine2())
    AddForceForTime::AddForce(spine2->gameObject(), towardsHero * humanProjectileSpeed * 2.0f + Vector3::up * 9.0f,
                              0.5f, true);
  character.PlayMovementState(diveState.get(), true);
}

void HumanProjectileMovementState::ExitState(CharacterMovement& character, CharacterInput& input,
                                             CharacterPhysics& physics, float time) {
  CharacterMovementState::ExitState(character, input, physics, time);
  character.ApplyGravityToAllBodies(true);
}
