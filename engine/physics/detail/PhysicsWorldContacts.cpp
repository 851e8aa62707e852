// After each step: joint breaks, then the contact diff and its hooks.
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

using physics_internal::kContactOffset;
using physics_internal::kKeepOffset;
using physics_internal::PairKey;

namespace {
std::vector<Behaviour*> Receivers(Collider* c) {
  std::vector<Behaviour*> out;
  GameObject* go = c->gameObject();
  if (go && go->IsAlive() && go->activeInHierarchy()) go->GetComponents(out);
  Rigidbody* rb = c->attachedRigidbody();
  if (rb && rb->gameObject() != go && rb->gameObject()->activeInHierarchy()) rb->gameObject()->GetComponents(out);
  return out;
}
}  // namespace

void PhysicsWorld::StepJoints(float dt) {
  std::vector<Ref<ConfigurableJoint>> broken;
  for (ConfigurableJoint* j : _joints)
    if (j->PostStep(dt)) broken.emplace_back(j);
  // The body's object hears of it, then the joint goes.
  for (auto& ref : broken) {
    ConfigurableJoint* j = ref.get();
    if (!j) continue;
    const float force = j->BrokenBy();
    std::vector<Behaviour*> bs = j->gameObject()->GetComponents<Behaviour>();
    std::vector<Ref<Behaviour>> refs(bs.begin(), bs.end());
    for (auto& r : refs)
      if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) b->OnJointBreak(force);
    if (ref) Object::Destroy(ref.get());
  }
}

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

Collider* ById(const std::unordered_map<int, Collider*>& m, uint32_t id) {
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

void Deliver(const Event& e, Collider* self, Collider* other, bool selfIsA) {
  std::vector<Behaviour*> receivers = Receivers(self);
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
  PhysicsWorld::FillCollision(col, self, other, e.points, e.impulse, selfIsA);
  for (auto& r : refs) {
    Behaviour* b = r.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (e.kind == Kind::Enter) b->OnCollisionEnter(col);
    else if (e.kind == Kind::Stay) b->OnCollisionStay(col);
    else b->OnCollisionExit(col);
  }
}
}  // namespace

void PhysicsWorld::FillCollision(Collision& col, Collider* self, Collider* other, const std::vector<ContactPoint>& pointsOfA,
                                 Vector3 impulseOnA, bool selfIsA) {
  col._collider = other;
  col._rigidbody = other->attachedRigidbody();
  Rigidbody* mine = self->attachedRigidbody();
  Vector3 vSelf = mine ? mine->_preLinear : Vector3::zero;
  Vector3 vOther = col._rigidbody ? col._rigidbody->_preLinear : Vector3::zero;
  if (mine && mine->_isKinematic) vSelf = FromBt(mine->_rb->getLinearVelocity());
  if (col._rigidbody && col._rigidbody->_isKinematic) vOther = FromBt(col._rigidbody->_rb->getLinearVelocity());
  col._relativeVelocity = vOther - vSelf;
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
        Collider* c0 = ById(_byId, static_cast<uint32_t>(ids >> 32));
        Collider* c1 = ById(_byId, static_cast<uint32_t>(ids));
        known = c0 && c1;
        if (known) physics_internal::CombineMaterials(*c0, *c1, friction, restitution);
      }
      if (!known) continue;
      p.m_combinedFriction = friction;
      p.m_combinedRestitution = restitution;
    }
  }
}

void PhysicsWorld::DiffContacts() {
  std::unordered_map<uint64_t, PairNow> now;
  const int n = _dispatcher->getNumManifolds();
  for (int i = 0; i < n; i++) {
    btPersistentManifold* m = _dispatcher->getManifoldByIndexInternal(i);
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int k = 0; k < m->getNumContacts(); k++) {
      const btManifoldPoint& p = m->getContactPoint(k);
      Collider* c0 = nullptr;
      Collider* c1 = nullptr;
      if (p.m_userPersistentData) {
        const uint64_t ids = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p.m_userPersistentData));
        c0 = ById(_byId, static_cast<uint32_t>(ids >> 32));
        c1 = ById(_byId, static_cast<uint32_t>(ids));
        // The callback's first collider may belong to the manifold's second object.
        const btCollisionObject* own0 = c0 ? (c0->_object ? c0->_object.get() : (c0->_body ? c0->_body->_rb.get() : nullptr)) : nullptr;
        if (own0 != o0) std::swap(c0, c1);
      } else {
        c0 = ColliderOf(o0, p.m_index0);
        c1 = ColliderOf(o1, p.m_index1);
      }
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->_isTrigger || c1->_isTrigger;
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
    Deliver(e, a, b, true);
    a = e.a.get();
    b = e.b.get();
    if (!a || !b) continue;
    Deliver(e, b, a, false);
  }
}
