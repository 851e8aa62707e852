// Building the Bullet objects of bodies and colliders from their components.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

using physics_internal::kBodyTag;
using physics_internal::kColliderTag;
using physics_internal::ShapePose;

// Turns registered body and collider records into Bullet objects, on demand. Flush drives it:
// ResolveStructure first settles which body each collider belongs to, then dirty bodies, dirty
// stand-alone colliders and finally joints are built. A non-trigger collider under a body becomes
// a child of that body's compound, while a trigger or a collider with no body gets a collision
// object of its own. The dirty flags on the records carry the work from one stage to the next, so
// the order of the stages matters.
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;
ColliderRecord::ColliderRecord() = default;
ColliderRecord::~ColliderRecord() = default;
JointRecord::JointRecord() = default;
JointRecord::~JointRecord() = default;

// Counts the ancestors: a root gives 0, its child 1. The transform must not be null, as its parent
// is read at once.
int physics_internal::Depth(const Transform* t) {
  int d = 0;
  for (t = t->parent(); t; t = t->parent()) d++;
  return d;
}

// The centre goes through TransformPoint and so takes the object's scale, but the pose itself
// carries only rotation and position. Scale reaches the shape through BuildShape instead.
btTransform physics_internal::ShapePose(const ColliderRecord& c) {
  Transform* t = c.transform;
  return ToBt(t->TransformPoint(c.owner->ShapeCenter()), t->rotation());
}

void PhysicsWorld::ResolveStructure() {
  _structureDirty = false;
  // Bodies first get their Bullet object so colliders can find them.
  for (BodyRecord* rb : _bodies)
    if (!rb->rb) {
      btRigidBody::btRigidBodyConstructionInfo info(rb->settings->mass, nullptr, nullptr, btVector3(1, 1, 1));
      rb->rb = std::make_unique<btRigidBody>(info);
      rb->rb->setUserPointer(rb);
      rb->rb->setUserIndex(kBodyTag);
      rb->rb->setLinearVelocity(ToBt(rb->settings->velocity));
      rb->rb->setAngularVelocity(ToBt(rb->settings->angularVelocity));
    }
  for (ColliderRecord* c : _colliders) {
    BodyRecord* rb = nullptr;
    // The search starts at the collider's own object and climbs, so the nearest registered body
    // wins.
    for (Transform* t = c->owner->transform(); t && !rb; t = t->parent()) rb = RegisteredBodyOn(t->gameObject());
    // A trigger keeps its own object even under a body; it is still attached, so that it can
    // follow.
    const bool own = c->isTrigger || !rb;
    const bool isOwn = c->object != nullptr;
    // Nothing to do when the collider is in the world with the same body and in the same form. A
    // trigger switch alone changes the form and gets past this test.
    if (c->inWorld && rb == c->body && own == isOwn) continue;
    if (c->inWorld) RemoveFromWorld(c);
    Attach(c, rb);
    if (own) {
      c->dirty = true;
    } else {
      // The body's rebuild makes this collider's shape, so it must not also be built on its own.
      c->dirty = false;
      MarkDirty(rb);
    }
    _anyDirty = true;
  }
}

namespace {
// Bullet's broadphase tree takes its leaves as they come and never balances itself while they do:
// objects that come in the order they stand in (a crowd in a row) make it a chain, and every
// insertion and query walks it. A large batch therefore goes in bit-reversed order, which spreads
// consecutive ones over the row; a small one keeps its own order.
template <class T, class F>
void InSpreadOrder(const std::vector<T*>& batch, F build) {
  constexpr size_t kSmall = 64;
  const size_t n = batch.size();
  if (n <= kSmall) {
    for (T* r : batch) build(r);
    return;
  }
  // For 100 records this gives 7 bits, 128 slots. Slot 1 reverses to 64, 2 to 32, 3 to 96; slot 7
  // gives 112, past the end, and is skipped. Reversal maps each slot to a different index, so
  // every record is built exactly once.
  int bits = 0;
  while ((size_t{1} << bits) < n) bits++;
  for (size_t i = 0; i < (size_t{1} << bits); i++) {
    size_t j = 0;
    for (int b = 0; b < bits; b++)
      if (i & (size_t{1} << b)) j |= size_t{1} << (bits - 1 - b);
    if (j < n) build(batch[j]);
  }
}
}  // namespace

