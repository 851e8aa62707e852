#include "engine/physics/detail/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

using physics_internal::PairKey;

namespace {
constexpr int kBodyTag = 1;
constexpr int kColliderTag = 2;

PhysicsWorld* g_world = nullptr;

bool IsTriggerObject(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderTag && static_cast<const Collider*>(o->getUserPointer())->isTrigger();
}

// Broadphase: a pair is tested only when one side moves (or a moving trigger meets anything), the
// layers may meet, and the pair is not ignored.
struct Filter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return true;  // query objects
    Rigidbody* b0 = PhysicsWorld::BodyOf(o0);
    Rigidbody* b1 = PhysicsWorld::BodyOf(o1);
    if (b0 && b0 == b1) return false;
    const bool d0 = b0 && !b0->isKinematic() && o0->getUserIndex() == kBodyTag;
    const bool d1 = b1 && !b1->isKinematic() && o1->getUserIndex() == kBodyTag;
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
    for (int l = 0; l < 32 && !meet; l++)
      if ((bits0 >> l) & 1u)
        for (int m = 0; m < 32 && !meet; m++)
          if (((bits1 >> m) & 1u) && w.LayersCollide(l, m)) meet = true;
    if (!meet) return false;
    // A single collider on each side: the pair ignore decides here.
    Collider* c0 = PhysicsWorld::ColliderOf(o0, 0);
    Collider* c1 = PhysicsWorld::ColliderOf(o1, 0);
    const bool single0 = o0->getUserIndex() == kColliderTag || (b0 && b0->AttachedColliders().size() == 1);
    const bool single1 = o1->getUserIndex() == kColliderTag || (b1 && b1->AttachedColliders().size() == 1);
    if (single0 && single1 && c0 && c1 && w.Ignored(c0, c1)) return false;
    return true;
  }
};

// Child shapes of compounds: per-collider layers and ignores.
bool ChildPairFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* c0 = static_cast<const Collider*>(s0->getUserPointer());
  auto* c1 = static_cast<const Collider*>(s1->getUserPointer());
  if (!c0 || !c1 || !g_world) return true;
  return g_world->ChildrenCollide(c0, c1);
}

// Every point Bullet adds or finds again: combine the two colliders' materials and remember who
// they are (points it merely keeps are recombined before each step).
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
  auto* c0 = static_cast<const Collider*>(w0->getCollisionShape()->getUserPointer());
  auto* c1 = static_cast<const Collider*>(w1->getCollisionShape()->getUserPointer());
  if (!c0 || !c1) return false;
  physics_internal::CombineMaterials(*c0, *c1, cp.m_combinedFriction, cp.m_combinedRestitution);
  // Ids of both colliders, so the contact diff need not guess from child indices.
  uint64_t ids = (static_cast<uint64_t>(static_cast<uint32_t>(c0->GetInstanceID())) << 32) |
                 static_cast<uint32_t>(c1->GetInstanceID());
  cp.m_userPersistentData = reinterpret_cast<void*>(static_cast<uintptr_t>(ids));
  return false;
}

int Depth(const Transform* t) {
  int d = 0;
  for (t = t->parent(); t; t = t->parent()) d++;
  return d;
}

// The collider's shape pose in the frame of `frameInverse`.
btTransform ShapePose(const Collider* c) {
  Transform* t = c->transform();
  return ToBt(t->TransformPoint(c->ShapeCenter()), t->rotation());
}

}  // namespace

btQuaternion physics_internal::PrincipalAxes(const btMatrix3x3& tensor) {
  const float trace = std::abs(tensor[0][0]) + std::abs(tensor[1][1]) + std::abs(tensor[2][2]);
  const float off = std::max({std::abs(tensor[0][1]), std::abs(tensor[0][2]), std::abs(tensor[1][2])});
  // Rounding in a tensor that is diagonal must not turn the body frame (nor cost a lone collider
  // its direct shape).
  if (!(off > 1e-6f * trace)) return btQuaternion::getIdentity();
  btMatrix3x3 diagonal = tensor, axes;
  diagonal.diagonalize(axes, 1e-6f, 32);
  btQuaternion q;
  axes.getRotation(q);
  return q.normalized();
}

