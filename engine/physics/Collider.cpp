/*
 * Keeps a collider's settings in the component and its simulated side in a record that belongs to
 * PhysicsWorld. The first enable creates the record, each enable adds it to the world, disabling
 * takes it out but keeps it for reuse, and the destructor gives it up. Setters store the new value
 * before they tell the world, and shape changes only mark the record, so a reader such as bounds()
 * flushes first.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/base/FieldVisitor.h"

#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Collider, Component) {}

Collider::Collider() = default;

Collider::~Collider() {
  // Existing() may give null, so teardown copes with there being no world.
  if (_record)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Destroy(_record);
}

bool Collider::IsInWorld() const { return _record && _record->inWorld; }

void Collider::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The flag is stored before this call because IsEnabledFlag() answers from it.
  SceneRuntime::EnabledChanged(this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  if (_record && _record->registered) {
    // Out and back in: the collider changes owner (own object vs the body's compound).
    PhysicsWorld& w = PhysicsWorld::Get();
    // The new flag is already stored, so Add sees it. A collider that isn't registered skips this
    // and is added with the current flag at its next enable.
    w.Remove(_record);
    w.Add(_record);
  }
}

Rigidbody* Collider::attachedRigidbody() const {
  // While registered, the body the world assigned wins. Otherwise the search climbs from this
  // object, and the nearest enabled Rigidbody is taken: a disabled one on the child is passed over
  // for an enabled one on the parent.
  if (_record && _record->registered && _record->body) return _record->body->owner;
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
  return nullptr;
}

void Collider::SetSharedMaterial(PhysicMaterial* material) {
  _sharedMaterial = material;
  // Drops the private copy so that EffectiveMaterial() falls through to the shared one. Pointers
  // obtained earlier from material() dangle from here on.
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
  // Allocated once and never freed, so the returned reference stays valid even during static
  // destruction.
  static const PhysicMaterial* defaults = new PhysicMaterial("Default");
  if (_ownMaterial) return *_ownMaterial;
  if (PhysicMaterial* m = _sharedMaterial.get()) return *m;
  return *defaults;
}

Bounds Collider::bounds() const {
  // The flush must precede the checks below, which read the record's shape and pose.
  if (_record && _record->registered) PhysicsWorld::Get().Flush();
  const ColliderRecord* r = _record;
  if (!r || !r->inWorld || !r->shape) return Bounds(transform()->position(), Vector3::zero);
  btTransform pose;
  // A collider with its own object is child 0 of its own compound; one on a body is child
  // childIndex of the body's compound. Either way the child's offset is applied inside the parent
  // pose: a body at (0, 5, 0) without rotation and a child at (1, 0, 0) give (1, 5, 0).
  if (r->object) pose = r->object->getWorldTransform() * r->compound->getChildTransform(0);
  else pose = r->body->rb->getWorldTransform() * r->body->compound->getChildTransform(r->childIndex);
  btVector3 mn, mx;
  r->shape->getAabb(pose, mn, mx);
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
void Collider::OnEnable() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!_record) _record = w.Create(this);
  w.Add(_record);
}
void Collider::OnDisable() {
  // OnDestroy() comes through here as well, so Remove can be handed a record that was already
  // taken out.
  if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _record) w->Remove(_record);
}
void Collider::OnDestroy() { OnDisable(); }

void Collider::ShapeChanged() {
  if (_record) PhysicsWorld::Get().MarkDirty(_record);
}

void Collider::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("enabled", _enabled);
  v.Field("isTrigger", _isTrigger);
}