void PhysicsWorld::Flush() {
  if (_structureDirty) ResolveStructure();
  if (!_anyDirty) return;
  // Cleared before the builds, so that a flag raised during them lasts until the next flush.
  _anyDirty = false;
  _dirtyBodies.clear();
  for (BodyRecord* rb : _bodies)
    if (rb->dirty) _dirtyBodies.push_back(rb);
  InSpreadOrder(_dirtyBodies, [this](BodyRecord* rb) {
    if (rb->dirty) RebuildBody(rb);
  });
  _dirtyColliders.clear();
  for (ColliderRecord* c : _colliders)
    if (c->dirty) _dirtyColliders.push_back(c);
  InSpreadOrder(_dirtyColliders, [this](ColliderRecord* c) {
    if (c->dirty) RebuildOwn(c);
  });
  // Read and cleared before the loop for the same reason: a request raised while joints are built
  // is kept for the next flush. Joints come last because they need finished bodies.
  const bool retry = _retryUnbuiltJoints;
  _retryUnbuiltJoints = false;
  for (JointRecord* j : _joints)
    if (j->dirty || (retry && !j->constraint && !j->broken)) BuildJoint(*j);
}

void PhysicsWorld::RebuildBody(BodyRecord* rb) {
  rb->dirty = false;
  ReleaseJoints(rb);
  RemoveFromWorld(rb);
  const BodySettings& s = *rb->settings;
  Transform* t = rb->component->transform();
  rb->colliders.clear();
  for (ColliderRecord* c : rb->attached)
    if (!c->isTrigger) rb->colliders.push_back(c);
  // Order by instance id makes the child indices independent of the order in which colliders were
  // attached.
  std::sort(rb->colliders.begin(), rb->colliders.end(), [](const ColliderRecord* a, const ColliderRecord* b) {
    return a->owner->GetInstanceID() < b->owner->GetInstanceID();
  });

  const btTransform objInv = ToBt(t->position(), t->rotation()).inverse();
  std::vector<btTransform> local;
  std::vector<MassPart> parts;
  uint32_t layerBits = 1u << (t->gameObject()->layer() & 31);
  for (size_t i = 0; i < rb->colliders.size(); i++) {
    ColliderRecord* c = rb->colliders[i];
    c->builtScale = c->owner->transform()->lossyScale();
    c->shape = c->owner->BuildShape(c->builtScale);
    c->shape->setUserPointer(c);
    c->breakingThreshold = c->shape->getContactBreakingThreshold(gContactBreakingThreshold);
    // Matches the position in both rb->colliders and the compound, which is filled in the same
    // order below.
    c->childIndex = static_cast<int>(i);
    c->stamp = c->owner->transform()->ChangeStamp();
    c->layer = c->owner->gameObject()->layer();
    c->inWorld = true;
    layerBits |= 1u << (c->layer & 31);
    local.push_back(objInv * ShapePose(*c));
    btVector3 mn, mx;
    // The bounding box's volume is the part's size for the mass computation: extents 2, 1 and 3
    // give 6. The inertia is taken for a mass of 1.
    c->shape->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 e = mx - mn;
    btVector3 unit;
    c->shape->calculateLocalInertia(1.0f, unit);
    parts.push_back(
        {FromBt(local.back().getOrigin()), FromBt(local.back().getRotation()), e.x() * e.y() * e.z(), FromBt(unit)});
  }
  MassOverrides set;
  if (s.customCenter) set.centerOfMass = s.centerOfMass;
  if (s.customInertiaRotation) set.inertiaRotation = s.inertiaRotation;
  if (s.customInertia) set.inertia = s.inertia;
  rb->mass = ComputeMassProperties(s.mass, parts, set);
  rb->frameInverse = BodyFrameOffset(*rb).inverse();

  const btTransform frameInv = BodyFrameOffset(*rb).inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(local.size()));
  // Children are stored relative to the body frame. With an unrotated offset of (0, 1, 0), a
  // collider at (0, 1, 0) on the object lands at the origin.
  for (size_t i = 0; i < local.size(); i++) compound->addChildShape(frameInv * local[i], rb->colliders[i]->shape.get());

  btRigidBody* body = rb->rb.get();
  // A lone collider at the body frame needs no compound (cheaper contacts and queries).
  rb->direct = false;
  if (rb->colliders.size() == 1) {
    const btTransform& child = compound->getChildTransform(0);
    // A quaternion and its negative are the same rotation, so w near 1 or -1 both mean unrotated.
    rb->direct = child.getOrigin().fuzzyZero() && std::abs(std::abs(child.getRotation().w()) - 1.0f) < 1e-7f;
  }
  body->setCollisionShape(rb->direct ? rb->colliders[0]->shape.get() : static_cast<btCollisionShape*>(compound.get()));
  rb->compound = std::move(compound);
  const btTransform pose = ToBt(t->position(), t->rotation()) * BodyFrameOffset(*rb);
  body->setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from this pose, so an old one would make the
  // rebuild look like movement.
  body->setInterpolationWorldTransform(pose);
  body->setDamping(0, 0);
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body->forceActivationState(DISABLE_DEACTIVATION);
  // The union of the body's layer and its colliders' layers: layers 0 and 3 give 9.
  body->setUserIndex2(static_cast<int>(layerBits));
  ApplyMassProperties(*rb);
  ApplyFactors(*rb);
  if (s.ccd != CollisionDetectionMode::Discrete && !local.empty()) {
    btVector3 mn, mx;
    rb->compound->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = (mx - mn) * 0.5f;
    float r = std::min(e.x(), std::min(e.y(), e.z()));
    // Half extents of 1, 0.5 and 2 give r = 0.5, hence a threshold of 0.25 and a swept radius of
    // 0.2. Zero, as below, turns Bullet's continuous test off.
    body->setCcdMotionThreshold(r * 0.5f);
    body->setCcdSweptSphereRadius(r * 0.4f);
  } else {
    body->setCcdMotionThreshold(0);
  }
  rb->layer = t->gameObject()->layer();
  rb->stamp = t->ChangeStamp();
  rb->builtScale = t->lossyScale();
  rb->depth = physics_internal::Depth(t);
  _bodiesSorted = false;
  _world->addRigidBody(body, static_cast<int>(layerBits), -1);
  if (!s.useGravity) body->setGravity(btVector3(0, 0, 0));
  rb->inWorld = true;
}