// ---------------------------------------------------------------------------------------------
PhysicsWorld& PhysicsWorld::Get() {
  if (!g_world) {
    // Kept for the whole run: components may be torn down during static destruction.
    g_world = new PhysicsWorld();
    g_world->ApplyDefaults();
    g_world->LoadSettings(Physics::DefaultSettingsPath());
  }
  return *g_world;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_world; }

PhysicsWorld::PhysicsWorld() {
  _config = std::make_unique<btDefaultCollisionConfiguration>();
  _dispatcher = std::make_unique<btCollisionDispatcher>(_config.get());
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<physics_internal::JointSolver>();
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _config.get());
  _filter = std::make_unique<Filter>();
  _world->getPairCache()->setOverlapFilterCallback(_filter.get());
  _world->setForceUpdateAllAabbs(false);
  // Push penetrations apart without adding the push to the bodies' velocities (no bounce at rest).
  _world->getSolverInfo().m_splitImpulse = 1;
  _world->getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  _world->setInternalTickCallback(
      [](btDynamicsWorld*, btScalar) {
        if (!g_world) return;
        for (Rigidbody* rb : g_world->_bodies) {
          if (!rb->_inWorld) continue;
          rb->_preLinear = FromBt(rb->_rb->getLinearVelocity());
          rb->_preAngular = FromBt(rb->_rb->getAngularVelocity());
        }
      },
      nullptr, true);
  gCompoundChildShapePairCallback = &ChildPairFilter;
  gContactAddedCallback = &ContactAdded;
}

void PhysicsWorld::ApplyDefaults() {
  _matrix.fill(0xffffffffu);
  for (auto& n : _layerNames) n.clear();
  _layerNames[0] = "Default";
  _ignored.clear();
  queriesHitTriggers = true;
  SetGravity(Vector3(0, -9.81f, 0));
  SetSolverIterations(20);
}

void PhysicsWorld::ResetForTests() {
  ApplyDefaults();
  LoadSettings(Physics::DefaultSettingsPath());
  _pairs.clear();
}

int PhysicsWorld::solverIterations() const { return _world->getSolverInfo().m_numIterations; }
void PhysicsWorld::SetSolverIterations(int n) { _world->getSolverInfo().m_numIterations = std::max(1, n); }
Vector3 PhysicsWorld::gravity() const { return FromBt(_world->getGravity()); }
void PhysicsWorld::SetGravity(Vector3 g) {
  _world->setGravity(ToBt(g));
  for (Rigidbody* rb : _bodies)
    if (rb->_rb && rb->_useGravity) rb->_rb->setGravity(ToBt(g));
}

// ---------------------------------------------------------------------------------------------
// Registry

void PhysicsWorld::Add(Rigidbody* rb) {
  if (rb->_registered) return;
  rb->_registered = true;
  rb->_slot = static_cast<uint32_t>(_bodies.size());
  _bodies.push_back(rb);
  _bodiesSorted = false;
  MarkDirty(rb);
  _structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
  if (!rb->_registered) return;
  ReleaseJoints(rb);
  RemoveFromWorld(rb);
  for (Collider* c : _colliders)
    if (c->_body == rb) {
      if (!c->_object) c->_inWorld = false;
      c->_body = nullptr;
      c->_childIndex = -1;
      c->_dirty = true;
      _anyDirty = true;
    }
  rb->_colliders.clear();
  rb->_registered = false;
  Rigidbody* last = _bodies.back();
  _bodies[rb->_slot] = last;
  last->_slot = rb->_slot;
  _bodies.pop_back();
  _bodiesSorted = false;
  _structureDirty = true;
}

void PhysicsWorld::Add(Collider* c) {
  if (c->_registered) return;
  c->_registered = true;
  c->_slot = static_cast<uint32_t>(_colliders.size());
  _colliders.push_back(c);
  _byId[c->GetInstanceID()] = c;
  c->_dirty = true;
  _anyDirty = true;
  _structureDirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
  if (!c->_registered) return;
  RemoveFromWorld(c);
  c->_registered = false;
  _byId.erase(c->GetInstanceID());
  Collider* last = _colliders.back();
  _colliders[c->_slot] = last;
  last->_slot = c->_slot;
  _colliders.pop_back();
  _structureDirty = true;
}

