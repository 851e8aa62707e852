#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRuntime.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Collider, Component) {}

Collider::Collider() = default;

Collider::~Collider() {
  if (_registered)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Collider::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneRuntime::EnabledChanged(this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  if (_registered) {
    // Out and back in: the collider changes owner (own object vs the body's compound).
    PhysicsWorld& w = PhysicsWorld::Get();
    w.Remove(this);
    w.Add(this);
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  if (_registered && _body) return _body;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
  return nullptr;
}

void Collider::SetSharedMaterial(PhysicMaterial* material) {
  _sharedMaterial = material;
  _ownMaterial.reset();
}

PhysicMaterial* Collider::material() {
  if (!_ownMaterial) {
    _ownMaterial = std::make_unique<PhysicMaterial>();
    const PhysicMaterial& from = EffectiveMaterial();
    _ownMaterial->SetName((_sharedMaterial ? from.name() : std::string("Default")) + " (Instance)");
    _ownMaterial->dynamicFriction = from.dynamicFriction;
    _ownMaterial->staticFriction = from.staticFriction;
    _ownMaterial->bounciness = from.bounciness;
    _ownMaterial->frictionCombine = from.frictionCombine;
    _ownMaterial->bounceCombine = from.bounceCombine;
  }
  return _ownMaterial.get();
}

const PhysicMaterial& Collider::EffectiveMaterial() const {
  static const PhysicMaterial* defaults = new PhysicMaterial("Default");
  if (_ownMaterial) return *_ownMaterial;
  if (PhysicMaterial* m = _sharedMaterial.get()) return *m;
  return *defaults;
}

Bounds Collider::bounds() const {
  if (_registered) PhysicsWorld::Get().Flush();
  if (!_inWorld || !_shape) return Bounds(transform()->position(), Vector3::zero);
  btTransform pose;
  if (_object) pose = _object->getWorldTransform() * _compound->getChildTransform(0);
  else pose = _body->Body()->getWorldTransform() * _body->_compound->getChildTransform(_childIndex);
  btVector3 mn, mx;
  _shape->getAabb(pose, mn, mx);
  Bounds b;
  b.SetMinMax(FromBt(mn), FromBt(mx));
  return b;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
  return Physics::ClosestPoint(position, const_cast<Collider*>(this), transform()->position(), transform()->rotation());
}

Vector3 Collider::ClosestPointLocal(Vector3, Vector3) const { return Vector3::zero; }

std::unique_ptr<btCollisionShape> Collider::BuildShape(Vector3) const { return std::make_unique<btSphereShape>(1e-4f); }

void Collider::Awake() {}
void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }
void Collider::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}
void Collider::OnDestroy() {
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Collider::ShapeChanged() {
  if (_registered) PhysicsWorld::Get().MarkDirty(this);
}

void Collider::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("enabled", _enabled);
  v.Field("isTrigger", _isTrigger);
}
