/*
 * Holds a pane still on its joint for a moment, then lets a hard enough knock or any damage turn
 * it into loose pieces. Awake hides the pieces and makes the joint unbreakable; Update restores
 * its strength when the delay runs out. A collision only records where and how fast the pane was
 * struck, and Shatter uses that record when the joint breaks. TakeDamage writes the same record
 * and calls Shatter itself.
 */
#include "building/GlassShatter.h"

#include <limits>
#include <vector>

#include "character/LayerMasks.h"
#include "combat/Damage.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(GlassShatter, Behaviour) { t.AddInterface("IDamageableProp"); }

namespace {
// Nothing breaks a pane while the scene settles in.
constexpr float kSceneSettleTime = 0.6f;
}  // namespace

void GlassShatter::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("piecesObject", piecesObject);
  v.Field("hinge", hinge);
  v.Field("_shardsAffectDistM", _shardsAffectDistM);
  v.Field("_shardsSpinM", _shardsSpinM);
  v.Field("_randomForceM", _randomForceM);
  v.Field("_jointDelay", _jointDelay);
  v.Field("_shatterSound", _shatterSound);
}

void GlassShatter::Awake() {
  if (ConfigurableJoint* joint = hinge.get()) {
    _jointStrength = joint->breakForce;
    joint->breakForce = std::numeric_limits<float>::infinity();
  }
  if (Transform* pieces = piecesObject ? piecesObject->transform() : nullptr)
    for (int i = 0; i < pieces->childCount(); i++) pieces->GetChild(i)->gameObject()->SetActive(false);
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
}

void GlassShatter::Update() {
  if (_jointDelay <= 0.0f) return;
  if (Rigidbody* body = _rigidbody.get()) body->SetVelocity(Vector3::zero);
  // The step is capped so that one long frame cannot eat the delay: the default 0.3 lasts at least
  // 10 updates.
  _jointDelay -= Mathf::Min(Time::deltaTime(), 0.033f);
  if (_jointDelay <= 0.0f)
    if (ConfigurableJoint* joint = hinge.get()) joint->breakForce = _jointStrength;
}

void GlassShatter::OnCollisionEnter(const Collision& collision) {
  if (!collision.rigidbody() || collision.contactCount() == 0) return;
  if (Time::timeSinceLevelLoad() <= kSceneSettleTime || _jointDelay > 0.0f) return;
  _collisionPoint = collision.GetContact(0).point;
  _collisionVelocity = collision.relativeVelocity();
  _collisionSpeed = _collisionVelocity.magnitude();
  _hasCollided = true;
  Rigidbody* body = _rigidbody.get();
  if (body && collision.gameObject()->layer() == LayerMasks::kGroundLayer)
    body->SetVelocity(body->velocity() + _collisionVelocity * 0.3f);
}

void GlassShatter::OnJointBreak(float) { Shatter(); }

// Unlike a collision, damage is not held back by the settle time or the joint delay.
void GlassShatter::TakeDamage(Damage& damage) {
  _collisionPoint = damage.damagePoint;
  _collisionVelocity = damage.damageVelocity;
  _collisionSpeed = _collisionVelocity.magnitude();
  _hasCollided = true;
  if (damage.damageType == DamageType::Bullet) {
    // Overwrites the configured factors; beside the default of 1 these give a small, local burst.
    _shardsAffectDistM = 0.45f;
    _shardsSpinM = 0.17f;
    _randomForceM = 0.2f;
  } else if (Rigidbody* body = _rigidbody.get()) {
    // Shatter reads the pane's velocity to push the pieces, so this must be set before the call.
    Vector3 push = damage.damageVelocity * 0.1f;
    push.y = 0.0f;
    body->SetVelocity(push);
  }
  Shatter();
}

void GlassShatter::Shatter() {
  if (_hasShattered) return;
  _hasShattered = true;
  EffectSoundBankExtenstions::Play(_shatterSound.get(), transform()->position());
  Rigidbody* pane = _rigidbody.get();
  Vector3 d = pane ? pane->velocity() : Vector3::zero;
  if (d.magnitude() > 1.0f) d = d.normalized();
  // A speed of zero becomes 1, since the spin is scaled by it and the impact push divides by it.
  if (_collisionSpeed <= 0.0f) _collisionSpeed = 1.0f;
  const float speed = _collisionSpeed;
  std::vector<Rigidbody*> shards;
  if (Transform* holder = piecesObject ? piecesObject->transform() : nullptr) {
    // Collected first, because SetParent takes children out of the holder and would shift the
    // indices during the loop.
    std::vector<Transform*> pieces;
    for (int i = 0; i < holder->childCount(); i++) pieces.push_back(holder->GetChild(i));
    for (Transform* piece : pieces) {
      piece->SetParent(transform()->parent(), true);
      piece->gameObject()->SetActive(true);
      Rigidbody* body = piece->GetComponent<Rigidbody>();
      if (!body) continue;
      body->SetIsKinematic(false);
      body->SetUseGravity(true);
      body->AddForce(d * (_randomForceM * static_cast<float>(Random::Range(16, 21))));
      body->SetAngularVelocity(Random::onUnitSphere() * (speed * 8.0f * _shardsSpinM));
      shards.push_back(body);
    }
  }
  if (_hasCollided) {
    for (Rigidbody* body : shards) {
      const Vector3 r = body->transform()->position() - _collisionPoint;
      // Strength falls with distance: at speed 10 and factor 1 the reach is 1.5, so a shard 0.9
      // away gets 0.6. The bullet factor 0.45 cuts the reach to 0.675 and leaves that shard alone.
      const float k = Mathf::Clamp01(_shardsAffectDistM * (speed / 10.0f + 0.5f) - r.magnitude());
      if (k <= 0.0f || r.magnitude() <= 0.0f) continue;
      body->AddForce((r / r.magnitude() + _collisionVelocity / speed) * (speed * k), ForceMode::VelocityChange);
    }
  }
  // The object itself stays, so HasShattered can still be asked.
  if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) Object::Destroy(mesh);
  if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}