void PhysicsWorld::Add(ConfigurableJoint* j) {
  if (j->_registered) return;
  j->_registered = true;
  j->_slot = static_cast<uint32_t>(_joints.size());
  _joints.push_back(j);
  MarkDirty(j);
}

void PhysicsWorld::Remove(ConfigurableJoint* j) {
  if (!j->_registered) return;
  j->Release();
  j->_registered = false;
  ConfigurableJoint* last = _joints.back();
  _joints[j->_slot] = last;
  last->_slot = j->_slot;
  _joints.pop_back();
}

void PhysicsWorld::MarkDirty(ConfigurableJoint* j) {
  j->_dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::ReleaseJoints(Rigidbody* rb) {
  for (ConfigurableJoint* j : _joints)
    if (j->_builtA == rb || j->_builtB == rb || (j->_constraint == nullptr && !j->_broken)) {
      j->Release();
      MarkDirty(j);
    }
}

void PhysicsWorld::MarkDirty(Rigidbody* rb) {
  rb->_dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::MarkDirty(Collider* c) {
  if (!c->_registered) return;
  if (c->_body && !c->_isTrigger && c->_inWorld) MarkDirty(c->_body);
  else c->_dirty = true;
  _anyDirty = true;
}

void PhysicsWorld::RemoveFromWorld(Rigidbody* rb) {
  if (rb->_inWorld) {
    _world->removeRigidBody(rb->_rb.get());
    rb->_inWorld = false;
  }
}

void PhysicsWorld::RemoveFromWorld(Collider* c) {
  if (c->_object) {
    if (c->_inWorld) _world->removeCollisionObject(c->_object.get());
    c->_object.reset();
    c->_compound.reset();
  } else if (c->_inWorld && c->_body) {
    // Out of the body's compound now: the shape goes with the collider.
    Rigidbody* rb = c->_body;
    ReleaseJoints(rb);
    if (rb->_inWorld) {
      _world->removeRigidBody(rb->_rb.get());
      rb->_inWorld = false;
    }
    if (rb->_compound && c->_shape) rb->_compound->removeChildShape(c->_shape.get());
    auto& cs = rb->_colliders;
    cs.erase(std::remove(cs.begin(), cs.end(), c), cs.end());
    MarkDirty(rb);
  }
  c->_shape.reset();
  c->_inWorld = false;
  c->_body = nullptr;
  c->_childIndex = -1;
}

// ---------------------------------------------------------------------------------------------
// Building Bullet objects

void PhysicsWorld::ResolveStructure() {
  _structureDirty = false;
  // Bodies first get their Bullet object so colliders can find them.
  for (Rigidbody* rb : _bodies)
    if (!rb->_rb) {
      btRigidBody::btRigidBodyConstructionInfo info(rb->_mass, nullptr, nullptr, btVector3(1, 1, 1));
      rb->_rb = std::make_unique<btRigidBody>(info);
      rb->_rb->setUserPointer(rb);
      rb->_rb->setUserIndex(kBodyTag);
      rb->_rb->setLinearVelocity(ToBt(rb->_pendingVelocity));
      rb->_rb->setAngularVelocity(ToBt(rb->_pendingAngular));
    }
  for (Collider* c : _colliders) {
    Rigidbody* rb = nullptr;
    for (Transform* t = c->transform(); t && !rb; t = t->parent())
      if (auto* b = t->gameObject()->GetComponent<Rigidbody>(); b && b->_registered) rb = b;
    const bool own = c->_isTrigger || !rb;
    const bool isOwn = c->_object != nullptr;
    if (c->_inWorld && rb == c->_body && own == isOwn) continue;
    if (c->_inWorld) RemoveFromWorld(c);
    c->_body = rb;
    if (own) {
      c->_dirty = true;
    } else {
      c->_dirty = false;
      MarkDirty(rb);
    }
    _anyDirty = true;
  }
}

void PhysicsWorld::Flush() {
  if (_structureDirty) ResolveStructure();
  if (!_anyDirty) return;
  _anyDirty = false;
  for (Rigidbody* rb : _bodies)
    if (rb->_dirty) RebuildBody(rb);
  for (Collider* c : _colliders)
    if (c->_dirty) RebuildOwn(c);
  for (ConfigurableJoint* j : _joints)
    if (j->_dirty) j->Build();
}

void PhysicsWorld::RebuildBody(Rigidbody* rb) {
  rb->_dirty = false;
  ReleaseJoints(rb);
  RemoveFromWorld(rb);
  Transform* t = rb->transform();
  rb->_colliders.clear();
  for (Collider* c : _colliders)
    if (c->_body == rb && !c->_isTrigger) rb->_colliders.push_back(c);
  std::sort(rb->_colliders.begin(), rb->_colliders.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });

  const btTransform objInv = ToBt(t->position(), t->rotation()).inverse();
  std::vector<btTransform> local;
  std::vector<float> volume;
  float totalVolume = 0;
  uint32_t layerBits = 1u << (t->gameObject()->layer() & 31);
  for (size_t i = 0; i < rb->_colliders.size(); i++) {
    Collider* c = rb->_colliders[i];
    c->_builtScale = c->transform()->lossyScale();
    c->_shape = c->BuildShape(c->_builtScale);
    c->_shape->setUserPointer(c);
    c->_childIndex = static_cast<int>(i);
    c->_stamp = c->transform()->ChangeStamp();
    c->_layer = c->gameObject()->layer();
    c->_inWorld = true;
    layerBits |= 1u << (c->_layer & 31);
    local.push_back(objInv * ShapePose(c));
    btVector3 mn, mx;
    c->_shape->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = mx - mn;
    float v = std::max(1e-9f, e.x() * e.y() * e.z());
    volume.push_back(v);
    totalVolume += v;
  }
  if (!rb->_customCenter) {
    btVector3 com(0, 0, 0);
    for (size_t i = 0; i < local.size(); i++) com += local[i].getOrigin() * (volume[i] / totalVolume);
    rb->_centerOfMass = FromBt(com);
  }
  // The colliders' inertia tensor about the centre of mass, on the object's axes.
  const btVector3 com = ToBt(rb->_centerOfMass);
  btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (size_t i = 0; i < local.size(); i++) {
    const float m = rb->_mass * volume[i] / totalVolume;
    btVector3 moments;
    rb->_colliders[i]->_shape->calculateLocalInertia(m, moments);
    const btMatrix3x3& r = local[i].getBasis();
    const btMatrix3x3 rotated = r.scaled(moments) * r.transpose();
    const btVector3 d = local[i].getOrigin() - com;
    const float dd = d.dot(d);
    const btMatrix3x3 shift(dd - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(), dd - d.y() * d.y(),
                            -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(), dd - d.z() * d.z());
    for (int row = 0; row < 3; row++) tensor[row] += rotated[row] + shift[row] * m;
  }
  // Its principal axes become the body frame unless a rotation was set; the moments are the
  // tensor's diagonal in that frame.
  if (!rb->_customInertiaRotation) rb->_inertiaRotation = FromBt(physics_internal::PrincipalAxes(tensor));
  const btMatrix3x3 axes(ToBt(rb->_inertiaRotation));
  const btMatrix3x3 principal = axes.transpose() * tensor * axes;
  if (!rb->_customInertia) {
    if (local.empty()) rb->_inertia = Vector3::one;
    else
      rb->_inertia = Vector3(std::max(1e-7f, principal[0][0]), std::max(1e-7f, principal[1][1]), std::max(1e-7f, principal[2][2]));
  }
  const btTransform frameInv = BodyFrameOffset(rb).inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(local.size()));
  for (size_t i = 0; i < local.size(); i++) compound->addChildShape(frameInv * local[i], rb->_colliders[i]->_shape.get());

  btRigidBody* body = rb->_rb.get();
  // A lone collider at the body frame needs no compound (cheaper contacts and queries).
  rb->_direct = false;
  if (rb->_colliders.size() == 1) {
    const btTransform& child = compound->getChildTransform(0);
    rb->_direct = child.getOrigin().fuzzyZero() && std::abs(std::abs(child.getRotation().w()) - 1.0f) < 1e-7f;
  }
  body->setCollisionShape(rb->_direct ? rb->_colliders[0]->_shape.get() : static_cast<btCollisionShape*>(compound.get()));
  rb->_compound = std::move(compound);
  const btTransform pose = ToBt(t->position(), t->rotation()) * BodyFrameOffset(rb);
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);
  body->setDamping(0, 0);
  body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  body->forceActivationState(DISABLE_DEACTIVATION);
  body->setUserIndex2(static_cast<int>(layerBits));
  rb->ApplyMassProperties();
  rb->ApplyFactors();
  if (rb->_ccd != CollisionDetectionMode::Discrete && !local.empty()) {
    btVector3 mn, mx;
    rb->_compound->getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 e = (mx - mn) * 0.5f;
    float r = std::min(e.x(), std::min(e.y(), e.z()));
    body->setCcdMotionThreshold(r * 0.5f);
    body->setCcdSweptSphereRadius(r * 0.4f);
  } else {
    body->setCcdMotionThreshold(0);
  }
  rb->_layer = t->gameObject()->layer();
  rb->_stamp = t->ChangeStamp();
  rb->_builtScale = t->lossyScale();
  rb->_depth = Depth(t);
  _bodiesSorted = false;
  _world->addRigidBody(body, static_cast<int>(layerBits), -1);
  if (!rb->_useGravity) body->setGravity(btVector3(0, 0, 0));
  rb->_inWorld = true;
}

