/*
 * Holds a body's settings and keeps its Bullet body in step with them through a PhysicsWorld
 * record. Setters store the value first, then either change the Bullet body at once or mark the
 * record dirty, to be brought up to date by a later Flush; getters of mass data flush before
 * reading. Velocities are read from the Bullet body once it is built and from the stored settings
 * until then. The record is made on the first enable, reused on later ones and given up in the
 * destructor. Forces need a body that is in the world and not kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Rigidbody, Component) {}

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (_record)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Destroy(_record);
}

void Rigidbody::Awake() {}
void Rigidbody::OnEnable() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!_record) _record = w.Create(this, this, &_s);
  w.Add(_record);
}
void Rigidbody::OnDisable() {
  // Only takes the body out of the world. The record stays, so the next OnEnable adds the same one
  // again.
  if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _record) w->Remove(_record);
}
void Rigidbody::OnDestroy() { OnDisable(); }

void Rigidbody::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneRuntime::EnabledChanged(this);
}

// Null until a Bullet body exists. Unlike Live, it neither flushes nor asks whether the body is in
// the world.
btRigidBody* Rigidbody::Built() const { return _record ? _record->rb.get() : nullptr; }

btRigidBody* Rigidbody::Live() {
  if (!_record || !_record->registered) return nullptr;
  // Flush can change whether the body is in the world, so inWorld and the body pointer are read
  // only after it.
  PhysicsWorld::Get().Flush();
  return _record->inWorld ? _record->rb.get() : nullptr;
}

// Zeroes the components along frozen world axes: with FreezePositionY, (1,2,3) becomes (1,0,3).
Vector3 Rigidbody::MaskLinear(Vector3 v) const {
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezePositionX)) v.x = 0;
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezePositionY)) v.y = 0;
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezePositionZ)) v.z = 0;
  return v;
}

Vector3 Rigidbody::MaskAngular(Vector3 w) const {
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezeRotationX)) w.x = 0;
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezeRotationY)) w.y = 0;
  if (HasFlag(_s.constraints, RigidbodyConstraints::FreezeRotationZ)) w.z = 0;
  return w;
}

void Rigidbody::SetMass(float mass) {
  if (!(mass > 0) || !std::isfinite(mass)) {
    Debug::LogWarning("physics: rigidbody mass must be positive and finite", this);
    // Zero or a negative mass becomes 1e-7, while NaN or infinity keeps the old mass. The clamp
    // below also lifts tiny positive values to 1e-7.
    mass = std::isfinite(mass) ? 1e-7f : _s.mass;
  }
  _s.mass = std::max(mass, 1e-7f);
  if (_record && _record->registered) {
    // A custom inertia doesn't follow the mass, so refreshing the mass properties is enough.
    // Otherwise the inertia depends on the new mass and the record is marked for updating.
    if (_s.customInertia) PhysicsWorld::Get().ApplyMassProperties(*_record);
    else PhysicsWorld::Get().MarkDirty(_record);
  }
}

// The argument order matters: std::max(0.0f, NaN) gives 0, so NaN is stored as 0 just as negatives
// are.
void Rigidbody::SetDrag(float drag) { _s.drag = std::max(0.0f, drag); }
void Rigidbody::SetAngularDrag(float drag) { _s.angularDrag = std::max(0.0f, drag); }

void Rigidbody::SetUseGravity(bool on) {
  if (_s.useGravity == on) return;
  _s.useGravity = on;
  if (_record) PhysicsWorld::Get().ApplyMassProperties(*_record);
}

void Rigidbody::SetIsKinematic(bool on) {
  if (_s.isKinematic == on) return;
  _s.isKinematic = on;
  // Re-entering the world refreshes its pairs (kinematic bodies meet static ones only via triggers).
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
  // Drops bits that aren't freeze flags: 3 is stored as 2.
  _s.constraints = c & RigidbodyConstraints::FreezeAll;
  if (btRigidBody* b = Built()) {
    PhysicsWorld::ApplyFactors(*_record);
    // Bullet's factors scale what is applied from now on, not the speed the body already has, so
    // motion along newly frozen axes is removed by hand.
    b->setLinearVelocity(ToBt(MaskLinear(FromBt(b->getLinearVelocity()))));
    b->setAngularVelocity(ToBt(MaskAngular(FromBt(b->getAngularVelocity()))));
    b->activate(true);
  }
}

void Rigidbody::SetConstraint(RigidbodyConstraints flags, bool on) {
  // Clearing one flag keeps the others: 14 without 4 leaves 10, which is X and Z.
  SetConstraints(on ? (_s.constraints | flags) : (_s.constraints & ~flags));
}

void Rigidbody::SetMaxAngularVelocity(float v) { _s.maxAngularVelocity = std::max(0.0f, v); }

int Rigidbody::solverIterations() const {
  // A stored count of 0 or less means the world's default. SetSolverIterations stores at least 1,
  // so it can't bring that default back.
  return _s.solverIterations > 0 ? _s.solverIterations : Physics::defaultSolverIterations();
}
void Rigidbody::SetSolverIterations(int n) { _s.solverIterations = std::max(1, n); }

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = Built();
  return b ? FromBt(b->getLinearVelocity()) : _s.velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
  // Masked before either branch, so a frozen axis gets no speed whether the value goes to Bullet
  // or is stored.
  v = MaskLinear(v);
  if (btRigidBody* b = Built()) {
    b->setLinearVelocity(ToBt(v));
    // Bullet doesn't move a sleeping body, so it must be woken for the new velocity to show.
    b->activate(true);
  } else {
    _s.velocity = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = Built();
  return b ? FromBt(b->getAngularVelocity()) : _s.angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  w = MaskAngular(w);
  if (btRigidBody* b = Built()) {
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
  } else {
    _s.angularVelocity = w;
  }
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
  // Linear velocity plus spin times lever arm. With velocity (2,0,0), spin (0,1,0) and a point
  // (1,0,0) from the centre of mass, the result is (2,0,-1).
  return velocity() + Vector3::Cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

Vector3 Rigidbody::centerOfMass() const {
  if (_record && _record->registered) PhysicsWorld::Get().Flush();
  return Built() ? _record->mass.centerOfMass : _s.centerOfMass;
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
  _s.customCenter = true;
  _s.centerOfMass = local;
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

void Rigidbody::ResetCenterOfMass() {
  _s.customCenter = false;
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  if (_record && _record->registered) PhysicsWorld::Get().Flush();
  // Bullet keeps a body's origin at its centre of mass, so it is read directly. Out of the world,
  // the local centre goes through the transform instead.
  if (_record && _record->rb && _record->inWorld) return FromBt(_record->rb->getCenterOfMassPosition());
  return transform()->TransformPoint(centerOfMass());
}

Vector3 Rigidbody::inertiaTensor() const {
  if (_record && _record->registered) PhysicsWorld::Get().Flush();
  return Built() ? _record->mass.inertia : _s.inertia;
}

void Rigidbody::SetInertiaTensor(Vector3 moments) {
  _s.customInertia = true;
  // The floor keeps each moment above zero, since Bullet works with the inverse.
  _s.inertia = Vector3::Max(moments, Vector3(1e-7f, 1e-7f, 1e-7f));
  if (_record) PhysicsWorld::Get().ApplyMassProperties(*_record);
}

Quaternion Rigidbody::inertiaTensorRotation() const {
  if (_record && _record->registered) PhysicsWorld::Get().Flush();
  return Built() ? _record->mass.inertiaRotation : _s.inertiaRotation;
}

void Rigidbody::SetInertiaTensorRotation(Quaternion q) {
  _s.customInertiaRotation = true;
  _s.inertiaRotation = q.normalized();
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

void Rigidbody::ResetInertiaTensor() {
  _s.customInertia = false;
  _s.customInertiaRotation = false;
  _s.inertiaRotation = Quaternion::identity;
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
  if (_s.ccd == mode) return;
  _s.ccd = mode;
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

Vector3 Rigidbody::position() const {
  if (!_record || !_record->rb || !_record->inWorld) return transform()->position();
  // Bullet's pose is that of the body frame, so the record's offset is undone to get the
  // transform's pose. Unrotated, with offset (0,1,0), a Bullet origin of (0,5,0) gives (0,4,0).
  return FromBt((_record->rb->getWorldTransform() * PhysicsWorld::BodyFrameOffset(*_record).inverse()).getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!_record || !_record->rb || !_record->inWorld) return transform()->rotation();
  return FromBt((_record->rb->getWorldTransform() * PhysicsWorld::BodyFrameOffset(*_record).inverse()).getRotation());
}

// ---------------------------------------------------------------------------------------------
// Forces. Kinematic bodies take none.

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _s.isKinematic) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Bullet divides by mass, so multiplying first cancels it: acceleration 3 on mass 2 is force
    // 6, which yields 3 again. VelocityChange does the same with an impulse.
    case ForceMode::Acceleration: b->applyCentralForce(f * _s.mass); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * _s.mass); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _s.isKinematic) return;
  // Bullet takes the point as an offset from the centre of mass in world axes, not as a world
  // position.
  const btVector3 rel = ToBt(position) - b->getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f * _s.mass, rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    case ForceMode::VelocityChange: b->applyImpulse(f * _s.mass, rel); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _s.isKinematic) return;
  const btVector3 t = ToBt(torque);
  // Acceleration and velocity change ignore the inertia: torque = I_world * alpha.
  auto worldInertia = [&](const btVector3& alpha) {
    const btMatrix3x3& r = b->getWorldTransform().getBasis();
    // The moments apply along the body's own axes, so alpha is turned into them, multiplied per
    // component and turned back. Unrotated, inertia (1,2,3) and alpha (0,4,0) give torque (0,8,0).
    const btVector3 local = r.transpose() * alpha;
    return r * (local * ToBt(_record->mass.inertia));
  };
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(worldInertia(t)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    // Setting the velocity bypasses Bullet's angular factor, so it is multiplied in here to keep
    // frozen axes still.
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
  btRigidBody* b = Live();
  if (!b || _s.isKinematic) return;
  // The body's point nearest the blast; its centre of mass when it has no colliders.
  const Vector3 com = worldCenterOfMass();
  Vector3 nearest = com;
  float best = std::numeric_limits<float>::infinity();
  for (const ColliderRecord* c : _record->colliders) {
    Vector3 p = c->owner->ClosestPoint(position);
    float d = (p - position).sqrMagnitude();
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  const float distance = (nearest - position).magnitude();
  // Beyond the radius nothing happens. A radius of 0 or less means no limit and full force at any
  // distance.
  if (radius > 0 && distance > radius) return;
  // Fades linearly: at distance 4 of radius 10, 0.6 of the force remains.
  const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
  // Lowers the blast's centre for the direction only, which tilts the push upwards; distance and
  // falloff keep the real position.
  const Vector3 centre = position - Vector3::up * upwardsModifier;
  Vector3 dir = nearest - centre;
  // A blast at the nearest point gives no direction to normalize, so the push goes toward the
  // centre of mass, or straight up if that coincides too.
  if (dir.sqrMagnitude() < 1e-12f) dir = com - centre;
  if (dir.sqrMagnitude() < 1e-12f) dir = Vector3::up;
  AddForceAtPosition(dir.normalized() * (force * falloff), nearest, mode);
}

void Rigidbody::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("enabled", _enabled);
  v.Field("mass", _s.mass, NumberRange::Above(0));
  v.Field("drag", _s.drag, NumberRange::AtLeast(0));
  v.Field("angularDrag", _s.angularDrag, NumberRange::AtLeast(0));
  v.Field("useGravity", _s.useGravity);
  v.Field("isKinematic", _s.isKinematic);
  int constraints = static_cast<int>(_s.constraints);
  v.Field("constraints", constraints);
  // The flags travel as an int, so they are masked again afterwards in case the visitor put other
  // bits in.
  _s.constraints = static_cast<RigidbodyConstraints>(constraints) & RigidbodyConstraints::FreezeAll;
  v.Field("maxAngularVelocity", _s.maxAngularVelocity, NumberRange::AtLeast(0).OrInfinity());
  v.Field("collisionDetectionMode", _s.ccd);
  v.Field("interpolation", _interpolation);
}
