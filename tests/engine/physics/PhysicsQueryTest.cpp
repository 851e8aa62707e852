/*
 * Checks the physics queries against positions worked out by hand: ray and sphere casts, sphere,
 * box and capsule overlaps, closest points, penetration and the coarse box search. Each test
 * places a few colliders, asks a query and compares distance, point, normal or the colliders
 * found. Filters by layer mask and trigger setting are tried on several queries at once, so that
 * they agree with each other. Other tests change a collider by enabling, moving, scaling or
 * replacing its mesh, and ask again to see that the queries follow. Where one test runs several
 * shapes in the same place, the world is reset between them.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/MeshCollider.h"
#include "support/PhysicsTest.h"

namespace {
struct RayCase {
  const char* name;
  int shape;  // 0 box, 1 sphere, 2 capsule (y), 3 box turned 45 degrees about y
  Vector3 origin, direction;
  // Distance along the ray from origin to surface. The directions are of unit length, so origin +
  // direction * distance is the expected hit point.
  float distance;
  Vector3 normal;
};
}  // namespace

TEST_F(PhysicsTest, RaycastHitsEachShapeAtTheExactDistance) {
  // Half the diagonal of a 2 by 2 square. The box turned 45 degrees points an edge at the ray,
  // that far from its centre, so the hit comes at 10 - 1.414 = 8.586 and not at 9.
  const float s2 = std::sqrt(2.0f);
  const RayCase cases[] = {
      {"box face", 0, {-10, 0, 0}, {1, 0, 0}, 9.0f, {-1, 0, 0}},
      {"box from above", 0, {0, 10, 0.5f}, {0, -1, 0}, 9.0f, {0, 1, 0}},
      {"sphere", 1, {0, 0, -10}, {0, 0, 1}, 9.0f, {0, 0, -1}},
      {"capsule side", 2, {10, 0.5f, 0}, {-1, 0, 0}, 9.5f, {1, 0, 0}},
      {"capsule cap", 2, {0, 10, 0}, {0, -1, 0}, 9.0f, {0, 1, 0}},
      {"turned box edge", 3, {-10, 0, 0}, {1, 0, 0}, 10.0f - s2, {-1, 0, 0}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::ResetWorld();
    GameObject* go = GameObject::Create("Target");
    if (c.shape == 0 || c.shape == 3) go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    if (c.shape == 1) go->AddComponent<SphereCollider>()->SetRadius(1);
    if (c.shape == 2) {
      // The height of 2 includes both caps, so the top is at y = 1 and a ray from y = 10 travels
      // 9. The side is at x = 0.5, so a ray from x = 10 travels 9.5.
      auto* cap = go->AddComponent<CapsuleCollider>();
      cap->SetRadius(0.5f);
      cap->SetHeight(2);
    }
    if (c.shape == 3) go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR((hit.point - (c.origin + c.direction * c.distance)).magnitude(), 0, 1e-4f);
    // The ray meets the turned box right on an edge, where either face's normal would be a fair
    // answer, so only its distance and point are compared.
    if (c.shape != 3) {
      EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-4f);
    }
    EXPECT_EQ(hit.collider->gameObject(), go);
    // The target has a collider and no body, and the hit must say so with a null rigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    // A ray that ends 0.01 short of the surface must miss, which shows that the maximum distance
    // is kept to closely.
    EXPECT_FALSE(Physics::Raycast(c.origin, c.direction, c.distance - 0.01f));
  }
}

TEST_F(PhysicsTest, SphereCastHitsAtTheExactDistanceAndSkipsStartOverlaps) {
  Box("Wall", Vector3(5, 0, 0), Vector3(2, 2, 2));
  // Reaches 0.25 from the origin, well inside the cast sphere of radius 0.5, so it overlaps before
  // the sphere has moved.
  GameObject* around = Box("Around", Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0.5f));
  RaycastHit hit;
  // The wall's near face is at x = 4. The sphere touches it when its centre has gone 4 - 0.5 =
  // 3.5, so distance measures the centre's travel while the hit point lies on the face. A limit of
  // 3.4 therefore finds nothing.
  ASSERT_TRUE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3(1, 0, 0), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Wall");
  EXPECT_NEAR(hit.distance, 3.5f, 2e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.0f, 2e-3f);
  EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3(1, 0, 0), hit, 3.4f));
  // The box overlapping the start is never reported, even backwards.
  EXPECT_FALSE(Physics::SphereCast(Vector3(0, 0, 0), 0.5f, Vector3(-1, 0, 0), hit));
  (void)around;
}

TEST_F(PhysicsTest, QueriesFilterByLayerMaskAndTriggers) {
  GameObject* near = Box("NearTrigger", Vector3(3, 0, 0), Vector3(1, 1, 1), 0, 9);
  // The trigger is the nearest of the three, so a query that wrongly keeps or drops triggers
  // changes the first hit as well as the count.
  near->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Box("Mid", Vector3(6, 0, 0), Vector3(1, 1, 1), 0, 10);
  Box("Far", Vector3(9, 0, 0), Vector3(1, 1, 1), 0, 8);
  struct Case {
    int32_t mask;
    QueryTriggerInteraction q;
    // Name of the nearest collider that passes both filters, or null when the query must find
    // nothing.
    const char* first;
    size_t all;
  } cases[] = {
      {-1, QueryTriggerInteraction::UseGlobal, "NearTrigger", 3},
      {-1, QueryTriggerInteraction::Ignore, "Mid", 2},
      {1 << 8, QueryTriggerInteraction::Collide, "Far", 1},
      {(1 << 9) | (1 << 8), QueryTriggerInteraction::Collide, "NearTrigger", 2},
      {1 << 3, QueryTriggerInteraction::Collide, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    const bool got = Physics::Raycast(Vector3::zero, Vector3(1, 0, 0), hit, 100, c.mask, c.q);
    ASSERT_EQ(got, c.first != nullptr);
    if (got) {
      EXPECT_EQ(hit.collider->gameObject()->name(), c.first);
    }
    auto all = Physics::RaycastAll(Vector3::zero, Vector3(1, 0, 0), 100, c.mask, c.q);
    ASSERT_EQ(all.size(), c.all);
    // RaycastAll must return its hits from near to far; the strict comparison also rules out the
    // same hit listed twice.
    for (size_t i = 1; i < all.size(); i++) EXPECT_LT(all[i - 1].distance, all[i].distance);
    // The sphere spans x = 2 to 10 and so reaches all three boxes, which lets the ray's count
    // serve for the overlap too.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(6, 0, 0), 4, c.mask, c.q).size(), c.all);
  }
  // Affects queries left on UseGlobal. The call below passes no mask or trigger setting, and its
  // count drops from the 3 of the first case to 2.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::RaycastAll(Vector3::zero, Vector3(1, 0, 0)).size(), 2u);
}

TEST_F(PhysicsTest, OverlapSphereAndOrientedBoxReturnTouchingCollidersInStableOrder) {
  GameObject* a = Ball("A", Vector3(0, 0, 0), 0.5f);
  GameObject* b = Box("B", Vector3(1.2f, 0, 0), Vector3(1, 1, 1));
  // The sphere spans x = 0.3 to 0.9. The ball ends at 0.5 and the box begins at 0.7, so both are
  // touched, and the one created first comes first.
  auto hits = Physics::OverlapSphere(Vector3(0.6f, 0, 0), 0.3f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]->gameObject(), a);
  EXPECT_EQ(hits[1]->gameObject(), b);
  // The two radii add up to 1, so centres 0.9 apart overlap and centres 1.1 apart do not.
  EXPECT_TRUE(Physics::CheckSphere(Vector3(0, 0.9f, 0), 0.5f));
  EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 1.1f, 0), 0.5f));
  // A thin upright bar reaches the ball only when turned toward it.
  const Vector3 centre(10, 2, 0);
  const Quaternion turn = Quaternion::Euler(0, 0, 45);
  // Placed 2.4 along the turned bar's axis, inside its half length of 2.5: about (8.3, 3.7). The
  // upright bar covers only x = 9.9 to 10.1, while the ball ends near x = 8.6.
  GameObject* c = Ball("C", centre + (turn * Vector3::up) * 2.4f, 0.3f);
  const Vector3 half(0.1f, 2.5f, 0.1f);
  EXPECT_TRUE(Physics::OverlapBox(centre, half).empty());
  auto turned = Physics::OverlapBox(centre, half, turn);
  ASSERT_EQ(turned.size(), 1u);
  EXPECT_EQ(turned[0]->gameObject(), c);
}

TEST_F(PhysicsTest, OverlapsIntoAKeptListClearItFirstAndMatchTheReturnedList) {
  Ball("A", Vector3(0, 0, 0), 0.5f);
  Box("B", Vector3(1.2f, 0, 0), Vector3(1, 1, 1), 0, 9);
  // Starts with three null entries, more than the query finds, so leftovers would show in the size
  // or as null pointers.
  std::vector<Collider*> kept(3, nullptr);
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.6f, 0, 0), 0.3f, kept), 2);
  EXPECT_EQ(kept, Physics::OverlapSphere(Vector3(0.6f, 0, 0), 0.3f));
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.6f, 0, 0), 0.3f, kept, 1 << 9), 1);
  EXPECT_EQ(kept[0]->gameObject()->name(), "B");
  // The point lies in the gap between the ball's surface at 0.5 and the box's face at 0.7. Finding
  // nothing must still empty the list that held B from the call before.
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.6f, 0, 0), 0, kept), 0);
  EXPECT_TRUE(kept.empty());
}

// The capsule is the volume a sphere passes through between its two ends, in any direction.
TEST_F(PhysicsTest, OverlapCapsuleFindsWhatLiesAlongTheSegmentBetweenItsEnds) {
  // With a capsule radius of 0.35 and ball radii of 0.2, a ball is found when its centre is within
  // 0.55 of the segment. Between is 0.5 from the x axis and counts; Aside is 1.5 away and does
  // not. Beyond is 0.9 past an end at x = 4, but only 0.4 past one at 4.5. The diagonal runs
  // through Aside's centre and passes Between at about 0.89.
  Ball("Between", Vector3(2, 0.5f, 0), 0.2f);
  Ball("Aside", Vector3(2, 1.5f, 0), 0.2f);
  Ball("Beyond", Vector3(4.9f, 0, 0), 0.2f);
  struct Case {
    const char* name;
    Vector3 from, to;
    std::vector<std::string> found;
  } cases[] = {
      {"along x", {0, 0, 0}, {4, 0, 0}, {"Between"}},
      {"backwards", {4, 0, 0}, {0, 0, 0}, {"Between"}},
      {"one point is a sphere", {2, 0, 0}, {2, 0, 0}, {"Between"}},
      {"one point away", {0.5f, 0, 0}, {0.5f, 0, 0}, {}},
      {"diagonal", {0, 2.5f, 0}, {4, 0.5f, 0}, {"Aside"}},
      {"to the far end", {0, 0, 0}, {4.5f, 0, 0}, {"Between", "Beyond"}},
  };
  // One list serves all the cases, so a call that failed to clear it would carry names over from
  // the case before.
  std::vector<Collider*> found;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Physics::OverlapCapsule(c.from, c.to, 0.35f, found);
    std::vector<std::string> names;
    for (Collider* x : found) names.push_back(x->gameObject()->name());
    EXPECT_EQ(names, c.found);
  }
}

TEST_F(PhysicsTest, ClosestPointIsAnalyticForBoxSphereAndCapsule) {
  GameObject* go = GameObject::Create("Shapes");
  go->transform()->SetPosition(Vector3(1, 2, 3));
  go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(Vector3(2, 2, 4));
  auto* sphere = go->AddComponent<SphereCollider>();
  sphere->SetRadius(1);
  // The centre is in the object's own space. The turn about y leaves an offset along y alone, so
  // the sphere sits at (1, 3, 3) in the world.
  sphere->SetCenter(Vector3(0, 1, 0));
  auto* cap = go->AddComponent<CapsuleCollider>();
  cap->SetRadius(0.5f);
  cap->SetHeight(3);
  // Direction 0 lays the capsule along the object's x axis, where the ray test above relies on the
  // default of y.
  cap->SetDirection(0);
  const Vector3 p(10, 2, 3);
  // Turned 90 degrees about y, the box's 4-long z axis lies along world x.
  EXPECT_NEAR((box->ClosestPoint(p) - Vector3(3, 2, 3)).magnitude(), 0, 1e-4f);
  EXPECT_NEAR((sphere->ClosestPoint(Vector3(1, 3, 10)) - Vector3(1, 3, 4)).magnitude(), 0, 1e-4f);
  // The capsule's x axis now points along world -z: its cap is 1.5 from the centre.
  EXPECT_NEAR((cap->ClosestPoint(Vector3(1, 2, -10)) - Vector3(1, 2, 1.5f)).magnitude(), 0, 1e-4f);
  // Straight above the capsule's middle the nearest point is on its side, one radius up: 2 + 0.5 =
  // 2.5.
  EXPECT_NEAR((cap->ClosestPoint(Vector3(1, 10, 3)) - Vector3(1, 2.5f, 3)).magnitude(), 0, 1e-4f);
  // Inside: the point itself.
  EXPECT_EQ(box->ClosestPoint(Vector3(1.5f, 2, 3)), Vector3(1.5f, 2, 3));
  // At another pose.
  EXPECT_NEAR((Physics::ClosestPoint(Vector3(0, 10, 0), box, Vector3::zero, Quaternion::identity) - Vector3(0, 1, 0))
                  .magnitude(),
              0, 1e-4f);
}

TEST_F(PhysicsTest, ComputePenetrationGivesTheWayOut) {
  GameObject* a = Box("A", Vector3::zero, Vector3(1, 1, 1));
  // Stands at x = 10, far from A, so the overlap below can only come from the poses passed in and
  // not from where the objects are.
  GameObject* b = Box("B", Vector3(10, 0, 0), Vector3(1, 1, 1));
  auto* ca = a->GetComponent<BoxCollider>();
  auto* cb = b->GetComponent<BoxCollider>();
  Vector3 dir;
  float dist;
  // Two unit boxes with centres 0.8 apart overlap by 0.2. The direction is the way to move the
  // first collider, here +x, and the distance is how far. At 1.2 apart there is a gap, and the
  // result is false.
  ASSERT_TRUE(Physics::ComputePenetration(ca, Vector3(0.8f, 0, 0), Quaternion::identity, cb, Vector3::zero,
                                          Quaternion::identity, dir, dist));
  EXPECT_NEAR(dir.x, 1, 1e-3f);
  EXPECT_NEAR(dist, 0.2f, 2e-3f);
  EXPECT_FALSE(Physics::ComputePenetration(ca, Vector3(1.2f, 0, 0), Quaternion::identity, cb, Vector3::zero,
                                           Quaternion::identity, dir, dist));
}

TEST_F(PhysicsTest, CollidersLeaveQueriesWhenDisabledDeactivatedOrDestroyed) {
  GameObject* go = Box("Target", Vector3(5, 0, 0), Vector3(1, 1, 1));
  // Casts afresh on each call. No step runs between a change and the next cast, so every change
  // must reach the queries at once.
  auto hits = [] { return Physics::Raycast(Vector3::zero, Vector3(1, 0, 0)); };
  ASSERT_TRUE(hits());
  go->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(hits());
  go->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_TRUE(hits());
  go->SetActive(false);
  EXPECT_FALSE(hits());
  go->SetActive(true);
  EXPECT_TRUE(hits());
  // Comes last because the object cannot be used after it.
  Object::DestroyImmediate(go);
  EXPECT_FALSE(hits());
}

TEST_F(PhysicsTest, ScaleAndMovesOfStaticCollidersApply) {
  GameObject* go = Box("Target", Vector3(5, 0, 0), Vector3(1, 1, 1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(1, 0, 0), hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  // Scaled by 3 about its centre, the box spans x = 3.5 to 6.5, so the near face moves from 4.5 to
  // 3.5.
  go->transform()->SetLocalScale(Vector3(3, 1, 1));
  // The collider has no body to move it, so the step is there to carry the changed transform over
  // to the physics world before the query.
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(1, 0, 0), hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  const Bounds b = go->GetComponent<BoxCollider>()->bounds();
  EXPECT_NEAR((b.center - Vector3(5, 0, 0)).magnitude(), 0, 1e-4f);
  EXPECT_NEAR((b.size() - Vector3(3, 1, 1)).magnitude(), 0, 1e-4f);
  go->transform()->SetPosition(Vector3(8, 0, 0));
  Steps(1);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(1, 0, 0), hit));
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);
  // The offset is scaled with the object: -1 becomes -3, the box's centre goes from 8 to 5 and its
  // near face to 3.5. Unlike the transform changes, this one is expected to show without a step.
  go->GetComponent<BoxCollider>()->SetCenter(Vector3(-1, 0, 0));
  ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3(1, 0, 0), hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
}

TEST_F(PhysicsTest, MeshColliderIsHitAndRefusesBadTriangles) {
  GameObject* go = GameObject::Create("Ramp");
  auto* mesh = go->AddComponent<MeshCollider>();
  // A flat square at y = 0 made of two triangles that share the diagonal from corner 0 to corner
  // 2.
  ASSERT_TRUE(mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 5, 0.3f), Vector3::down, hit));
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  LogCapture log;
  // Indices 1 and 2 point past the single vertex. The next call has valid indices, but two of them
  // do not make a triangle. Each refusal logs one error.
  EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}}, {0, 1, 2}));
  EXPECT_FALSE(mesh->SetMesh({{0, 0, 0}}, {0, 0}));
  EXPECT_EQ(log.Count(LogLevel::Error, "mesh"), 2);
  // A refused mesh must leave the earlier square in place, so the same ray still hits.
  EXPECT_TRUE(Physics::Raycast(Vector3(0.2f, 5, 0.3f), Vector3::down, hit));
}

// The cheap first pass finds, by layer, every collider whose box meets the query box (a body's own
// colliders one by one), and everything an exact box overlap finds; a turned bar whose box reaches
// the query while the bar does not is found too.
TEST_F(PhysicsTest, CollidersNearBoxFindEveryBoxThatMeetsTheQueryByLayer) {
  constexpr int kGround = 9;
  Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10), 0, kGround);
  Box("Wall", Vector3(4, 1, 0), Vector3(1, 2, 1));
  GameObject* body = Box("Body", Vector3(-3, 1, 0), Vector3(0.5f, 0.5f, 0.5f), 1);
  GameObject* foot = Ball("Foot", Vector3(-3, 0.4f, 0), 0.1f, 0, kGround);
  // The foot becomes part of the body but keeps its own layer. A ground query must find it without
  // the body's collider, and a query for layer 0 must find the body's collider without the foot.
  foot->transform()->SetParent(body->transform());
  GameObject* bar = Box("Bar", Vector3(0, 3, 0), Vector3(0.1f, 3, 0.1f), 0, kGround);
  // Turned 45 degrees, the bar's upright bounding box reaches about 1.1 each way from (0, 3),
  // though the bar fills only one diagonal of it. The corner near (-1, 2) is inside that box and
  // far from the bar.
  bar->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
  struct Case {
    const char* name;
    Vector3 min, max;
    int32_t mask;
    std::vector<std::string> found;  // by instance id, as the queries sort
  };
  const Case cases[] = {
      {"the floor's top, ground only", {-1, -0.1f, -1}, {1, 0.1f, 1}, 1 << kGround, {"Ground"}},
      {"the floor's top, every layer", {3, -0.1f, -0.2f}, {4, 0.2f, 0.2f}, Physics::AllLayers, {"Ground", "Wall"}},
      {"a body's ground child", {-3.2f, 0.2f, -0.2f}, {-2.8f, 0.6f, 0.2f}, 1 << kGround, {"Foot"}},
      {"a body's own collider", {-3.2f, 0.9f, -0.2f}, {-2.8f, 1.1f, 0.2f}, 1, {"Body"}},
      {"the turned bar's box corner", {-1.0f, 2.0f, -0.05f}, {-0.9f, 2.1f, 0.05f}, 1 << kGround, {"Bar"}},
      {"nothing there", {20, 20, 20}, {21, 21, 21}, Physics::AllLayers, {}},
  };
  std::vector<Collider*> near(2, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int count = Physics::CollidersNearBox(c.min, c.max, near, c.mask);
    EXPECT_EQ(count, static_cast<int>(near.size()));
    std::vector<std::string> names;
    for (const Collider* n : near) names.push_back(n->gameObject()->name());
    std::vector<std::string> expected = c.found;
    // Both lists are sorted by name, so this compares which colliders were found and not the order
    // they came in.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    // The coarse search may return more than the exact overlap, never less; a collider missing
    // here would be lost to any caller that refines the list.
    for (Collider* exact :
         Physics::OverlapBox((c.min + c.max) * 0.5f, (c.max - c.min) * 0.5f, Quaternion::identity, c.mask))
      EXPECT_NE(std::find(near.begin(), near.end(), exact), near.end()) << exact->gameObject()->name();
  }
  // The bar itself lies far from that corner.
  EXPECT_TRUE(
      Physics::OverlapBox(Vector3(-0.95f, 2.05f, 0), Vector3(0.05f, 0.05f, 0.05f), Quaternion::identity, 1 << kGround)
          .empty());
}
