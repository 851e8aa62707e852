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
ColliderRecord* ById(const IdMap<ColliderRecord*>& m, uint32_t id) {
  ColliderRecord* const* c = m.Find(static_cast<int>(id));
  return c ? *c : nullptr;
}

// Of the behaviours on `go`, those whose type takes the hook (a behaviour without a type of its own
// reports its base's and is always asked).
void AppendReceivers(const GameObject* go, unsigned hook, std::vector<Behaviour*>& out) {
  // The type's hooks first: most components of a body (its transform, body, colliders, joints)
  // take none, and are passed over without a cast.
  for (const auto& c : go->Components()) {
    if (!c->IsAlive()) continue;
    const TypeInfo& t = c->GetType();
    if (&t != &Behaviour::StaticType() && !(t.Hooks() & hook)) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Contacts

// The behaviours on the collider's object and on the object of the body it moves with that take
// the event's hook; the report is built only when one of them does.
void PhysicsWorld::Deliver(const ContactEvent& e, const ContactPoint* points, Collider* self, Collider* other,
                           bool selfIsA) {
  const ColliderRecord* r = ById(_byId, static_cast<uint32_t>(self->GetInstanceID()));
  const BodyRecord* body = r ? r->body : nullptr;
  const bool enter = e.kind == ContactKind::Enter, stay = e.kind == ContactKind::Stay;
  const unsigned hook = e.trigger ? (enter  ? kHookTriggerEnter
                                     : stay ? kHookTriggerStay
                                            : kHookTriggerExit)
                                  : (enter  ? kHookCollisionEnter
                                     : stay ? kHookCollisionStay
                                            : kHookCollisionExit);
  _receivers.clear();
  GameObject* go = self->gameObject();
  if (go && go->IsAlive() && go->activeInHierarchy()) AppendReceivers(go, hook, _receivers);
  GameObject* bodyObject = body ? body->component->gameObject() : nullptr;
  if (bodyObject && bodyObject != go && bodyObject->activeInHierarchy()) AppendReceivers(bodyObject, hook, _receivers);
  if (_receivers.empty()) return;
  // Handlers may destroy what they are told about: held as handles, and the lists are this call's.
  std::vector<Ref<Behaviour>> refs(_receivers.begin(), _receivers.end());
  if (e.trigger) {
    for (auto& ref : refs) {
      Behaviour* b = ref.get();
      if (!b || !b->isActiveAndEnabled() || !other->IsAlive()) continue;
      if (e.kind == ContactKind::Enter) b->OnTriggerEnter(other);
      else if (e.kind == ContactKind::Stay) b->OnTriggerStay(other);
      else b->OnTriggerExit(other);
    }
    return;
  }
  Collision col;
  FillCollision(col, self, other, points, e.pointCount, e.impulse, selfIsA);
  for (auto& ref : refs) {
    Behaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    if (e.kind == ContactKind::Enter) b->OnCollisionEnter(col);
    else if (e.kind == ContactKind::Stay) b->OnCollisionStay(col);
    else b->OnCollisionExit(col);
  }
}

void PhysicsWorld::FillCollision(Collision& col, Collider* self, Collider* other, const ContactPoint* pointsOfA,
                                 size_t count, Vector3 impulseOnA, bool selfIsA) const {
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
  col._contacts.reserve(count);
  for (size_t i = 0; i < count; i++) {
    const ContactPoint& p = pointsOfA[i];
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

bool PhysicsWorld::IsTouching(uint64_t key) const {
  auto it =
      std::lower_bound(_pairs.begin(), _pairs.end(), key, [](const PairState& p, uint64_t k) { return p.key < k; });
  return it != _pairs.end() && it->key == key;
}

void PhysicsWorld::DiffContacts() {
  // Every touching point, in the order Bullet holds them.
  _pointsNow.clear();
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
      if (p.getDistance() > (trigger ? 0.0f : IsTouching(key) ? kKeepOffset : kContactOffset)) continue;
      const bool aIs0 = c0->GetInstanceID() < c1->GetInstanceID();
      PointNow& pn = _pointsNow.emplace_back();
      pn.key = key;
      pn.order = static_cast<uint32_t>(_pointsNow.size());
      pn.a = aIs0 ? c0 : c1;
      pn.b = aIs0 ? c1 : c0;
      pn.trigger = trigger;
      if (trigger) continue;
      // Bullet's normal points from body 1 toward body 0.
      const Vector3 normal0 = FromBt(p.m_normalWorldOnB);
      pn.point.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      pn.point.normal = aIs0 ? normal0 : -normal0;
      pn.point.separation = p.getDistance();
      pn.impulse = p.m_appliedImpulse;
    }
  }
  // By pair, each pair's points in the order found (a stable sort would want a buffer each step).
  std::sort(_pointsNow.begin(), _pointsNow.end(),
            [](const PointNow& x, const PointNow& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });

  // Enter or stay for each pair now touching, exit for each that no longer is.
  _events.clear();
  _eventPoints.clear();
  _pairsNow.clear();
  for (size_t i = 0; i < _pointsNow.size();) {
    const PointNow& first = _pointsNow[i];
    ContactEvent e;
    e.trigger = first.trigger;
    e.firstPoint = static_cast<uint32_t>(_eventPoints.size());
    size_t end = i;
    for (; end < _pointsNow.size() && _pointsNow[end].key == first.key; end++) {
      const PointNow& p = _pointsNow[end];
      e.trigger = p.trigger;
      if (p.trigger) continue;
      _eventPoints.push_back(p.point);
      e.impulse += p.point.normal * p.impulse;
    }
    e.pointCount = static_cast<uint32_t>(_eventPoints.size()) - e.firstPoint;
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), first.key,
                               [](const PairState& q, uint64_t k) { return q.key < k; });
    const bool known = it != _pairs.end() && it->key == first.key && it->trigger == e.trigger;
    e.kind = known ? ContactKind::Stay : ContactKind::Enter;
    e.a = Ref<Collider>(first.a);
    e.b = Ref<Collider>(first.b);
    _pairsNow.push_back(PairState{first.key, e.a, e.b, e.trigger});
    _events.push_back(std::move(e));
    i = end;
  }
  for (const PairState& ps : _pairs) {
    auto it = std::lower_bound(_pairsNow.begin(), _pairsNow.end(), ps.key,
                               [](const PairState& q, uint64_t k) { return q.key < k; });
    if (it != _pairsNow.end() && it->key == ps.key && it->trigger == ps.trigger) continue;
    if (!ps.a || !ps.b) continue;
    ContactEvent e;
    e.kind = ContactKind::Exit;
    e.trigger = ps.trigger;
    e.a = ps.a;
    e.b = ps.b;
    _events.push_back(std::move(e));
  }
  _pairs.swap(_pairsNow);

  // Stable order: by the pair's instance ids, exits last. No two events that are delivered compare
  // equal (one per pair and kind; an event with a side gone is skipped), so a plain sort will do.
  std::sort(_events.begin(), _events.end(), [](const ContactEvent& x, const ContactEvent& y) {
    if ((x.kind == ContactKind::Exit) != (y.kind == ContactKind::Exit)) return y.kind == ContactKind::Exit;
    const int xa = x.a ? x.a->GetInstanceID() : 0, ya = y.a ? y.a->GetInstanceID() : 0;
    if (xa != ya) return xa < ya;
    const int xb = x.b ? x.b->GetInstanceID() : 0, yb = y.b ? y.b->GetInstanceID() : 0;
    return xb < yb;
  });
  // A handler may step the world again (Physics::Simulate): the lists being delivered are taken out
  // of the world first, and given back with their room afterwards.
  std::vector<ContactEvent> events;
  std::vector<ContactPoint> points;
  events.swap(_events);
  points.swap(_eventPoints);
  for (const ContactEvent& e : events) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) continue;
    Deliver(e, points.data() + e.firstPoint, a, b, true);
    a = e.a.get();
    b = e.b.get();
    if (!a || !b) continue;
    Deliver(e, points.data() + e.firstPoint, b, a, false);
  }
  events.clear();
  if (events.capacity() > _events.capacity()) _events.swap(events);
  if (points.capacity() > _eventPoints.capacity()) _eventPoints.swap(points);
}
