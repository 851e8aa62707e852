#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRuntime.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Rigidbody, Component) {}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (_registered)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::Awake() {}
void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }
void Rigidbody::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}
void Rigidbody::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneRuntime::EnabledChanged(this);
}

btRigidBody* Rigidbody::Live() {
  if (!_registered) return nullptr;
  PhysicsWorld::Get().Flush();
  return _inWorld ? _rb.get() : nullptr;
}

void Rigidbody::ApplyMassProperties() {
  btRigidBody* b = _rb.get();
  if (!b) return;
  int flags = b->getCollisionFlags();
  if (_isKinematic) {
    b->setMassProps(0, btVector3(0, 0, 0));
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    b->setMassProps(_mass, ToBt(_inertia));
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  }
  b->setCollisionFlags(flags);
  if (_useGravity && !_isKinematic) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(ToBt(PhysicsWorld::Get().gravity()));
  } else {
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
  b->updateInertiaTensor();
  b->activate(true);
}

void Rigidbody::ApplyFactors() {
  if (!_rb) return;
  auto f = [&](RigidbodyConstraints flag) { return HasFlag(_constraints, flag) ? 0.0f : 1.0f; };
  _rb->setLinearFactor(btVector3(f(RigidbodyConstraints::FreezePositionX), f(RigidbodyConstraints::FreezePositionY),
                                 f(RigidbodyConstraints::FreezePositionZ)));
  _rb->setAngularFactor(btVector3(f(RigidbodyConstraints::FreezeRotationX), f(RigidbodyConstraints::FreezeRotationY),
                                  f(RigidbodyConstraints::FreezeRotationZ)));
}

