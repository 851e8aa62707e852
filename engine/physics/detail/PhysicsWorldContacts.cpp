// After each step: the contact diff and its hooks.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

using physics_internal::kContactOffset;
using physics_internal::kKeepOffset;
using physics_internal::PairKey;

namespace {
// The behaviours on the collider's object and on the object of the body it moves with.
std::vector<Behaviour*> Receivers(Collider* c, const BodyRecord* body) {
  std::vector<Behaviour*> out;
  GameObject* go = c->gameObject();
  if (go && go->IsAlive() && go->activeInHierarchy()) go->GetComponents(out);
  GameObject* bodyObject = body ? body->component->gameObject() : nullptr;
  if (bodyObject && bodyObject != go && bodyObject->activeInHierarchy()) bodyObject->GetComponents(out);
  return out;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Contacts

namespace {
struct PairNow {
  Collider* a = nullptr;  // lower instance id
  Collider* b = nullptr;
  bool trigger = false;
  std::vector<ContactPoint> points;  // seen from a
  Vector3 impulse;                   // on a
};

ColliderRecord* ById(const std::unordered_map<int, ColliderRecord*>& m, uint32_t id) {
  auto it = m.find(static_cast<int>(id));
  return it == m.end() ? nullptr : it->second;
}

enum class Kind { Enter, Stay, Exit };
struct Event {
  Kind kind;
  bool trigger;
  Ref<Collider> a, b;
  std::vector<ContactPoint> points;
  Vector3 impulse;
};

void Deliver(const PhysicsWorld& w, const Event& e, Collider* self, const BodyRecord* selfBody, Collider* other,
             bool selfIsA) {
  std::vector<Behaviour*> receivers = Receivers(self, selfBody);
  if (receivers.empty()) return;
  std::vector<Ref<Behaviour>> refs(receivers.begin(), receivers.end());
  if (e.trigger) {
    for (auto& r : refs) {
      Behaviour* b = r.get();
      if (!b || !b->isActiveAndEnabled() || !other->IsAlive()) continue;
      if (e.kind == Kind::Enter) b->OnTriggerEnter(other);
      else if (e.kind == Kind::Stay) b->OnTriggerStay(other);
      else b->OnTriggerExit(other);
    }
    return;
  }
  Collision col;
  w.FillCollision(col, self, other, e.points, e.impulse, selfIsA);
  for (auto& r : refs) {
    Behaviour* b = r.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (e.kind == Kind::Enter) b->OnCollisionEnter(col);
    else if (e.kind == Kind::Stay) b->OnCollisionStay(col);
    else b->OnCollisionExit(col);
  }
}
}  // namespace

void PhysicsWorld::FillCollision(Collision& col, Collider* self, Collider* other,
                                 const std::vector<ContactPoint>& pointsOfA, Vector3 impulseOnA, bool selfIsA) const {
  col._collider = other;
  col._rigidbody = other->attachedRigidbody();
  // Velocities before the solver; a kinematic body's own velocity.
  auto velocity = [&](const Collider* c) {
    const ColliderRecord* r = ById(_byId, static_cast<uint32_t>(c->GetInstanceID()));
    const BodyRecord* b = r ? r->body : nullptr;
    if (!b) return Vector3::zero;
    return b->settings->isKinematic && b->rb ? FromBt(b->rb->getLinearVelocity()) : b->preLinear;
  };
  col._relativeVelocity = velocity(other) - velocity(self);
  col._impulse = selfIsA ? impulseOnA : -impulseOnA;
  col._contacts.reserve(pointsOfA.size());
  for (const ContactPoint& p : pointsOfA) {
    ContactPoint q = p;
    q.thisCollider = self;
    q.otherCollider = other;
    if (!selfIsA) q.normal = -p.normal;
    col._contacts.push_back(q);
  }
}

void physics_internal::CombineMaterials(const Collider& a, const Collider& b, float& friction, float& restitution) {
  const PhysicMaterial& m0 = a.EffectiveMaterial();
  const PhysicMaterial& m1 = b.EffectiveMaterial();
  friction = PhysicMaterial::Combine(m0.dynamicFriction, m0.frictionCombine, m1.dynamicFriction, m1.frictionCombine);
  restitution = PhysicMaterial::Combine(m0.bounciness, m0.bounceCombine, m1.bounciness, m1.bounceCombine);
}

// Bullet combines materials only for points it adds; points it keeps would hold on to a swapped or
// edited material for as long as the bodies touch. Recombine them before each solve, once per run
// of points of the same collider pair (in practice once per manifold).
void PhysicsWorld::RefreshMaterials() {
  const int n = _dispatcher->getNumManifolds();
  for (int i = 0; i < n; i++) {
    btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    void* pair = nullptr;
    bool known = false;
    float friction = 0, restitution = 0;
    for (int k = 0; k < m->getNumContacts(); k++) {
      btManifoldPoint& p = m->getContactPoint(k);
      if (!p.m_userPersistentData) continue;
      if (p.m_userPersistentData != pair) {
        pair = p.m_userPersistentData;
        const uint64_t ids = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pair));
        const ColliderRecord* c0 = ById(_byId, static_cast<uint32_t>(ids >> 32));
        const ColliderRecord* c1 = ById(_byId, static_cast<uint32_t>(ids));
        known = c0 && c1;
        if (known) physics_internal::CombineMaterials(*c0->owner, *c1->owner, friction, restitution);
      }
      if (!known) continue;
      p.m_combinedFriction = friction;
      p.m_combinedRestitution = restitution;
    }
  }
}

