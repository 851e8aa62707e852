/*
 * Checks the PhysicsUtils queries against boxes and balls placed in a physics scene, and the
 * LayerMaskExtensions helpers that edit, list and name layer masks. A mask is a 32-bit int with
 * one bit per layer, and the casts, sphere searches and collision matrix share that form, so the
 * matrix test reads its result through LayerMaskExtensions. The mask tests need no scene and run
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/physics/LayerMaskExtensions.h"
#include "core/physics/PhysicsUtils.h"
#include "engine/physics/LayerMask.h"
#include "support/PhysicsTest.h"

namespace {
// A minimal component for the nearest-component searches to find; wanted gives the filtered search
// something to reject by.
class Target : public Behaviour {
  CO_OBJECT(Target, Behaviour)
 public:
  bool wanted = true;
};
CO_REGISTER(Target, Behaviour) {}

class PhysicsUtilsTest : public PhysicsTest {};

TEST_F(PhysicsUtilsTest, SegmentCastsStopAtTheEndPoint) {
  Box("Wall", Vector3(0, 0, 5), Vector3(4, 4, 1));
  Box("Far", Vector3(0, 0, 9), Vector3(4, 4, 1));
  EXPECT_TRUE(PhysicsUtils::Raycast(Vector3::zero, Vector3(0, 0, 10), Physics::AllLayers));
  // The second argument is an end point. Wall starts at z = 4.5, so a segment ending at 4 misses
  // it, while the same vector taken as a direction would reach it. Ending at 7 passes Wall but
  // stops short of Far, which starts at 8.5.
  EXPECT_FALSE(PhysicsUtils::Raycast(Vector3::zero, Vector3(0, 0, 4), Physics::AllLayers));
  EXPECT_EQ(PhysicsUtils::RaycastAll(Vector3::zero, Vector3(0, 0, 10), Physics::AllLayers).size(), 2u);
  EXPECT_EQ(PhysicsUtils::RaycastAll(Vector3::zero, Vector3(0, 0, 7), Physics::AllLayers).size(), 1u);
  // Mask 0 selects no layer, so nothing can be hit.
  EXPECT_TRUE(PhysicsUtils::RaycastAll(Vector3::zero, Vector3(0, 0, 7), 0).empty());
}

TEST_F(PhysicsUtilsTest, FanSpreadsFromEdgeToEdge) {
  // Three posts on a circle of radius 5 at -45, 0 and +45 degrees about the up axis.
  Box("Centre", Vector3(0, 0, 5), Vector3(0.5f, 2, 0.5f));
  Box("SideA", Vector3(3.5355f, 0, 3.5355f), Vector3(0.5f, 2, 0.5f));
  Box("SideB", Vector3(-3.5355f, 0, 3.5355f), Vector3(0.5f, 2, 0.5f));
  // The count of 2 is the number of steps between rays, so three rays go out, at -45, 0 and +45
  // degrees, one for each post.
  auto hits = PhysicsUtils::FanCast(Vector3::zero, Vector3(0, 0, 2), Vector3::up, 90, 10, 2, Physics::AllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[1].collider->gameObject()->name(), "Centre");
  EXPECT_NE(hits[0].collider->gameObject()->name(), hits[2].collider->gameObject()->name());
  // The -angle/2 edge comes first: turning by -45 degrees about up is where the first post is.
  Vector3 firstEdge = Quaternion::AngleAxis(-45, Vector3::up) * Vector3::forward;
  EXPECT_GT(Vector3::Dot(hits[0].point.normalized(), firstEdge), 0.99f);

  // Zero steps leave one ray along the middle direction, not along an edge; a negative count casts
  // none.
  auto one = PhysicsUtils::FanCast(Vector3::zero, Vector3::forward, Vector3::up, 90, 10, 0, Physics::AllLayers);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].collider->gameObject()->name(), "Centre");
  EXPECT_TRUE(
      PhysicsUtils::FanCast(Vector3::zero, Vector3::forward, Vector3::up, 90, 10, -1, Physics::AllLayers).empty());
  // Four steps over 4 degrees give rays at -2 to +2 degrees. At the post's front face they are at
  // most about 0.17 off centre, within its half width of 0.25, so the same post is reported once
  // per ray.
  EXPECT_EQ(PhysicsUtils::FanCast(Vector3::zero, Vector3::forward, Vector3::up, 4, 10, 4, Physics::AllLayers).size(),
            5u);
}

TEST_F(PhysicsUtilsTest, NearestComponentInASphere) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetPosition(Vector3(2, 0, 0));
  Target* far = parent->AddComponent<Target>();
  // This ball has no Target of its own; the search must climb to the parent's, at distance 2
  // against 1 for Near.
  GameObject* child = Ball("ChildBall", Vector3(0.5f, 0, 0), 0.25f);
  child->transform()->SetParent(parent->transform());
  Target* near = Ball("Near", Vector3(-1, 0, 0), 0.25f)->AddComponent<Target>();
  // The ball closest to the centre has no Target on it or above it, and must be passed over
  // without ending the search.
  Ball("Plain", Vector3(0.2f, 0, 0), 0.25f);

  // Measured to the component's transform, not to the collider: the child ball is closer, its Target is not.
  EXPECT_EQ(PhysicsUtils::GetNearestInSphere<Target>(Vector3::zero, 3, Physics::AllLayers), near);
  // With Near rejected by the filter, the next match has to win; the result is not null.
  near->wanted = false;
  EXPECT_EQ(PhysicsUtils::GetNearestInSphereWhen<Target>(Vector3::zero, 3, Physics::AllLayers,
                                                         [](Target* t) { return t->wanted; }),
            far);
  EXPECT_EQ(PhysicsUtils::GetNearestInSphere<Target>(Vector3(0, 50, 0), 1, Physics::AllLayers), nullptr);

  // Equal distances: the collider reported first wins.
  Target* first = Ball("First", Vector3(0, 30, 1), 0.25f)->AddComponent<Target>();
  Ball("Second", Vector3(0, 30, -1), 0.25f)->AddComponent<Target>();
  // The expected winner is taken from the same overlap query, so the test does not depend on which
  // ball is reported first.
  auto reported = Physics::OverlapSphere(Vector3(0, 30, 0), 2);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(PhysicsUtils::GetNearestInSphere<Target>(Vector3(0, 30, 0), 2, Physics::AllLayers),
            reported[0]->GetComponent<Target>());
  (void)first;
}

TEST_F(PhysicsUtilsTest, CollisionMatrixMask) {
  Physics::IgnoreLayerCollision(3, 5, false);
  EXPECT_TRUE(LayerMaskExtensions::Contains(PhysicsUtils::GetCollisionMatrixMask(3), 5));
  Physics::IgnoreLayerCollision(3, 5, true);
  EXPECT_FALSE(LayerMaskExtensions::Contains(PhysicsUtils::GetCollisionMatrixMask(3), 5));
  // The pair was set as (3, 5) but must also show from layer 5's side.
  EXPECT_FALSE(LayerMaskExtensions::Contains(PhysicsUtils::GetCollisionMatrixMask(5), 3));
  // The matrix belongs to Physics, not to an object of this test, so the pair is put back before
  // leaving.
  Physics::IgnoreLayerCollision(3, 5, false);
}

TEST(LayerMaskExtensionsTest, ListingAndEditing) {
  namespace L = LayerMaskExtensions;
  std::vector<int> all = L::GetLayers(-1);
  ASSERT_EQ(all.size(), 32u);
  EXPECT_EQ(all.front(), 0);
  EXPECT_EQ(all.back(), 31);
  // Layer 31 is the sign bit, so this mask is a negative number and still has to list as one
  // layer.
  int32_t top = L::With(0, 31);
  EXPECT_EQ(L::GetLayers(top), std::vector<int>{31});
  EXPECT_TRUE(L::Contains(top, 31));
  // The layer number wraps at 32: 33 becomes 1, and bit 1 has the value 2.
  EXPECT_EQ(L::With(0, 33), 2);
  EXPECT_EQ(L::WithOut(L::WithAll(0), 5), ~(1 << 5));
  EXPECT_EQ(L::WithNone(77), 0);
  EXPECT_EQ(L::With(0, std::vector<int>{1, 2}), 6);
  EXPECT_EQ(L::WithOut(7, std::vector<int>{0, 2}), 2);
  EXPECT_EQ(L::With(0, std::vector<std::any>{int32_t{4}}), 16);
  EXPECT_EQ(L::WithOut(16, std::vector<std::any>{int32_t{4}}), 0);
  // Entries held in std::any must be int32_t. One wrong entry after a good one fails the whole
  // call, and a float is refused even when its value is whole.
  EXPECT_THROW(L::With(0, std::vector<std::any>{int32_t{1}, std::string("2")}), LibraryError);
  EXPECT_THROW(L::WithOut(0, std::vector<std::any>{1.0f}), LibraryError);

  EXPECT_EQ(L::LayersToString(0), "");
  std::string expected = LayerMask::LayerToName(0) + ", " + LayerMask::LayerToName(4);
  EXPECT_EQ(L::LayersToString(L::With(L::With(0, 0), 4)), expected);
  EXPECT_EQ(L::GetLayerNames(1).size(), 1u);
}
// Unnamed layers (2, 3 and 27 in the game's settings) keep their place in the list.
TEST(LayerMaskExtensionsTest, LayersToStringSeparatesByPosition) {
  // Separators count entries, not names: layers 2, 3 and 9 give two empty names and "Player",
  // hence ", , Player". Dropping empty names before joining would give just "Player" and lose the
  // positions.
  struct Case {
    std::vector<int> layers;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{8}, "Ground"},
      {{8, 9}, "Ground, Player"},
      {{2, 8}, ", Ground"},
      {{9, 27}, "Player, "},
      {{2, 3}, ", "},
      {{2, 3, 9}, ", , Player"},
      {{0, 2, 9}, "Default, , Player"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LayerMaskExtensions::LayersToString(LayerMaskExtensions::With(0, c.layers)), c.text) << c.text;
}
}  // namespace