void PhysicsWorld::RebuildOwn(Collider* c) {
  c->_dirty = false;
  if (c->_object && c->_inWorld) _world->removeCollisionObject(c->_object.get());
  Transform* t = c->transform();
  c->_builtScale = t->lossyScale();
  auto shape = c->BuildShape(c->_builtScale);
  shape->setUserPointer(c);
  auto compound = std::make_unique<btCompoundShape>(true, 1);
  compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(c->_builtScale, c->ShapeCenter()))),
                          shape.get());
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(compound.get());
  object->setUserPointer(c);
  object->setUserIndex(kColliderTag);
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (c->_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  flags |= c->_body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  object->setCollisionFlags(flags);
  if (c->_body || c->_isTrigger) object->forceActivationState(DISABLE_DEACTIVATION);
  object->setWorldTransform(ToBt(t->position(), t->rotation()));
  c->_layer = c->gameObject()->layer();
  object->setUserIndex2(static_cast<int>(1u << (c->_layer & 31)));
  c->_shape = std::move(shape);
  c->_compound = std::move(compound);
  c->_object = std::move(object);
  c->_childIndex = 0;
  c->_stamp = t->ChangeStamp();
  _world->addCollisionObject(c->_object.get(), static_cast<int>(1u << (c->_layer & 31)), -1);
  c->_inWorld = true;
}