Vector3 Rigidbody::MaskLinear(Vector3 v) const {
  if (HasFlag(_constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasFlag(_constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (HasFlag(_constraints, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  return v;
}

Vector3 Rigidbody::MaskAngular(Vector3 w) const {
  if (HasFlag(_constraints, RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (HasFlag(_constraints, RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (HasFlag(_constraints, RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

void Rigidbody::SetMass(float mass) {
  if (!(mass > 0) || !std::isfinite(mass)) {
    Debug::LogWarning("physics: rigidbody mass must be positive and finite", this);
    mass = std::isfinite(mass) ? 1e-7f : _mass;
  }
  _mass = std::max(mass, 1e-7f);
  if (_registered) {
    if (_customInertia) ApplyMassProperties();
    else PhysicsWorld::Get().MarkDirty(this);
  }
}

void Rigidbody::SetDrag(float drag) { _drag = std::max(0.0f, drag); }
void Rigidbody::SetAngularDrag(float drag) { _angularDrag = std::max(0.0f, drag); }

void Rigidbody::SetUseGravity(bool on) {
  if (_useGravity == on) return;
  _useGravity = on;
  ApplyMassProperties();
}

void Rigidbody::SetIsKinematic(bool on) {
  if (_isKinematic == on) return;
  _isKinematic = on;
  // Re-entering the world refreshes its pairs (kinematic bodies meet static ones only via triggers).
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  _constraints = c & RigidbodyConstraints::FreezeAll;
  ApplyFactors();
  if (_rb) {
    _rb->setLinearVelocity(ToBt(MaskLinear(FromBt(_rb->getLinearVelocity()))));
    _rb->setAngularVelocity(ToBt(MaskAngular(FromBt(_rb->getAngularVelocity()))));
    _rb->activate(true);
  }
}

void Rigidbody::SetConstraint(RigidbodyConstraints flags, bool on) {
  SetConstraints(on ? (_constraints | flags) : (_constraints & ~flags));
}

void Rigidbody::SetMaxAngularVelocity(float v) { _maxAngularVelocity = std::max(0.0f, v); }

Vector3 Rigidbody::velocity() const { return _rb ? FromBt(_rb->getLinearVelocity()) : _pendingVelocity; }

void Rigidbody::SetVelocity(Vector3 v) {
  v = MaskLinear(v);
  if (_rb) {
    _rb->setLinearVelocity(ToBt(v));
    _rb->activate(true);
  } else {
    _pendingVelocity = v;
  }
}

Vector3 Rigidbody::angularVelocity() const { return _rb ? FromBt(_rb->getAngularVelocity()) : _pendingAngular; }

void Rigidbody::SetAngularVelocity(Vector3 w) {
  w = MaskAngular(w);
  if (_rb) {
    _rb->setAngularVelocity(ToBt(w));
    _rb->activate(true);
  } else {
    _pendingAngular = w;
  }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() const {
  if (_registered) PhysicsWorld::Get().Flush();
  return _centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  _customCenter = true;
  _centerOfMass = local;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void Rigidbody::ResetCenterOfMass() {
  _customCenter = false;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (_registered) PhysicsWorld::Get().Flush();
  if (_rb && _inWorld) return FromBt(_rb->getCenterOfMassPosition());
  return transform()->TransformPoint(_centerOfMass);
}

Vector3 Rigidbody::inertiaTensor() const {
  if (_registered) PhysicsWorld::Get().Flush();
  return _inertia;
}

void Rigidbody::SetInertiaTensor(Vector3 moments) {
  _customInertia = true;
  _inertia = Vector3::Max(moments, Vector3(1e-7f, 1e-7f, 1e-7f));
  ApplyMassProperties();
}

Quaternion Rigidbody::inertiaTensorRotation() const {
  if (_registered) PhysicsWorld::Get().Flush();
  return _inertiaRotation;
}

void Rigidbody::SetInertiaTensorRotation(Quaternion q) {
  _customInertiaRotation = true;
  _inertiaRotation = q.normalized();
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void Rigidbody::ResetInertiaTensor() {
  _customInertia = false;
  _customInertiaRotation = false;
  _inertiaRotation = Quaternion::identity;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (_ccd == mode) return;
  _ccd = mode;
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

Vector3 Rigidbody::position() const {
  if (!_rb || !_inWorld) return transform()->position();
  return FromBt((_rb->getWorldTransform() * PhysicsWorld::BodyFrameOffset(this).inverse()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!_rb || !_inWorld) return transform()->rotation();
  return FromBt((_rb->getWorldTransform() * PhysicsWorld::BodyFrameOffset(this).inverse()).getRotation());
}

// ---------------------------------------------------------------------------------------------
// Forces. Kinematic bodies take none.

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _isKinematic) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * _mass); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * _mass); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _isKinematic) return;
  const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * _mass, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * _mass, rel); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _isKinematic) return;
  const btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the inertia: torque = I_world * alpha.
  auto worldInertia = [&](const btVector3& alpha) {
    const btMatrix3x3& r = b->getWorldTransform().getBasis();
    const btVector3 local = r.transpose() * alpha;
    return r * (local * ToBt(_inertia));
  };
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(worldInertia(t)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _isKinematic) return;
  // The body's point nearest the blast; its centre of mass when it has no colliders.
  const Vector3 com = worldCenterOfMass();
  Vector3 nearest = com;
  float best = std::numeric_limits<float>::infinity();
  for (Collider* c : _colliders) {
    Vector3 p = c->ClosestPoint(position);
    float d = (p - position).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  const float distance = (nearest - position).magnitude();
  if (radius > 0 && distance > radius) return;
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  const Vector3 centre = position - Vector3::up * upwardsModifier;
  Vector3 dir = nearest - centre;
  if (dir.sqrMagnitude() < 1e-12f) dir = com - centre;
  if (dir.sqrMagnitude() < 1e-12f) dir = Vector3::up;
  AddForceAtPosition(dir.normalized() * (force * falloff), nearest, mode);
}

void Rigidbody::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("enabled", _enabled);
  v.Field("mass", _mass);
  v.Field("drag", _drag);
  v.Field("angularDrag", _angularDrag);
  v.Field("useGravity", _useGravity);
  v.Field("isKinematic", _isKinematic);
  int constraints = static_cast<int>(_constraints);
  v.Field("constraints", constraints);
  _constraints = static_cast<RigidbodyConstraints>(constraints) & RigidbodyConstraints::FreezeAll;
  v.Field("maxAngularVelocity", _maxAngularVelocity);
  v.Field("collisionDetectionMode", _ccd);
  v.Field("interpolation", _interpolation);
}
