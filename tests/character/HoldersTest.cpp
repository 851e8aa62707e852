// Position holders and followers: small components that keep a body inside limits or copy a
// leader's pose.
#include <string>

#include "character/FollowAtOffset.h"
#include "character/FollowRigidbody.h"
#include "character/FollowTransform.h"
#include "character/HoldInPosition.h"
#include "character/HoldInXRange.h"
#include "character/HoldInZPositionAndRotation.h"
#include "character/KeepOnZPlane.h"
#include "character/LerpToZPosition.h"
#include "character/LimitFallSpeed.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/physics/SphereCollider.h"
#include "support/FighterTest.h"

namespace {
// Steps that are exact in binary; one physics step per frame.
constexpr float kStep = 1.0f / 64;

class HoldersTest : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    SetStep(kStep);
  }
  // A weightless-feeling ball of 1 kg: nothing acts on it but the component under test.
  static Rigidbody* Ball(Vector3 at, Vector3 velocity = Vector3::zero) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(1);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    rb->SetVelocity(velocity);
    return rb;
  }
};
}  // namespace

// The x-range holder pushes back (70 x dt on 1 kg) unless the body already heads back at 2 units a
// second, lets go for good past a break line, and lets go of a body whose health has run out.
TEST_F(HoldersTest, TheXRangeHolderPushesBackUnlessHeadingBackAndLetsGoPastTheBreakLine) {
  struct Case {
    float x, vx;
    bool dead;
    float push;
    bool enabled;
  };
  const float push = 70 * kStep;
  const Case cases[] = {
      {-7, 3, false, 0, true},   {-7, 0, false, push, true}, {-7, 1.9f, false, push, true},
      {-11, 0, false, 0, false}, {7, -3, false, 0, true},    {7, 0, false, -push, true},
      {11, 0, false, 0, false},  {0, 0, false, 0, true},     {-7, 0, true, 2 * push, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("x " + std::to_string(c.x) + " vx " + std::to_string(c.vx) + (c.dead ? " dead" : ""));
    Engine::ResetForTests();
    SetStep(kStep);
    GameObject* owner = GameObject::Create("Owner");
    Health* health = owner->AddComponent<Health>();
    Rigidbody* body = Ball(Vector3(c.x, 0, 0), Vector3(c.vx, 0, 0));
    body->transform()->SetParent(owner->transform());
    auto* holder = body->gameObject()->AddComponent<HoldInXRange>();
    // Health starts at its maximum: it runs out after a first frame, and the frame it is found
    // empty still pushes. (The frame's end would take the dead owner away.)
    Frames(1);
    if (c.dead) {
      health->SetCurrentHealth(0);
      holder->Update();
    }
    EXPECT_NEAR(body->velocity().x, c.vx + c.push, 1e-4f);
    EXPECT_EQ(holder->enabled(), c.enabled);
  }
}

// The per-step holders, each after one step from the given depth or fall speed.
TEST_F(HoldersTest, PerStepHoldersCorrectTheVelocity) {
  struct Case {
    const char* name;
    float z, vz, vy;
    Vector3 expected;
  };
  const Case cases[] = {
      // 0.2 from the plane: only the spring's impulse, -0.2 x dt x 10.
      {"depth near", 0.2f, 1, 0, Vector3(0, 0, 1 - 0.2f * kStep * 10)},
      // 0.5 from it: the depth speed is damped by 1 - 12 dt first.
      {"depth far", 0.5f, 1, 0, Vector3(0, 0, (1 - 12 * kStep) - 0.5f * kStep * 10)},
      {"fall 9", 0, 0, -9, Vector3(0, -9, 0)},
      {"fall 12", 0, 0, -12, Vector3(0, -10, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::ResetForTests();
    SetStep(kStep);
    Rigidbody* body = Ball(Vector3(0, 0, c.z), Vector3(0, c.vy, c.vz));
    if (std::string(c.name).starts_with("depth")) body->gameObject()->AddComponent<KeepOnZPlane>();
    else body->gameObject()->AddComponent<LimitFallSpeed>();
    Frames(1);
    EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-4f);
    EXPECT_NEAR(body->velocity().z, c.expected.z, 1e-4f);
  }
}

// The depth and rotation holder keeps its place on the parent but its own depth and rotation; or,
// between floors, sits just under the floor of its parent's storey, unturned.
TEST_F(HoldersTest, TheDepthHolderKeepsItsPlaceOnTheParentOrSitsUnderTheParentsFloor) {
  struct Case {
    bool betweenFloors, holdY;
    Vector3 parentAt, expected;
  };
  const Case cases[] = {
      {false, false, Vector3(2, 9.5f, 3), Vector3(3, 10, 0)},
      {false, true, Vector3(2, 9.5f, 3), Vector3(3, 0.5f, 0)},
      {true, false, Vector3(2, 9.5f, 3), Vector3(3, 7.4f, 0)},
      {true, false, Vector3(2, -0.5f, 3), Vector3(3, -4.6f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.betweenFloors) + std::to_string(c.holdY) + " parent y " +
                 std::to_string(c.parentAt.y));
    Engine::ResetForTests();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* held = GameObject::Create("Held");
    held->transform()->SetParent(parent->transform());
    held->transform()->SetLocalPosition(Vector3(1, 0.5f, 0));
    held->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    auto* holder = held->AddComponent<HoldInZPositionAndRotation>();
    holder->SetHoldPositionBetweenFloors(c.betweenFloors);
    holder->SetHoldY(c.holdY);
    parent->transform()->SetPositionAndRotation(c.parentAt, Quaternion::Euler(0, 0, 0));
    held->transform()->SetRotation(Quaternion::Euler(40, 0, 0));
    Frames(1);
    const Vector3 p = held->transform()->position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    const Quaternion expected = c.betweenFloors ? Quaternion::identity : Quaternion::Euler(0, 0, 30);
    EXPECT_NEAR(std::abs(Quaternion::Dot(held->transform()->rotation(), expected)), 1, 1e-5f);
  }
}

// Walking back to a lane: 2 units a second with the depth freed, then a snap within 0.1, the depth
// locked again and the walker gone.
TEST_F(HoldersTest, TheDepthWalkerArrivesSnapsAndLocksTheDepth) {
  SetStep(1.0f / 60);
  Rigidbody* body = Ball(Vector3::zero);
  body->SetConstraints(RigidbodyConstraints::FreezePositionZ);
  body->gameObject()->AddComponent<LerpToZPosition>()->SetZTarget(3);
  Frames(1);
  EXPECT_FALSE(HasFlag(body->constraints(), RigidbodyConstraints::FreezePositionZ));
  Frames(84);  // 1.42 s: 2.83 of the way, not yet within 0.1
  ASSERT_TRUE(body->GetComponent<LerpToZPosition>());
  EXPECT_NEAR(body->transform()->position().z, 85 * 2.0f / 60, 1e-3f);
  Frames(3);
  EXPECT_FALSE(body->GetComponent<LerpToZPosition>());
  EXPECT_EQ(body->transform()->position().z, 3);
  EXPECT_TRUE(HasFlag(body->constraints(), RigidbodyConstraints::FreezePositionZ));
}

// A pinned body stays put for its hold time and falls afterwards.
TEST_F(HoldersTest, AHeldBodyIsPinnedForItsHoldTimeThenFree) {
  Rigidbody* body = Ball(Vector3(0, 5, 0));
  body->SetUseGravity(true);
  body->gameObject()->AddComponent<HoldInPosition>()->SetHoldTime(0.5f);
  Frames(32);
  // Put back before each step, so each frame ends one step's fall (g dt^2) below the pin.
  EXPECT_NEAR(body->transform()->position().y, 5, 9.81f * kStep * kStep * 1.01f);
  Frames(33);
  EXPECT_LT(body->transform()->position().y, 4.9f);
}

// Followers: the offset follower finds its leader by its own name under the dummy (depth first)
// and logs each frame it has none; the body follower removes itself two seconds after its leader
// is gone; the plain follower takes the rotation only when asked.
TEST_F(HoldersTest, FollowersTakeTheirLeadersPose) {
  GameObject* dummy = GameObject::Create("Dummy");
  GameObject* branch = GameObject::Create("Branch");
  branch->transform()->SetParent(dummy->transform());
  GameObject* deep = GameObject::Create("Hand");
  deep->transform()->SetParent(branch->transform());
  GameObject* later = GameObject::Create("Hand");
  later->transform()->SetParent(dummy->transform());
  deep->transform()->SetPositionAndRotation(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));

  GameObject* hand = GameObject::Create("Hand");
  auto* offset = hand->AddComponent<FollowAtOffset>();
  offset->SetFollowDummy(dummy->transform());
  offset->Awake();
  EXPECT_EQ(offset->FollowTransform(), deep->transform());
  GameObject* lost = GameObject::Create("Nobody");
  lost->AddComponent<FollowAtOffset>();

  Rigidbody* leader = Ball(Vector3(4, 0, 0));
  GameObject* shadow = GameObject::Create("Shadow");
  const Ref<GameObject> shadowRef(shadow);
  auto* byBody = shadow->AddComponent<FollowRigidbody>();
  byBody->SetFollowBody(leader);
  byBody->SetDestroyIfFollowerDestroyed(true);

  GameObject* plain = GameObject::Create("Plain");
  plain->AddComponent<FollowTransform>()->SetupFollowTransform(deep->transform());

  Debug::SetDebugEnabled(true);
  LogCapture log;
  Frames(2);
  Debug::SetDebugEnabled(false);
  EXPECT_EQ(log.Count(" no followTransform Nobody"), 2);
  EXPECT_EQ(hand->transform()->position(), Vector3(2, 2, 3));
  EXPECT_NEAR(std::abs(Quaternion::Dot(hand->transform()->rotation(), Quaternion::Euler(0, 90, 0))), 1, 1e-5f);
  EXPECT_EQ(shadow->transform()->position(), leader->transform()->position());
  EXPECT_EQ(plain->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(std::abs(Quaternion::Dot(plain->transform()->rotation(), Quaternion::identity)), 1, 1e-5f);

  Object::DestroyImmediate(leader->gameObject());
  Seconds(1.9f);
  EXPECT_TRUE(shadowRef);
  Seconds(0.2f);
  EXPECT_FALSE(shadowRef);
}