btTransform PhysicsWorld::BodyFrameOffset(const Rigidbody* rb) {
  return btTransform(ToBt(rb->_inertiaRotation), ToBt(rb->_centerOfMass));
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() == kBodyTag) {
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    if (childIndex < 0) childIndex = 0;
    if (static_cast<size_t>(childIndex) < rb->_colliders.size()) return rb->_colliders[childIndex];
  }
  return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* o) {
  if (o->getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(o->getUserPointer());
  if (o->getUserIndex() == kColliderTag) return static_cast<Collider*>(o->getUserPointer())->_body;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::SyncIn(float dt) {
  Flush();
  for (Collider* c : _colliders) {
    if (!c->_inWorld) continue;
    const int layer = c->gameObject()->layer();
    if (layer != c->_layer) {
      c->_layer = layer;
      if (c->_object) {
        c->_object->setUserIndex2(static_cast<int>(1u << (layer & 31)));
        Refresh(c->_object.get());
      } else if (c->_body) {
        MarkDirty(c->_body);
      }
    }
  }
  for (Rigidbody* rb : _bodies) {
    if (!rb->_inWorld) continue;
    Transform* t = rb->transform();
    if (t->gameObject()->layer() != rb->_layer) MarkDirty(rb);
    if (t->ChangeStamp() != rb->_stamp) {
      if (t->lossyScale() != rb->_builtScale) {
        MarkDirty(rb);
        continue;
      }
      const btTransform target = ToBt(t->position(), t->rotation()) * BodyFrameOffset(rb);
      rb->_rb->setWorldTransform(target);
      if (!rb->_isKinematic) rb->_rb->setInterpolationWorldTransform(target);
      rb->_rb->activate(true);
      rb->_stamp = t->ChangeStamp();
      // Child colliders that moved on their own.
      bool childMoved = false;
      const btTransform frameInv = (ToBt(t->position(), t->rotation()) * BodyFrameOffset(rb)).inverse();
      for (Collider* c : rb->_colliders) {
        if (c->gameObject() == rb->gameObject()) {
          c->_stamp = c->transform()->ChangeStamp();
          continue;
        }
        if (c->transform()->ChangeStamp() == c->_stamp) continue;
        if (c->transform()->lossyScale() != c->_builtScale) {
          MarkDirty(rb);
          break;
        }
        btTransform local = frameInv * ShapePose(c);
        const btTransform& old = rb->_compound->getChildTransform(c->_childIndex);
        if (!(local.getOrigin() - old.getOrigin()).fuzzyZero() ||
            std::abs(std::abs(local.getRotation().dot(old.getRotation())) - 1.0f) > 1e-7f) {
          if (rb->_direct) {
            MarkDirty(rb);
          } else {
            rb->_compound->updateChildTransform(c->_childIndex, local, false);
            childMoved = true;
          }
        }
        c->_stamp = c->transform()->ChangeStamp();
      }
      if (childMoved) rb->_compound->recalculateLocalAabb();
    }
    if (!rb->_isKinematic) {
      // Drag as v / (1 + drag dt): stable at any drag.
      if (rb->_drag > 0) rb->_rb->setLinearVelocity(rb->_rb->getLinearVelocity() * (1.0f / (1.0f + rb->_drag * dt)));
      if (rb->_angularDrag > 0)
        rb->_rb->setAngularVelocity(rb->_rb->getAngularVelocity() * (1.0f / (1.0f + rb->_angularDrag * dt)));
    }
  }
  for (Collider* c : _colliders) {
    if (!c->_inWorld || !c->_object) continue;
    Transform* t = c->transform();
    if (t->ChangeStamp() == c->_stamp) continue;
    if (t->lossyScale() != c->_builtScale) {
      MarkDirty(c);
      continue;
    }
    c->_object->setWorldTransform(ToBt(t->position(), t->rotation()));
    _world->updateSingleAabb(c->_object.get());
    c->_stamp = t->ChangeStamp();
  }
  Flush();
}

void PhysicsWorld::WriteBack() {
  if (!_bodiesSorted) {
    for (Rigidbody* rb : _bodies) rb->_depth = Depth(rb->transform());
    std::stable_sort(_bodies.begin(), _bodies.end(), [](const Rigidbody* a, const Rigidbody* b) { return a->_depth < b->_depth; });
    for (size_t i = 0; i < _bodies.size(); i++) _bodies[i]->_slot = static_cast<uint32_t>(i);
    _bodiesSorted = true;
  }
  for (Rigidbody* rb : _bodies) {
    if (!rb->_inWorld || rb->_isKinematic) continue;
    btRigidBody* body = rb->_rb.get();
    const btVector3 w = body->getAngularVelocity();
    const float len = w.length();
    if (len > rb->_maxAngularVelocity && len > 0) body->setAngularVelocity(w * (rb->_maxAngularVelocity / len));
    const btTransform obj = body->getWorldTransform() * BodyFrameOffset(rb).inverse();
    rb->transform()->SetPositionAndRotation(FromBt(obj.getOrigin()), FromBt(obj.getRotation()));
  }
  for (Rigidbody* rb : _bodies) {
    if (!rb->_inWorld) continue;
    rb->_stamp = rb->transform()->ChangeStamp();
    for (Collider* c : rb->_colliders) c->_stamp = c->transform()->ChangeStamp();
  }
  // Triggers carried by bodies follow them.
  for (Collider* c : _colliders) {
    if (!c->_inWorld || !c->_object || !c->_body) continue;
    Transform* t = c->transform();
    if (t->ChangeStamp() == c->_stamp) continue;
    c->_object->setWorldTransform(ToBt(t->position(), t->rotation()));
    c->_stamp = t->ChangeStamp();
  }
}

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  SyncIn(dt);
  for (ConfigurableJoint* j : _joints) j->PreStep(dt);
  RefreshMaterials();
  _world->stepSimulation(dt, 0, dt);
  WriteBack();
  StepJoints(dt);
  DiffContacts();
}