void PhysicsWorld::ApplyMassProperties(BodyRecord& rec) {
  btRigidBody* b = rec.rb.get();
  if (!b) return;
  const BodySettings& s = *rec.settings;
  if (s.customInertia) rec.mass.inertia = s.inertia;
  int flags = b->getCollisionFlags();
  if (s.isKinematic) {
    b->setMassProps(0, btVector3(0, 0, 0));
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    b->setMassProps(s.mass, ToBt(rec.mass.inertia));
    flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  }
  // Written after setMassProps, which marks a body of zero mass as static; these flags replace
  // that mark with the kinematic one.
  b->setCollisionFlags(flags);
  if (s.useGravity && !s.isKinematic) {
    b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // Must follow setMassProps: Bullet stores gravity as a force, using the mass at the time of
    // the call.
    b->setGravity(_world->getGravity());
  } else {
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(btVector3(0, 0, 0));
  }
  b->updateInertiaTensor();
  b->activate(true);
}

// A factor of 0 stops the solver from moving the body along or about that axis, 1 leaves it free.
void PhysicsWorld::ApplyFactors(BodyRecord& rec) {
  if (!rec.rb) return;
  const RigidbodyConstraints c = rec.settings->constraints;
  auto f = [&](RigidbodyConstraints flag) { return HasFlag(c, flag) ? 0.0f : 1.0f; };
  rec.rb->setLinearFactor(btVector3(f(RigidbodyConstraints::FreezePositionX), f(RigidbodyConstraints::FreezePositionY),
                                    f(RigidbodyConstraints::FreezePositionZ)));
  rec.rb->setAngularFactor(btVector3(f(RigidbodyConstraints::FreezeRotationX), f(RigidbodyConstraints::FreezeRotationY),
                                     f(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsWorld::RebuildOwn(ColliderRecord* c) {
  c->dirty = false;
  // The world holds a plain pointer, so the old object has to leave before it is replaced and
  // destroyed below.
  if (c->object && c->inWorld) _world->removeCollisionObject(c->object.get());
  Transform* t = c->owner->transform();
  c->builtScale = t->lossyScale();
  auto shape = c->owner->BuildShape(c->builtScale);
  shape->setUserPointer(c);
  auto compound = std::make_unique<btCompoundShape>(true, 1);
  // The object sits at the transform's pose and the child carries the scaled centre: scale (2, 3,
  // 2) and centre (0, 1, 0) give (0, 3, 0). Moving the object then needs only the transform's
  // position and rotation.
  compound->addChildShape(
      btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(c->builtScale, c->owner->ShapeCenter()))),
      shape.get());
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(compound.get());
  object->setUserPointer(c);
  object->setUserIndex(kColliderTag);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // An object that follows a body moves, so it is kinematic; one without a body is static.
  flags |= c->body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  if (c->body || c->isTrigger) object->forceActivationState(DISABLE_DEACTIVATION);
  object->setWorldTransform(ToBt(t->position(), t->rotation()));
  c->layer = c->owner->gameObject()->layer();
  object->setUserIndex2(static_cast<int>(1u << (c->layer & 31)));
  c->shape = std::move(shape);
  c->compound = std::move(compound);
  c->object = std::move(object);
  c->childIndex = 0;
  c->stamp = t->ChangeStamp();
  _world->addCollisionObject(c->object.get(), static_cast<int>(1u << (c->layer & 31)), -1);
  c->inWorld = true;
}
