/*
 * Start unfreezes the body's depth and takes its present z as the starting point, replacing any
 * zCurrent loaded from the fields. Update then steps zCurrent towards zTarget and writes it to the
 * transform until it arrives.
 */
#include "character/LerpToZPosition.h"

#include <cmath>

#include "core/extensions/MiscExtensionsPhysics.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(LerpToZPosition, Behaviour) {}

void LerpToZPosition::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("zTarget", zTarget);
  v.Field("_destroyOnComplete", _destroyOnComplete);
  v.Field("zCurrent", zCurrent);
  v.Field("_rigidbody", _rigidbody);
}

void LerpToZPosition::Awake() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody>();
}

void LerpToZPosition::Start() {
  if (Rigidbody* body = _rigidbody.get()) {
    MiscExtensions::SetConstraint(body, RigidbodyConstraints::FreezePositionZ, false);
    zCurrent = body->transform()->position().z;
  }
}

void LerpToZPosition::Update() {
  Rigidbody* body = _rigidbody.get();
  // A requested destroy may not have taken effect yet, so a further Update must not move the body
  // again.
  if (!body || IsDestroyRequested()) return;
  zCurrent = Mathf::MoveTowards(zCurrent, zTarget, 2.0f * Time::deltaTime());
  Transform* t = body->transform();
  Vector3 p = t->position();
  const bool arrived = std::fabs(zCurrent - zTarget) < 0.1f;
  // Within 0.1 the rest is jumped, so the depth is locked exactly on the target.
  if (arrived) zCurrent = zTarget;
  p.z = zCurrent;
  t->SetPosition(p);
  if (!arrived) return;
  MiscExtensions::SetConstraint(body, RigidbodyConstraints::FreezePositionZ, true);
  Destroy(this);
}
