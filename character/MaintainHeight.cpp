/*
 * Each physics step probes for the ground just ahead of the body and applies a vertical spring
 * impulse towards that ground plus the wanted height. Awake keeps the starting height, which
 * SetHeightOffset measures from, and picks the layers that count as ground.
 */
#include "character/MaintainHeight.h"

#include "character/BodyAxes.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(MaintainHeight, Behaviour) {}

void MaintainHeight::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("height", height);
  v.Field("force1", force1, NumberRange::AtLeast(0));
}

void MaintainHeight::Awake() {
  originalMaintainHeight = height;
  const Unit* unit = GetComponent<Unit>();
  _layerMask = unit && unit->IsHero() ? kGroundAndEnemyMask : kGroundMask;
}

void MaintainHeight::Start() { _rigidbody = GetComponent<Rigidbody>(); }

void MaintainHeight::FixedUpdate() {
  Rigidbody* rb = _rigidbody.get();
  if (!rb) return;
  const float dt = Time::fixedDeltaTime();
  const Vector3 at = rb->position();
  // A little ahead of the body, flattened but not renormalised.
  Vector3 ahead = BodyAxes::Forward(transform()) * 0.4f;
  ahead.y = 0;
  RaycastHit hit;
  // When the probe hits nothing, groundHeight keeps its last value and the spring goes on using
  // it.
  if (Physics::SphereCast(at + ahead, kProbeRadius, Vector3::down, hit, kProbeLength, _layerMask))
    groundHeight = hit.point.y;
  const float wanted = groundHeight + height;
  // Well above the standing height: in the air, no spring.
  if (wanted < at.y - 0.2f) return;
  // With ground at 0, height 1, force 800 and a 0.02 s step, a body at 0.9 gets 0.02 * 0.1 * 800 =
  // 1.6 upwards; at 1.1 it gets the same downwards.
  rb->AddForce(Vector3::up * (dt * (wanted - at.y) * force1), ForceMode::Impulse);
}
