/*
 * Runs the Bullet simulation behind the physics components and keeps the records that tie the two
 * together. Adding a component's record marks it dirty for Flush, while removing one takes its
 * Bullet objects out at once. Step carries data in and back out: SyncIn pushes moved transforms
 * into Bullet, joints are driven, Bullet steps, WriteBack copies poses to the transforms, then
 * cloths, joint breaks and contact changes follow. Change stamps shared by SyncIn and WriteBack
 * tell outside moves from the step's own. Bullet's global hooks reach the world through g_world.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/IndexedDynamicsWorld.h"
#include "engine/physics/detail/IndexedPairCache.h"
#include "engine/physics/detail/NearFilter.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using physics_internal::kBodyTag;
using physics_internal::kColliderTag;
using physics_internal::PairKey;

namespace {
// Null until the first Get, and still null while the constructor runs MakeBullet, so the hooks
// that read it directly check it first.
PhysicsWorld* g_world = nullptr;

bool IsTriggerObject(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderTag && static_cast<const ColliderRecord*>(o->getUserPointer())->isTrigger;
}

// Broadphase: a pair is tested only when one side moves (or a moving trigger meets anything), the
// layers may meet, and the pair is not ignored.
struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return true;  // query objects
    const BodyRecord* b0 = PhysicsWorld::BodyOf(o0);
    const BodyRecord* b1 = PhysicsWorld::BodyOf(o1);
    // Also keeps a body from meeting a trigger it carries, since BodyOf gives the same record for
    // both.
    if (b0 && b0 == b1) return false;
    // Jointed bodies kept apart by their joint: dropped before the pair is made, not after.
    if (b0 && b1 && o0->getUserIndex() == kBodyTag && o1->getUserIndex() == kBodyTag && !o0->checkCollideWith(o1))
      return false;
    // Only the body's own object counts as moving here. A trigger carried by a dynamic body has a
    // record too, but is tagged as a collider and is let through by the trigger test below.
    const bool d0 = b0 && !b0->settings->isKinematic && o0->getUserIndex() == kBodyTag;
    const bool d1 = b1 && !b1->settings->isKinematic && o1->getUserIndex() == kBodyTag;
    const bool t0 = IsTriggerObject(o0), t1 = IsTriggerObject(o1);
    if (!d0 && !d1) {
      // Kinematic and static sides meet only through a trigger carried by a body.
      if (!((t0 || t1) && (b0 || b1))) return false;
    }
    if (t0 && t1) return false;
    // Any layer of one side that meets any layer of the other.
    const uint32_t bits0 = static_cast<uint32_t>(o0->getUserIndex2());
    const uint32_t bits1 = static_cast<uint32_t>(o1->getUserIndex2());
    PhysicsWorld& w = PhysicsWorld::Get();
    bool meet = false;
    // Clears the lowest set bit each round, so only layers that are present get looked up: bits
    // 0b101 test layer 0, then layer 2, and stop early on a match.
    for (uint32_t rest = bits0; rest && !meet; rest &= rest - 1)
      meet = (w.LayersMeeting(std::countr_zero(rest)) & bits1) != 0;
    if (!meet) return false;
    // A single collider on each side: the pair ignore decides here.
    Collider* c0 = PhysicsWorld::ColliderOf(o0, 0);
    Collider* c1 = PhysicsWorld::ColliderOf(o1, 0);
    // A body with several colliders cannot be judged by its first one, so its ignored pairs are
    // left to ChildPairFilter, which sees the child shapes.
    const bool single0 = o0->getUserIndex() == kColliderTag || (b0 && b0->colliders.size() == 1);
    const bool single1 = o1->getUserIndex() == kColliderTag || (b1 && b1->colliders.size() == 1);
    if (single0 && single1 && c0 && c1 && w.Ignored(c0, c1)) return false;
    return true;
  }
};

// Child shapes of compounds: per-collider layers and ignores.
bool ChildPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* c0 = static_cast<const ColliderRecord*>(s0->getUserPointer());
  auto* c1 = static_cast<const ColliderRecord*>(s1->getUserPointer());
  // A shape without a record has no layer or ignore to apply, so its pair passes.
  if (!c0 || !c1 || !g_world) return true;
  return g_world->ChildrenCollide(c0, c1);
}

// Every point Bullet adds or finds again: combine the two colliders' materials and remember who
// they are (points it merely keeps are recombined before each step).
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
  const Collider* c0 = PhysicsWorld::ColliderOfShape(w0->getCollisionShape());
  const Collider* c1 = PhysicsWorld::ColliderOfShape(w1->getCollisionShape());
  if (!c0 || !c1) return false;
  physics_internal::CombineMaterials(*c0, *c1, cp.m_combinedFriction, cp.m_combinedRestitution);
  // Ids of both colliders, so the contact diff need not guess from child indices.
  uint64_t ids = (static_cast<uint64_t>(static_cast<uint32_t>(c0->GetInstanceID())) << 32) |
                 static_cast<uint32_t>(c1->GetInstanceID());
  // Both ids fit in the pointer-sized field: 7 and 9 become 0x0000000700000009. The casts through
  // uint32_t keep a negative second id from spreading its sign over the first.
  cp.m_userPersistentData = reinterpret_cast<void*>(static_cast<uintptr_t>(ids));
  return false;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
PhysicsWorld& PhysicsWorld::Get() {
  if (!g_world) {
    // Kept for the whole run: components may be torn down during static destruction.
    g_world = new PhysicsWorld();
    // Runs after g_world is set and the Bullet objects exist, because gravity and the iteration
    // count are written straight into them. The settings file is read last, over the defaults.
    g_world->ApplyDefaults();
    g_world->LoadSettings(Physics::DefaultSettingsPath());
  }
  return *g_world;
}

// Unlike Get, never creates the world, so the result can be null.
PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

PhysicsWorld::PhysicsWorld() { MakeBullet(); }

// Builds the Bullet objects from the bottom up, as each takes raw pointers to those made before
// it. It may run again later, but only while no object or constraint is left in the old world.
void PhysicsWorld::MakeBullet() {
  // Torn down in the reverse order of their making: the world holds the others.
  _world.reset();
  _solver.reset();
  _broadphase.reset();
  _pairCache.reset();
  _dispatcher.reset();
  _config.reset();
  _config = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
  _dispatcher->setNearCallback(&physics_internal::NearFilter);
  _pairCache = std::make_unique<physics_internal::IndexedPairCache>();
  _broadphase = std::make_unique<btDbvtBroadphase>(_pairCache.get());
  _solver = std::make_unique<physics_internal::JointSolver>();
  _world = std::make_unique<physics_internal::IndexedDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                                    _config.get());
  // On a rebuild this frees the previous filter, which is possible now because the pair cache that
  // pointed at it is already gone.
  _filter = std::make_unique<Filter>();
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  // Bullet then refreshes the boxes of active objects only, so SyncIn wakes a body it moves and
  // updates a moved collider object's box itself.
  _world->setForceUpdateAllAabbs(false);
  // Push penetrations apart without adding the push to the bodies' velocities (no bounce at rest).
  _world->getSolverInfo().m_splitImpulse = 1;
  _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  // The final true makes this a pre-tick callback: it runs before Bullet solves, so the stored
  // velocities are those the bodies brought into the step, not those the contacts left them with.
  _world->setInternalTickCallback(
      [](btDynamicsWorld*, btScalar) {
        if (!g_world) return;
        for (BodyRecord* rb : g_world->_bodies) {
          if (!rb->inWorld) continue;
          rb->preLinear = FromBt(rb->rb->getLinearVelocity());
          rb->preAngular = FromBt(rb->rb->getAngularVelocity());
        }
      },
      nullptr, true);
  // Every collider sits in a compound, so most pairs are compound against compound, which Bullet
  // filters through its own hook.
  gCompoundChildShapePairCallback = &ChildPairFilter;
  gCompoundCompoundChildShapePairCallback = &ChildPairFilter;
  // Bullet calls this hook only for contacts in which an object carries the custom material
  // callback flag.
  gContactAddedCallback = &ContactAdded;
}

void PhysicsWorld::ApplyDefaults() {
  // All bits set: every layer meets every other until settings say otherwise.
  _matrix.fill(0xffffffffu);
  for (auto& n : _layerNames) n.clear();
  _layerNames[0] = "Default";
  _ignored.clear();
  queriesHitTriggers = true;
  SetGravity(Vector3(0, -9.81f, 0));
  SetSolverIterations(20);
}

void PhysicsWorld::ResetForTests() {
  // An empty world starts again from fresh Bullet objects: the broadphase's tree, its stages and
  // counters, the pair cache's order and the solver's state all carry what ran before, and a
  // scene would otherwise play differently after another.
  if (_world->getNumCollisionObjects() == 0 && _world->getNumConstraints() == 0) MakeBullet();
  // Must follow MakeBullet, since a fresh Bullet world has neither our gravity nor our iteration
  // count.
  ApplyDefaults();
  LoadSettings(Physics::DefaultSettingsPath());
  _pairs.clear();
}

int PhysicsWorld::solverIterations() const { return _defaultIterations; }
void PhysicsWorld::SetSolverIterations(int n) {
  // Kept apart from the solver's own setting, which Step overwrites each time with the highest
  // count asked for.
  _defaultIterations = std::max(1, n);
  _world->getSolverInfo().m_numIterations = _defaultIterations;
}
Vector3 PhysicsWorld::gravity() const { return FromBt(_world->getGravity()); }
void PhysicsWorld::SetGravity(Vector3 g) {
  _world->setGravity(ToBt(g));
  // Bullet's world hands new gravity to its active bodies only. This loop also reaches sleeping
  // bodies and those currently held out of the world.
  for (BodyRecord* rb : _bodies)
    if (rb->rb && rb->settings->useGravity) rb->rb->setGravity(ToBt(g));
}

// ---------------------------------------------------------------------------------------------
// Records and the registry, driven by the components' enable and disable hooks.

BodyRecord* PhysicsWorld::Create(Rigidbody* owner, Component* component, const BodySettings* settings) {
  // The record starts unregistered and has no effect on the simulation until Add. The settings are
  // read through the pointer, so they must outlive the record.
  BodyRecord* r = _bodyStore.Make();
  r->owner = owner;
  r->component = component;
  r->transform = component->transform();
  r->settings = settings;
  return r;
}

ColliderRecord* PhysicsWorld::Create(Collider* owner) {
  ColliderRecord* r = _colliderStore.Make();
  r->owner = owner;
  r->transform = owner->transform();
  return r;
}

JointRecord* PhysicsWorld::Create(ConfigurableJoint* owner, Component* component, const JointSettings* settings,
                                  const JointFrameSettings* frame) {
  JointRecord* r = _jointStore.Make();
  r->owner = owner;
  r->component = component;
  r->settings = settings;
  r->frame = frame;
  r->connectedAnchor = frame->connectedAnchor;
  // With an automatic anchor the copied value does not count as known, so it has to be computed
  // before use.
  r->connectedAnchorKnown = !frame->autoConnectedAnchor;
  return r;
}

void PhysicsWorld::Destroy(BodyRecord* rb) {
  // Remove comes first, as the lists, the id maps and Bullet's user pointers still refer to the
  // record that Free gives back. On an unregistered record it does nothing.
  Remove(rb);
  _bodyStore.Free(rb);
}
void PhysicsWorld::Destroy(ColliderRecord* c) {
  Remove(c);
  _colliderStore.Free(c);
}
void PhysicsWorld::Destroy(JointRecord* j) {
  Remove(j);
  _jointStore.Free(j);
}

BodyRecord* PhysicsWorld::RegisteredBodyOn(const GameObject* go) const {
  BodyRecord* const* rb = _bodyByObject.Find(go->GetInstanceID());
  return rb ? *rb : nullptr;
}

BodyRecord* PhysicsWorld::RegisteredBody(int instanceId) const {
  BodyRecord* const* rb = _bodyById.Find(instanceId);
  return rb ? *rb : nullptr;
}

void PhysicsWorld::Add(BodyRecord* rb) {
  if (rb->registered) return;
  rb->registered = true;
  rb->slot = static_cast<uint32_t>(_bodies.size());
  _bodies.push_back(rb);
  *_bodyById.Insert(rb->component->GetInstanceID()) = rb;
  // The first body on an object stays its body.
  if (BodyRecord** on = _bodyByObject.Insert(rb->component->gameObject()->GetInstanceID()); !*on) *on = rb;
  _bodiesSorted = false;
  MarkDirty(rb);
  _structureDirty = true;
}

void PhysicsWorld::Remove(BodyRecord* rb) {
  if (!rb->registered) return;
  // Joints go before the body leaves the world, because their constraints refer to its
  // btRigidBody.
  ReleaseJoints(rb);
  RemoveFromWorld(rb);
  for (ColliderRecord* c : rb->attached) {
    // A collider without its own object lived in the body's shape and left the world with it. A
    // carried trigger has its own object and stays in. Both are marked dirty to be placed again
    // without this body.
    if (!c->object) c->inWorld = false;
    c->body = nullptr;
    c->childIndex = -1;
    c->dirty = true;
    _anyDirty = true;
  }
  rb->attached.clear();
  rb->colliders.clear();
  rb->registered = false;
  _bodyById.Erase(rb->component->GetInstanceID());
  const int onId = rb->component->gameObject()->GetInstanceID();
  // When a second body on the same object is removed, the entry of the first stays.
  if (BodyRecord** on = _bodyByObject.Find(onId); on && *on == rb) _bodyByObject.Erase(onId);
  // The last body fills the gap: removing slot 1 of 5 moves slot 4 there. This can break the depth
  // order, hence the cleared sorted flag. Removing the last body just overwrites it with itself
  // before the pop.
  BodyRecord* last = _bodies.back();
  _bodies[rb->slot] = last;
  last->slot = rb->slot;
  _bodies.pop_back();
  _bodiesSorted = false;
  _structureDirty = true;
}

void PhysicsWorld::Add(ColliderRecord* c) {
  if (c->registered) return;
  c->registered = true;
  c->isTrigger = c->owner->isTrigger();
  c->slot = static_cast<uint32_t>(_colliders.size());
  _colliders.push_back(c);
  *_byId.Insert(c->owner->GetInstanceID()) = c;
  c->dirty = true;
  _anyDirty = true;
  _structureDirty = true;
}

void PhysicsWorld::Remove(ColliderRecord* c) {
  if (!c->registered) return;
  // Needs the record intact, since it finds the Bullet object or the owning body through it.
  RemoveFromWorld(c);
  c->registered = false;
  _byId.Erase(c->owner->GetInstanceID());
  ColliderRecord* last = _colliders.back();
  _colliders[c->slot] = last;
  last->slot = c->slot;
  _colliders.pop_back();
  _structureDirty = true;
}

void PhysicsWorld::Add(JointRecord* j) {
  if (j->registered) return;
  j->registered = true;
  j->slot = static_cast<uint32_t>(_joints.size());
  _joints.push_back(j);
  MarkDirty(j);
}

void PhysicsWorld::Remove(JointRecord* j) {
  if (!j->registered) return;
  ReleaseJoint(*j);
  j->registered = false;
  JointRecord* last = _joints.back();
  _joints[j->slot] = last;
  last->slot = j->slot;
  _joints.pop_back();
}

void PhysicsWorld::MarkDirty(JointRecord* j) {
  j->dirty = true;
  _anyDirty = true;
}

// Takes down every constraint on the body but leaves the joints registered and dirty, so they can
// be built again.
void PhysicsWorld::ReleaseJoints(BodyRecord* rb) {
  // ReleaseJoint takes each off the body's list.
  while (!rb->joints.empty()) {
    JointRecord* j = rb->joints.back();
    ReleaseJoint(*j);
    MarkDirty(j);
  }
  _retryUnbuiltJoints = true;
  _anyDirty = true;
}

// Keeps a collider's body pointer and that body's attached list in step. Repeating the same body
// adds no duplicate, and null just detaches.
void PhysicsWorld::Attach(ColliderRecord* c, BodyRecord* rb) {
  if (c->body == rb) return;
  if (c->body) std::erase(c->body->attached, c);
  c->body = rb;
  if (rb) rb->attached.push_back(c);
}

void PhysicsWorld::MarkDirty(BodyRecord* rb) {
  rb->dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::MarkDirty(ColliderRecord* c) {
  if (!c->registered) return;
  // A solid collider already in a body is part of that body's shape, so the body is what must be
  // rebuilt. Triggers, static colliders and those not yet placed carry their own flag.
  if (c->body && !c->isTrigger && c->inWorld) MarkDirty(c->body);
  else c->dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::RemoveFromWorld(BodyRecord* rb) {
  if (rb->inWorld) {
    _world->removeRigidBody(rb->rb.get());
    rb->inWorld = false;
  }
}

// Handles a collider with its own object, one inside a body's shape, and one never placed. In each
// case the shape is freed only after what uses it has been taken out or the body has left the
// world.
void PhysicsWorld::RemoveFromWorld(ColliderRecord* c) {
  if (c->object) {
    if (c->inWorld) _world->removeCollisionObject(c->object.get());
    c->object.reset();
    c->compound.reset();
  } else if (c->inWorld && c->body) {
    // Out of the body's compound now: the shape goes with the collider.
    BodyRecord* rb = c->body;
    // Also takes the body out while its shape changes. Its remaining colliders come back when the
    // dirty body is processed.
    ReleaseJoints(rb);
    if (rb->inWorld) {
      _world->removeRigidBody(rb->rb.get());
      rb->inWorld = false;
    }
    if (rb->compound && c->shape) rb->compound->removeChildShape(c->shape.get());
    auto& cs = rb->colliders;
    cs.erase(std::remove(cs.begin(), cs.end(), c), cs.end());
    MarkDirty(rb);
  }
  c->shape.reset();
  c->inWorld = false;
  Attach(c, nullptr);
  c->childIndex = -1;
}

// Takes an object pose to Bullet's pose, whose origin is the centre of mass: an unrotated object
// at (5, 0, 0) with its centre at (0, 1, 0) gives a body at (5, 1, 0). WriteBack goes the other
// way with frameInverse.
btTransform PhysicsWorld::BodyFrameOffset(const BodyRecord& rb) {
  return btTransform(ToBt(rb.mass.inertiaRotation), ToBt(rb.mass.centerOfMass));
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kColliderTag) return static_cast<const ColliderRecord*>(o->getUserPointer())->owner;
  if (o->getUserIndex() == kBodyTag) {
    auto* rb = static_cast<const BodyRecord*>(o->getUserPointer());
    // Bullet passes -1 when there is no child shape, which here means the first collider. An index
    // past the end gives null.
    if (childIndex < 0) childIndex = 0;
    if (static_cast<size_t>(childIndex) < rb->colliders.size()) return rb->colliders[childIndex]->owner;
  }
  return nullptr;
}

Collider* PhysicsWorld::ColliderOfShape(const btCollisionShape* s) {
  auto* c = static_cast<const ColliderRecord*>(s->getUserPointer());
  return c ? c->owner : nullptr;
}

// For a trigger this is the body that carries it, and null for a static collider or an untagged
// object.
BodyRecord* PhysicsWorld::BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyTag) return static_cast<BodyRecord*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderTag) return static_cast<const ColliderRecord*>(o->getUserPointer())->body;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::SyncIn(float dt) {
  // Applies pending structural changes first, so the loops below compare stamps and layers on
  // current objects. What they mark dirty is handled by the second Flush, before Bullet steps.
  Flush();
  for (ColliderRecord* c : _colliders) {
    if (!c->inWorld) continue;
    const int layer = c->owner->gameObject()->layer();
    if (layer != c->layer) {
      c->layer = layer;
      if (c->object) {
        // One bit per layer, as the broadphase filter expects: layer 3 becomes 8.
        c->object->setUserIndex2(static_cast<int>(1u << (layer & 31)));
        Refresh(c->object.get());
      } else if (c->body) {
        MarkDirty(c->body);
      }
    }
  }
  for (BodyRecord* rb : _bodies) {
    if (!rb->inWorld) continue;
    Transform* t = rb->transform;
    if (t->gameObject()->layer() != rb->layer) MarkDirty(rb);
    // WriteBack stores the stamp after writing its own pose, so a difference means something else
    // moved the transform since the last step.
    if (t->ChangeStamp() != rb->stamp) {
      if (t->lossyScale() != rb->builtScale) {
        MarkDirty(rb);
        continue;
      }
      const btTransform target = ToBt(t->position(), t->rotation()) * BodyFrameOffset(*rb);
      rb->rb->setWorldTransform(target);
      // Skipped for kinematic bodies: Bullet derives their velocity from the gap between the old
      // interpolation transform and the new pose, and that velocity is what pushes other bodies.
      if (!rb->settings->isKinematic) rb->rb->setInterpolationWorldTransform(target);
      rb->rb->activate(true);
      rb->stamp = t->ChangeStamp();
      // Child colliders that moved on their own.
      bool childMoved = false;
      const btTransform frameInv = (ToBt(t->position(), t->rotation()) * BodyFrameOffset(*rb)).inverse();
      for (ColliderRecord* c : rb->colliders) {
        // A collider on the body's own object cannot move relative to it, so its stamp is enough.
        if (c->owner->gameObject() == rb->component->gameObject()) {
          c->stamp = c->transform->ChangeStamp();
          continue;
        }
        if (c->transform->ChangeStamp() == c->stamp) continue;
        if (c->transform->lossyScale() != c->builtScale) {
          MarkDirty(rb);
          break;
        }
        btTransform local = frameInv * physics_internal::ShapePose(*c);
        const btTransform& old = rb->compound->getChildTransform(c->childIndex);
        // The absolute value of the dot product treats q and -q as the same rotation: a dot of -1
        // counts as unchanged.
        if (!(local.getOrigin() - old.getOrigin()).fuzzyZero() ||
            std::abs(std::abs(local.getRotation().dot(old.getRotation())) - 1.0f) > 1e-7f) {
          if (rb->direct) {
            MarkDirty(rb);
          } else {
            // The false puts off the bounds, which are recalculated once after all children have
            // moved.
            rb->compound->updateChildTransform(c->childIndex, local, false);
            childMoved = true;
          }
        }
        c->stamp = c->transform->ChangeStamp();
      }
      if (childMoved) rb->compound->recalculateLocalAabb();
    }
    // With drag 100 and a dt of 0.02 the factor is 1/3, where 1 - drag * dt would be -1 and
    // reverse the motion. Kinematic bodies keep the velocity their moves give them.
    if (!rb->settings->isKinematic) {
      // Drag as v / (1 + drag dt): stable at any drag.
      if (rb->settings->drag > 0)
        rb->rb->setLinearVelocity(rb->rb->getLinearVelocity() * (1.0f / (1.0f + rb->settings->drag * dt)));
      if (rb->settings->angularDrag > 0)
        rb->rb->setAngularVelocity(rb->rb->getAngularVelocity() * (1.0f / (1.0f + rb->settings->angularDrag * dt)));
    }
  }
  for (ColliderRecord* c : _colliders) {
    if (!c->inWorld || !c->object) continue;
    Transform* t = c->transform;
    if (t->ChangeStamp() == c->stamp) continue;
    if (t->lossyScale() != c->builtScale) {
      MarkDirty(c);
      continue;
    }
    c->object->setWorldTransform(ToBt(t->position(), t->rotation()));
    _world->updateSingleAabb(c->object.get());
    c->stamp = t->ChangeStamp();
  }
  Flush();
}

void PhysicsWorld::WriteBack() {
  if (!_bodiesSorted) {
    // Parents must be written before their children: a child's world pose set first would be
    // carried along when its parent moves. Slots are renumbered because Remove relies on them.
    for (BodyRecord* rb : _bodies) rb->depth = physics_internal::Depth(rb->transform);
    std::stable_sort(_bodies.begin(), _bodies.end(),
                     [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
    for (size_t i = 0; i < _bodies.size(); i++) _bodies[i]->slot = static_cast<uint32_t>(i);
    _bodiesSorted = true;
  }
  for (BodyRecord* rb : _bodies) {
    if (!rb->inWorld || rb->settings->isKinematic) continue;
    btRigidBody* body = rb->rb.get();
    const btVector3 w = body->getAngularVelocity();
    const float len = w.length();
    // Keeps the axis and shortens the spin: a speed of 14 with a maximum of 7 is halved.
    if (len > rb->settings->maxAngularVelocity && len > 0)
      body->setAngularVelocity(w * (rb->settings->maxAngularVelocity / len));
    const btTransform obj = body->getWorldTransform() * rb->frameInverse;
    rb->transform->SetPositionAndRotation(FromBt(obj.getOrigin()), FromBt(obj.getRotation()));
  }
  // A separate pass, so the stamps are read after every pose is written and the next SyncIn does
  // not take this step's own writes for outside moves.
  for (BodyRecord* rb : _bodies) {
    if (!rb->inWorld) continue;
    rb->stamp = rb->transform->ChangeStamp();
    for (ColliderRecord* c : rb->colliders) c->stamp = c->transform->ChangeStamp();
  }
  // Triggers carried by bodies follow them.
  for (ColliderRecord* c : _colliders) {
    if (!c->inWorld || !c->object || !c->body) continue;
    Transform* t = c->transform;
    if (t->ChangeStamp() == c->stamp) continue;
    c->object->setWorldTransform(ToBt(t->position(), t->rotation()));
    c->stamp = t->ChangeStamp();
  }
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  SyncIn(dt);
  bool anyBreakable = false;
  for (JointRecord* j : _joints) {
    DriveJoint(*j, dt);
    anyBreakable = anyBreakable || (j->constraint && j->constraint->Breakable());
  }
  // Set before Bullet steps, as the solver reads it there. The cast holds because MakeBullet
  // always creates a JointSolver.
  static_cast<physics_internal::JointSolver*>(_solver.get())->anyBreakable = anyBreakable;
  RefreshMaterials();
  // One count serves the whole world, so the highest request wins: a default of 20 and a body
  // asking for 30 give 30, and 20 again once that body is gone.
  int iterations = _defaultIterations;
  for (const BodyRecord* rb : _bodies)
    if (rb->inWorld) iterations = std::max(iterations, rb->settings->solverIterations);
  _world->getSolverInfo().m_numIterations = iterations;
  // Zero substeps tells Bullet to advance once by exactly dt, with no leftover time carried
  // between calls.
  _world->stepSimulation(dt, 0, dt);
  WriteBack();
  StepCloths(dt);
  // Follows WriteBack, so behaviours told of a break already see this step's poses.
  BreakJoints();
  DiffContacts();
}
