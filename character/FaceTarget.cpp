/*
 * Picks one direction per physics step and passes it to BodyForces::Couple, scaled by force and
 * step length. Of the three sources facePlayers wins over faceDirection, which wins over target.
 * Start may replace target with the main camera, which therefore matters only while both of those
 * flags are off. Without a rigidbody nothing is turned.
 */
#include "character/FaceTarget.h"

#include <optional>

#include "character/BodyForces.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/MainCamera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(FaceTarget, Behaviour) {}

void FaceTarget::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("target", target);
  v.Field("force", force, NumberRange::AtLeast(0));
  v.Field("offset", offset);
  v.Field("faceMainCamera", faceMainCamera);
  v.Field("faceDirection", faceDirection);
  v.Field("direction", direction);
  v.Field("angularDrag", angularDrag);
  v.Field("facePlayers", facePlayers);
}

void FaceTarget::Start() {
  _rigidbody = GetComponent<Rigidbody>();
  if (Rigidbody* rb = _rigidbody.get()) rb->SetMaxAngularVelocity(BodyForces::kTurningMaxAngularVelocity);
  if (faceMainCamera)
    if (Component* camera = MainCamera::Find()) target = camera->transform();
}

void FaceTarget::FixedUpdate() {
  Rigidbody* rb = _rigidbody.get();
  if (!rb) return;
  const float dt = Time::fixedDeltaTime();
  const Vector3 here = transform()->position();
  Vector3 d;
  if (facePlayers) {
    // Toward the heroes' centre, not normalised: the farther they are, the harder it turns.
    const UnitManager* units = UnitManager::Instance();
    // With no hero left (after a death) the turn is skipped rather than made toward the origin.
    const std::optional<Vector3> centre = units ? units->FindHeroCenter() : std::nullopt;
    if (!centre) return;
    d = *centre - here;
  } else if (faceDirection) {
    // Used at its authored length, so a longer vector turns the body harder.
    d = direction;
  } else {
    Transform* t = target.get();
    if (!t) return;
    // Normalised, so unlike the heroes' case the distance to the target does not change the
    // strength of the turn.
    d = (t->position() - here).normalized();
  }
  // Damps the existing spin before the new couple is added. A drag of 5 with a 0.02 s step keeps
  // 90 % of it; angularDrag * dt has to stay below 1, or the factor turns negative and reverses
  // the spin.
  if (angularDrag > 0) rb->SetAngularVelocity(rb->angularVelocity() * (1 - angularDrag * dt));
  BodyForces::Couple(rb, transform(), d, dt * force, offset);
}
