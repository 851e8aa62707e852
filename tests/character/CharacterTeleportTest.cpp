#include <cmath>
#include <vector>

#include "support/FighterTest.h"

namespace {
Vector3 CentreOfMass(const Rigidbody* rb) { return rb->transform()->TransformPoint(rb->centerOfMass()); }
}  // namespace

TEST_F(FighterTest, TeleportingByAVectorMovesEveryBodyByIt) {
  Floor();
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  Seconds(0.5f);
  for (bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopping" : "keeping motion");
    for (const Ref<Rigidbody>& rb : body->Rigidbodies()) rb->SetVelocity(Vector3(0.5f, 1, 0));
    std::vector<Vector3> before;
    for (const Ref<Rigidbody>& rb : body->Rigidbodies()) before.push_back(rb->transform()->position());
    const Transform* parentOfTorso = body->Torso()->transform()->parent();
    body->TeleportPosition(Vector3(1, 0, 0), stop);
    for (size_t i = 0; i < before.size(); i++) {
      const Vector3 moved = body->Rigidbodies()[i]->transform()->position() - before[i];
      EXPECT_NEAR(moved.x, 1, 1e-4f);
      EXPECT_NEAR(moved.y, 0, 1e-4f);
      EXPECT_NEAR(moved.z, 0, 1e-4f);
      // Bodies deeper in the hierarchy stop too, not only the root's children.
      EXPECT_EQ(body->Rigidbodies()[i]->velocity().magnitude() == 0, stop);
    }
    EXPECT_EQ(body->Torso()->transform()->parent(), parentOfTorso);
    EXPECT_EQ(body->Torso()->transform()->GetSiblingIndex(), 0);
  }
}

// The body is turned so that its torso takes the asked rotation, whatever it faced before: the
// turn by torso x inverse(asked) would double a torso's yaw error instead.
TEST_F(FighterTest, TeleportingWithARotationLeavesTheTorsoAtThatRotation) {
  Floor();
  struct Case {
    float startYaw, askedYaw;
  } cases[] = {{0, 180}, {20, 180}, {-30, 0}, {15, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startYaw);
    CharacterPhysics* body = Fighter(Vector3(0, 0, 0));
    ASSERT_TRUE(body);
    Frames(1);
    Rigidbody* torso = body->Torso();
    // Turn the whole body first so its torso deviates from the rotation about to be asked for.
    body->TeleportToPosition(Quaternion::Euler(0, c.startYaw, 0), CentreOfMass(torso), true);
    EXPECT_LT(Quaternion::Angle(torso->transform()->rotation(), Quaternion::Euler(0, c.startYaw, 0)), 0.05f);
    const Vector3 target(4, 1.2f, 0);
    body->TeleportToPosition(Quaternion::Euler(0, c.askedYaw, 0), target, true);
    EXPECT_LT(Quaternion::Angle(torso->transform()->rotation(), Quaternion::Euler(0, c.askedYaw, 0)), 0.05f);
    EXPECT_LT(Vector3::Distance(CentreOfMass(torso), target), 0.01f);
    Object::DestroyImmediate(body->gameObject());
  }
}

TEST_F(FighterTest, TeleportingWithARotationSnapsEveryBodyOntoItsBone) {
  Floor();
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  Seconds(1);
  body->TeleportToPosition(Quaternion::Euler(0, 180, 0), Vector3(-3, 1, 0), true);
  // The body now stands turned round: the feet are below the torso and the fists still lead.
  const Vector3 torso = body->Torso()->transform()->position();
  Transform* foot = body->transform()->Find("Torso/LeftThigh/LeftLeg/LeftFoot");
  ASSERT_TRUE(foot);
  EXPECT_LT(foot->position().y, torso.y - 0.8f);
  EXPECT_NEAR(foot->position().x, torso.x, 0.2f);
  Seconds(1);
  EXPECT_GT(body->Torso()->position().y, 0.85f);
  EXPECT_GT(body->Torso()->transform()->up().y, 0.95f);
}
