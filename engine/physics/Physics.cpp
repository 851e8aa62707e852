/*
 * Forwards world settings to the one PhysicsWorld and answers spatial queries through Bullet.
 * Casts, sweeps and overlaps flush the world, hand Bullet a collector and let it filter in two
 * stages: QueryFilter::Object on the whole Bullet object, then QueryFilter::Accept on the single
 * collider. Raw hits are then ordered by distance or instance id, so results don't depend on the
 * order in which Bullet reports them. ClosestPoint and ComputePenetration work on poses given by
 * the caller instead and use no layer filter.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldInternal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().SetGravity(g); }
int Physics::defaultSolverIterations() { return PhysicsWorld::Get().solverIterations(); }
void Physics::SetDefaultSolverIterations(int n) { PhysicsWorld::Get().SetSolverIterations(n); }
void Physics::Simulate(float step) { PhysicsWorld::Get().Step(step); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { PhysicsWorld::Get().queriesHitTriggers = on; }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  // The world stores which layers do collide, so the flag is inverted here and again in the
  // getter.
  PhysicsWorld::Get().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // A layer outside 0 to 31 answers false, meaning "not ignored", without asking the world.
  if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
  return !PhysicsWorld::Get().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  // A null or destroyed collider is logged and the ignored pairs stay as they were.
  if (!a || !b || !a->IsAlive() || !b->IsAlive()) {
    Debug::LogError("physics: ignore collision needs two colliders");
    return;
  }
  PhysicsWorld::Get().SetIgnored(a, b, ignore);
}
bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
  if (!a || !b) return false;
  return PhysicsWorld::Get().Ignored(a, b);
}

bool Physics::LoadSettings(const std::string& path) { return PhysicsWorld::Get().LoadSettings(path); }
std::string Physics::DefaultSettingsPath() { return Resources::Root() + "/Settings/Physics.json"; }

// ---------------------------------------------------------------------------------------------
namespace {
// Settles the trigger choice once, when a query's filter is built. Ignore and Collide override the
// global setting; only UseGlobal reads it.
bool HitsTriggers(QueryTriggerInteraction q) {
  if (q == QueryTriggerInteraction::UseGlobal) return PhysicsWorld::Get().queriesHitTriggers;
  return q == QueryTriggerInteraction::Collide;
}

// Two-stage filter. One Bullet object may hold several colliders on different layers, so Object
// can only rule out whole objects, and Accept must still run on the collider that was found.
struct QueryFilter {
  uint32_t mask;
  bool triggers;
  bool Object(const btBroadphaseProxy* p) const {
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    // User index 0 marks an object that queries skip. The second index is read as a set of layer
    // bits, and one shared bit is enough: bits 0b0110 against mask 0b0100 pass.
    return o->getUserIndex() != 0 && (static_cast<uint32_t>(o->getUserIndex2()) & mask) != 0;
  }
  bool Accept(const Collider* c) const {
    // Takes null, so lookups that find no collider can be passed straight in. With mask 8, layer 3
    // passes because 8 >> 3 is 1. The & 31 keeps the shift below the width of the mask, where it
    // would be undefined.
    return c && c->IsAlive() && ((mask >> (c->gameObject()->layer() & 31)) & 1u) && (triggers || !c->isTrigger());
  }
};

// Bullet reports a compound's child with shape part -1 and the child's index in the triangle
// field. For a plain shape or a real mesh triangle the answer is child 0.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : 0;
}

// Length that covers the whole world from `origin`, so huge distances keep float precision.
float Reach(btCollisionWorld* world, const btVector3& origin, float maxDistance) {
  btVector3 mn, mx;
  world->getBroadphase()->getBroadphaseAabb(mn, mx);
  float far = 0;
  for (int i = 0; i < 8; i++) {
    // The low three bits of i choose min or max for each axis, so the eight passes visit all
    // corners of the world's box: i = 5 takes max x, min y, max z.
    btVector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(), (i & 4) ? mx.z() : mn.z());
    far = std::max(far, (corner - origin).length());
  }
  // With the farthest corner 50 away, the default 1e30 becomes 51, while a maxDistance of 10 stays
  // 10.
  return std::min(maxDistance, far + 1.0f);
}

// Serves both ray modes. For the closest hit it keeps one entry and lowers m_closestHitFraction,
// which lets Bullet drop farther candidates; for all hits it leaves the fraction alone and
// collects.
struct RayCollector : btCollisionWorld::RayResultCallback {
  QueryFilter filter;
  btVector3 from, dir;
  float length = 0;
  bool closestOnly = true;
  std::vector<RaycastHit> hits;

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.Object(p); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
    // Returning the fraction unchanged means a rejected collider doesn't shorten the ray or hide
    // what lies behind it.
    if (!filter.Accept(c)) return m_closestHitFraction;
    RaycastHit h;
    // The fraction is relative to the cast length from Reach, not to the caller's maxDistance:
    // 0.25 of a length of 40 is 10.
    h.distance = r.m_hitFraction * length;
    h.point = FromBt(from + dir * h.distance);
    // Some shapes report the normal in the object's space. It is a direction, so only the rotation
    // is applied, not the translation.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    h.normal = FromBt(n.normalized());
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    if (closestOnly) {
      // The empty test admits the first hit even at fraction 1, where the strict comparison would
      // refuse it.
      if (hits.empty() || r.m_hitFraction < m_closestHitFraction) {
        hits.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
      }
      return m_closestHitFraction;
    }
    hits.push_back(h);
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;
  }
};

// Gathers the colliders that touch the query object. `query` and `found` must be set before the
// test runs, since the callback uses both without a check.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  QueryFilter filter;
  const btCollisionObject* query = nullptr;
  std::vector<Collider*>* found = nullptr;  // may repeat a collider; sorted and made unique after

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.Object(p); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports near misses, with a positive gap. Touching exactly, at distance 0,
    // counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // The query object can arrive on either side. The other side's collider is looked up by shape
    // because its object may be a body holding several colliders.
    const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
    Collider* c = PhysicsWorld::ColliderOfShape(other->getCollisionShape());
    if (filter.Accept(c)) found->push_back(c);
    return 0;
  }
};

// Fills `out` (cleared first), so per-step callers can keep one list and allocate nothing.
void Overlap(btCollisionShape& shape, const btTransform& pose, int32_t layerMask, QueryTriggerInteraction q,
             std::vector<Collider*>& out) {
  out.clear();
  PhysicsWorld& w = PhysicsWorld::Get();
  // Flush must come before the test, so that it sees changes made since the last step.
  w.Flush();
  // This object is never added to the world; it only lends the shape and pose to the test and
  // borrows `shape` until the function returns.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  OverlapCollector cb;
  cb.filter = {static_cast<uint32_t>(layerMask), HitsTriggers(q)};
  cb.query = &query;
  cb.found = &out;
  // -1 sets all group and mask bits, so Bullet's own filtering stays out of the way and
  // QueryFilter alone decides.
  cb.m_collisionFilterGroup = -1;
  cb.m_collisionFilterMask = -1;
  w.World()->contactTest(&query, cb);
  // One collider can give several contact points. Sorting puts its repeats side by side, which
  // std::unique needs, and SphereCast relies on this same order for its binary search.
  std::sort(out.begin(), out.end(),
            [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int32_t layerMask,
                               QueryTriggerInteraction q) {
  std::vector<Collider*> out;
  Overlap(shape, pose, layerMask, q, out);
  return out;
}

// Equal distances fall back to the instance id. The stable sort keeps the reported order when one
// collider is hit twice at the same distance.
void SortHits(std::vector<RaycastHit>& hits) {
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
  });
}

bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, QueryTriggerInteraction q,
             bool all, std::vector<RaycastHit>& out) {
  out.clear();
  // Written as !(x > 0) so that NaN is refused along with zero and negatives. The squared limit
  // refuses directions shorter than 1e-10, which can't be normalized reliably; `out` is already
  // empty by then.
  if (!(maxDistance > 0) || direction.sqrMagnitude() < 1e-20f) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Flush();
  RayCollector cb;
  cb.filter = {static_cast<uint32_t>(layerMask), HitsTriggers(q)};
  cb.from = ToBt(origin);
  // A unit direction makes fraction times length a distance in world units, whatever the length of
  // the caller's vector.
  cb.dir = ToBt(direction.normalized());
  cb.length = Reach(w.World(), cb.from, maxDistance);
  cb.closestOnly = !all;
  cb.m_collisionFilterGroup = -1;
  cb.m_collisionFilterMask = -1;
  if (all) cb.m_flags = 0;
  w.World()->rayTest(cb.from, cb.from + cb.dir * cb.length, cb);
  out = std::move(cb.hits);
  SortHits(out);
  return !out.empty();
}
}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction q) {
  // Main thread only; kept between calls so a per-step probe allocates nothing.
  static std::vector<RaycastHit> hits;
  // On a miss `hit` keeps what the caller had in it.
  if (!CastRay(origin, direction, maxDistance, layerMask, q, false, hits)) return false;
  hit = hits.front();
  return true;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction q) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction q) {
  return Raycast(ray.origin, ray.direction(), hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction q) {
  std::vector<RaycastHit> hits;
  CastRay(origin, direction, maxDistance, layerMask, q, true, hits);
  return hits;
}

namespace {
// Must stay the same order as the sort inside Overlap, because SweepCollector searches that list
// with it.
bool ByInstanceId(const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// Keeps the single best hit of a sweep. `skip` is dereferenced without a check, so it must be set,
// sorted and alive for the whole sweep.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  QueryFilter filter;
  const std::vector<Collider*>* skip = nullptr;  // sorted by instance id
  btVector3 from, dir;
  float length = 0;
  bool found = false;
  RaycastHit best;

  bool needsCollision(btBroadphaseProxy* p) const override { return filter.Object(p); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
    // Accept comes first because it refuses null, which the search's comparison would dereference.
    // A skipped collider leaves the fraction alone, so the sweep carries on past it.
    if (!filter.Accept(c) || std::binary_search(skip->begin(), skip->end(), c, ByInstanceId))
      return m_closestHitFraction;
    const float d = r.m_hitFraction * length;
    // On equal distance the lower instance id wins: if ids 7 and 4 are both reported at 2.5, 4 is
    // kept in either order.
    if (found && (d > best.distance || (d == best.distance && c->GetInstanceID() > best.collider->GetInstanceID())))
      return m_closestHitFraction;
    found = true;
    best.distance = d;
    // Despite its name, this point is in world space for a sweep, so it needs no transform.
    best.point = FromBt(r.m_hitPointLocal);
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    best.normal = FromBt(n.normalized());
    best.collider = c;
    best.rigidbody = c->attachedRigidbody();
    m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
};
}  // namespace

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction q) {
  if (!(maxDistance > 0) || !(radius > 0) || direction.sqrMagnitude() < 1e-20f) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  btSphereShape sphere(radius);
  // Main thread only; kept between calls so a per-step probe allocates nothing.
  static std::vector<Collider*> start;
  // Finds what the sphere touches at the start, with the same filter as the sweep, so those
  // colliders can be skipped. This call also flushes the world for the sweep below.
  Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)), layerMask, q, start);
  SweepCollector cb;
  cb.filter = {static_cast<uint32_t>(layerMask), HitsTriggers(q)};
  cb.skip = &start;
  cb.from = ToBt(origin);
  cb.dir = ToBt(direction.normalized());
  cb.length = Reach(w.World(), cb.from, maxDistance);
  cb.m_collisionFilterGroup = -1;
  cb.m_collisionFilterMask = -1;
  // A sphere looks the same in any rotation, so both ends use identity and only the centre moves.
  const btTransform a(btQuaternion::getIdentity(), cb.from);
  const btTransform b(btQuaternion::getIdentity(), cb.from + cb.dir * cb.length);
  w.World()->convexSweepTest(&sphere, a, b, cb, 0);
  if (!cb.found) return false;
  hit = cb.best;
  return true;
}

namespace {
struct NearBoxCollector : btBroadphaseAabbCallback {
  QueryFilter filter;
  std::vector<Collider*>* found = nullptr;
  // Returning true asks the broadphase to go on, so it is returned for rejected objects too.
  bool process(const btBroadphaseProxy* p) override {
    if (!filter.Object(p)) return true;
    auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
    // A body's object holds all its colliders, each of its own layer.
    if (const BodyRecord* rb = PhysicsWorld::BodyOf(o); rb && o->getUserIndex() == physics_internal::kBodyTag) {
      // The box was tested against the whole body, so a collider of that body can be listed
      // although it lies away from the query box itself.
      for (const ColliderRecord* c : rb->colliders)
        if (filter.Accept(c->owner)) found->push_back(c->owner);
    } else if (Collider* c = PhysicsWorld::ColliderOf(o, 0); filter.Accept(c)) {
      found->push_back(c);
    }
    return true;
  }
};
}  // namespace

int Physics::CollidersNearBox(Vector3 min, Vector3 max, std::vector<Collider*>& results, int32_t layerMask,
                              QueryTriggerInteraction q) {
  results.clear();
  PhysicsWorld& w = PhysicsWorld::Get();
  w.Flush();
  NearBoxCollector cb;
  cb.filter = {static_cast<uint32_t>(layerMask), HitsTriggers(q)};
  cb.found = &results;
  w.World()->getBroadphase()->aabbTest(ToBt(min), ToBt(max), cb);
  std::sort(results.begin(), results.end(), ByInstanceId);
  results.erase(std::unique(results.begin(), results.end()), results.end());
  return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction q) {
  if (!(radius > 0)) return {};
  btSphereShape sphere(radius);
  return Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, q);
}

int Physics::OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& results, int32_t layerMask,
                           QueryTriggerInteraction q) {
  // Cleared before the radius check, so a bad radius leaves an empty list and not the last call's
  // results.
  results.clear();
  if (!(radius > 0)) return 0;
  btSphereShape sphere(radius);
  Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, q, results);
  return static_cast<int>(results.size());
}

int Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius, std::vector<Collider*>& results,
                            int32_t layerMask, QueryTriggerInteraction q) {
  results.clear();
  if (!(radius > 0)) return 0;
  const btVector3 a = ToBt(point0), b = ToBt(point1);
  const btVector3 axis = b - a;
  const float length = axis.length();
  // Points that nearly meet give no usable axis, and dividing by the length would blow up, so the
  // sphere query takes over.
  if (!(length > 1e-6f)) return OverlapSphere(point0, radius, results, layerMask, q);
  // Bullet's capsule lies along its local y, the segment between its two cap centres.
  btCapsuleShape capsule(radius, length);
  // Turns local y onto the axis. From (0,0,0) to (0,0,4) with radius 0.5, y turns to z, the centre
  // is (0,0,2) and the volume spans z from -0.5 to 4.5.
  const btQuaternion turn = shortestArcQuat(btVector3(0, 1, 0), axis / length);
  Overlap(capsule, btTransform(turn, (a + b) * 0.5f), layerMask, q, results);
  return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction q) {
  // Negative extents count as their size, so -1 acts as 1, while a zero or NaN extent gives an
  // empty result.
  Vector3 h(std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z));
  if (!(h.x > 0 && h.y > 0 && h.z > 0)) return {};
  btBoxShape box(ToBt(h));
  // The collision margin is capped at a fifth of the smallest half extent, so it stays small
  // beside a thin box: 0.1 gives 0.02, while 1 gives 0.04.
  box.setMargin(std::min(0.04f, 0.2f * std::min(h.x, std::min(h.y, h.z))));
  return Overlap(box, ToBt(center, orientation.normalized()), layerMask, q);
}

bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask, QueryTriggerInteraction q) {
  // Main thread only; kept between calls so a per-step check allocates nothing.
  static std::vector<Collider*> found;
  return OverlapSphere(position, radius, found, layerMask, q) > 0;
}

Vector3 Physics::ClosestPoint(Vector3 point, Collider* collider, Vector3 position, Quaternion rotation) {
  if (!collider || !collider->IsAlive()) return point;
  // The scale comes from the collider's current transform, although position and rotation are the
  // caller's.
  const Vector3 scale = collider->transform()->lossyScale();
  const Quaternion r = rotation.normalized();
  // Undoes position and rotation but not scale, which is passed on separately. With the pose at
  // (10,0,0) unrotated, point (12,0,0) becomes (2,0,0), and the answer is moved back the same way.
  const Vector3 local = Quaternion::Inverse(r) * (point - position);
  return position + r * collider->ClosestPointLocal(local, scale);
}

namespace {
// Keeps the deepest contact of one pair. Penetration is a negative distance, so -0.2 becomes depth
// 0.2; starting from 0 ignores gaps and mere touching.
struct PenetrationCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* a = nullptr;
  float depth = 0;
  btVector3 normal{0, 0, 0};
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    const float d = -cp.getDistance();
    if (d <= depth) return 0;
    depth = d;
    // The normal points from the second object toward the first.
    normal = w0->getCollisionObject() == a ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    return 0;
  }
};
}  // namespace

bool Physics::ComputePenetration(Collider* a, Vector3 positionA, Quaternion rotationA, Collider* b, Vector3 positionB,
                                 Quaternion rotationB, Vector3& direction, float& distance) {
  // Both outputs are reset before any check, so a false return leaves them at zero.
  direction = Vector3::zero;
  distance = 0;
  if (!a || !b || !a->IsAlive() || !b->IsAlive()) return false;
  PhysicsWorld& w = PhysicsWorld::Get();
  const Vector3 sa = a->transform()->lossyScale(), sb = b->transform()->lossyScale();
  // Shapes are built anew for this call and must outlive the test, since the two objects hold only
  // raw pointers to them.
  auto shapeA = a->BuildShape(sa);
  auto shapeB = b->BuildShape(sb);
  btCollisionObject oa, ob;
  oa.setCollisionShape(shapeA.get());
  ob.setCollisionShape(shapeB.get());
  // The shape's centre is scaled, then rotated, then added to the position: centre (0.5,0,0) at
  // scale (2,1,1) unrotated shifts it by (1,0,0).
  oa.setWorldTransform(ToBt(positionA + rotationA * Vector3::Scale(sa, a->ShapeCenter()), rotationA.normalized()));
  ob.setWorldTransform(ToBt(positionB + rotationB * Vector3::Scale(sb, b->ShapeCenter()), rotationB.normalized()));
  PenetrationCollector cb;
  cb.a = &oa;
  cb.m_collisionFilterGroup = -1;
  cb.m_collisionFilterMask = -1;
  // Tests these two objects alone; neither is added to the world, so the colliders' real poses
  // play no part.
  w.World()->contactPairTest(&oa, &ob, cb);
  if (cb.depth <= 0) return false;
  direction = FromBt(cb.normal.normalized());
  distance = cb.depth;
  return true;
}