void PhysicsWorld::DiffContacts() {
  auto BodyOfCollider = [this](const Collider* c) -> const BodyRecord* {
    const ColliderRecord* r = ById(_byId, static_cast<uint32_t>(c->GetInstanceID()));
    return r ? r->body : nullptr;
  };
  std::unordered_map<uint64_t, PairNow> now;
  const int n = _dispatcher->getNumManifolds();
  for (int i = 0; i < n; i++) {
    btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Points of one collider pair come in runs: look the pair up once per run.
    void* run = nullptr;
    const ColliderRecord* run0 = nullptr;
    const ColliderRecord* run1 = nullptr;
    for (int k = 0; k < m->getNumContacts(); k++) {
      const btManifoldPoint& p = m->getContactPoint(k);
      Collider* c0 = nullptr;
      Collider* c1 = nullptr;
      bool trigger = false;
      if (p.m_userPersistentData) {
        if (p.m_userPersistentData != run) {
          run = p.m_userPersistentData;
          const uint64_t ids = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(run));
          run0 = ById(_byId, static_cast<uint32_t>(ids >> 32));
          run1 = ById(_byId, static_cast<uint32_t>(ids));
        }
        const ColliderRecord* r0 = run0;
        const ColliderRecord* r1 = run1;
        if (!r0 || !r1) continue;
        // The callback's first collider may belong to the manifold's second object.
        const btCollisionObject* own0 = r0->object ? r0->object.get() : (r0->body ? r0->body->rb.get() : nullptr);
        if (own0 != o0) std::swap(r0, r1);
        c0 = r0->owner;
        c1 = r1->owner;
        trigger = r0->isTrigger || r1->isTrigger;
      } else {
        c0 = ColliderOf(o0, p.m_index0);
        c1 = ColliderOf(o1, p.m_index1);
        trigger = (c0 && c0->isTrigger()) || (c1 && c1->isTrigger());
      }
      if (!c0 || !c1 || c0 == c1) continue;
      // Touching starts inside the contact offset and lasts while Bullet keeps the point.
      const uint64_t key = PairKey(c0->GetInstanceID(), c1->GetInstanceID());
      const bool known = _pairs.count(key) != 0;
      if (p.getDistance() > (trigger ? 0.0f : known ? kKeepOffset : kContactOffset)) continue;
      const bool aIs0 = c0->GetInstanceID() < c1->GetInstanceID();
      PairNow& pn = now[key];
      pn.a = aIs0 ? c0 : c1;
      pn.b = aIs0 ? c1 : c0;
      pn.trigger = trigger;
      if (trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 normal0 = FromBt(p.m_normalWorldOnB);
      ContactPoint cp;
      cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      cp.normal = aIs0 ? normal0 : -normal0;
      cp.separation = p.getDistance();
      pn.points.push_back(cp);
      pn.impulse += cp.normal * p.m_appliedImpulse;
    }
  }

  std::vector<Event> events;
  for (auto& [key, pn] : now) {
    auto it = _pairs.find(key);
    const bool known = it != _pairs.end() && it->second.trigger == pn.trigger;
    events.push_back({known ? Kind::Stay : Kind::Enter, pn.trigger, Ref<Collider>(pn.a), Ref<Collider>(pn.b),
                      std::move(pn.points), pn.impulse});
  }
  for (auto& [key, ps] : _pairs) {
    auto it = now.find(key);
    if (it != now.end() && it->second.trigger == ps.trigger) continue;
    if (ps.a && ps.b) events.push_back({Kind::Exit, ps.trigger, ps.a, ps.b, {}, Vector3::zero});
  }
  _pairs.clear();
  for (auto& [key, pn] : now) _pairs[key] = PairState{Ref<Collider>(pn.a), Ref<Collider>(pn.b), pn.trigger};

  // Stable order: by the pair's instance ids, exits last.
  std::stable_sort(events.begin(), events.end(), [](const Event& x, const Event& y) {
    if ((x.kind == Kind::Exit) != (y.kind == Kind::Exit)) return y.kind == Kind::Exit;
    const int xa = x.a ? x.a->GetInstanceID() : 0, ya = y.a ? y.a->GetInstanceID() : 0;
    if (xa != ya) return xa < ya;
    const int xb = x.b ? x.b->GetInstanceID() : 0, yb = y.b ? y.b->GetInstanceID() : 0;
    return xb < yb;
  });
  for (const Event& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    Deliver(*this, e, a, BodyOfCollider(a), b, true);
    a = e.a.get();
    b = e.b.get();
    if (!a || !b) continue;
    Deliver(*this, e, b, BodyOfCollider(b), a, false);
  }
}
