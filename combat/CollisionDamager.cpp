#include "combat/CollisionDamager.h"

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(CollisionDamager, Behaviour) {}

void CollisionDamager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_range", _range);
  v.Field("endCollider", endCollider);
  v.Field("_minVelocity", _minVelocity);
  v.Field("_localOffset", _localOffset);
}

void CollisionDamager::Awake() { Setup(); }

void CollisionDamager::Start() {}

void CollisionDamager::Setup() {
  if (_hasSetup) return;
  _hasSetup = true;
  _unit = Ref<Unit>(GetComponentInParent<Unit>());
  _movement = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>());
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
}

void CollisionDamager::Enable(float time) {
  Setup();
  _enableTime = time;
  SetEnabled(true);
  _isMovingFastAndTrue = false;
  _alreadyHitHealths.clear();
  _damageData = Ref<DamageData>(_movement ? _movement->GetDamageData() : nullptr);
  _comboIndex = _movement ? _movement->CurrentMovementStateComboIndex() : -1;
}

void CollisionDamager::Disable() {
  _enableTime = 0.0f;
  SetEnabled(false);
}

bool CollisionDamager::HasAlreadyHit(const Health* h) const {
  for (const Ref<Health>& x : _alreadyHitHealths)
    if (x.get() == h) return true;
  return false;
}

bool CollisionDamager::IsLastVelocityFastAndTrue() const { return false; }

void CollisionDamager::TryDamageEnemy(Vector3, Collider*, Health*) {}

void CollisionDamager::FixedUpdate() {
  _enableTime -= Time::fixedDeltaTime();
  if (_enableTime <= 0.0f) Disable();
}

void CollisionDamager::OnCollisionEnter(const Collision&) {}
