#pragma once
#include "combat/IDamageableProp.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class ConfigurableJoint;
class EffectSoundBank;
class GameObject;
class Rigidbody;

// A window pane on a breakable joint: when the joint gives or the pane is damaged it bursts into
// shards that fly away from the point of impact.
class GlassShatter : public Behaviour, public IDamageableProp {
  CO_OBJECT(GlassShatter, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  void TakeDamage(Damage& damage) override;
  bool HasShattered() const { return _hasShattered; }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnJointBreak(float breakForce) override;

 private:
  friend class PropsTestAccess;
  void Shatter();

  Ref<GameObject> piecesObject;
  Ref<ConfigurableJoint> hinge;
  Vector3 _collisionPoint;
  Vector3 _collisionVelocity;
  float _collisionSpeed = 0.0f;
  bool _hasCollided = false;
  float _shardsAffectDistM = 1.0f;
  float _shardsSpinM = 1.0f;
  float _randomForceM = 1.0f;
  float _jointDelay = 0.3f;
  float _jointStrength = 10.0f;
  Ref<Rigidbody> _rigidbody;
  Ref<EffectSoundBank> _shatterSound;
  bool _hasShattered = false;
};
