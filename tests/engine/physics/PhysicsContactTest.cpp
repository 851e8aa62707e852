/*
 * Checks which contact and trigger events colliders receive as bodies land, pass through, get
 * ignored, are lifted away or are destroyed. Scenes are built from the fixture's floor, box and
 * ball helpers, then stepped by running frames, and in one place by stepping the physics world
 * directly. Results are read from recorder components, from small behaviours that count one hook
 * each, and from the world's contact pair count. Both sides of a pair are often checked, since
 * each sees the other as the partner, with normal and relative velocity reversed.
 */
#include <cmath>

#include "engine/physics/detail/PhysicsWorld.h"
#include "support/PhysicsTest.h"

TEST_F(PhysicsTest, DroppedBoxEntersStaysAndExitsWithTheImpactSpeed) {
  Physics::SetGravity(Vector3(0, -9.81f, 0));
  // A short step keeps the speed at impact close to the ideal: sqrt(2 * 9.81 * 2) is about 6.26
  // m/s, and one step adds only 0.049 m/s, well inside the 5% tolerance.
  Time::SetFixedDeltaTime(0.005f);
  GameObject* floor = Floor();
  auto* floorLog = floor->AddComponent<ContactRecorder>();
  const float drop = 2.0f;
  GameObject* box = Box("Box", Vector3(0, 0.5f + drop, 0), Vector3(1, 1, 1), 1);
  auto* boxLog = box->AddComponent<ContactRecorder>();
  FrameLoop::RunFrames(120, 1.0f / 60);
  ASSERT_GE(boxLog->log.size(), 2u);
  EXPECT_EQ(boxLog->log[0], "Enter:Floor");
  EXPECT_EQ(boxLog->log[1], "Stay:Floor");
  EXPECT_EQ(floorLog->log[0], "Enter:Box");
  ASSERT_EQ(boxLog->enters.size(), 1u);

  // Relative velocity is the other side's minus the receiver's, measured before the solver.
  const float expected = std::sqrt(2 * 9.81f * drop);
  // A reference into the recorder's vector, so it is used only before more frames run and could
  // append to it.
  const Collision& hit = boxLog->enters[0];
  EXPECT_NEAR(hit.relativeVelocity().y, expected, 0.05f * expected);
  EXPECT_NEAR(floorLog->enters[0].relativeVelocity().y, -expected, 0.05f * expected);
  EXPECT_EQ(hit.rigidbody(), nullptr);
  EXPECT_EQ(floorLog->enters[0].rigidbody(), box->GetComponent<Rigidbody>());
  // Without this check the loop below would pass on an empty contact list.
  ASSERT_GT(hit.contactCount(), 0);
  for (const ContactPoint& p : hit.contacts()) {
    EXPECT_NEAR(p.normal.y, 1, 1e-3f);  // toward the box
    EXPECT_NEAR(p.point.y, 0, 0.05f);
    EXPECT_EQ(p.thisCollider, box->GetComponent<Collider>());
  }
  EXPECT_NEAR(floorLog->enters[0].GetContact(0).normal.y, -1, 1e-3f);

  // Lifted away: both sides see the exit once.
  box->GetComponent<Rigidbody>()->SetIsKinematic(true);
  box->transform()->SetPosition(Vector3(0, 5, 0));
  FrameLoop::RunFrames(5, 1.0f / 60);
  EXPECT_EQ(boxLog->log.back(), "Exit:Floor");
  EXPECT_EQ(floorLog->log.back(), "Exit:Box");
  EXPECT_EQ(std::count(boxLog->log.begin(), boxLog->log.end(), "Exit:Floor"), 1);
}

TEST_F(PhysicsTest, TriggerSensesABodyPassingThrough) {
  GameObject* zone = Box("Zone", Vector3(0, 0, 0), Vector3(2, 2, 2));
  zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactRecorder>();
  GameObject* ball = Ball("Ball", Vector3(0, 3, 0), 0.25f, 1);
  auto* ballLog = ball->AddComponent<ContactRecorder>();
  FrameLoop::RunFrames(90, 1.0f / 60);
  const std::vector<std::string> zoneSeq = {"TriggerEnter:Ball", "TriggerStay:Ball", "TriggerExit:Ball"};
  const std::vector<std::string> ballSeq = {"TriggerEnter:Zone", "TriggerStay:Zone", "TriggerExit:Zone"};
  // At 9.81 m/s² the ball overlaps the zone for about a third of a second, which is many steps,
  // yet one Stay is expected: the comparison relies on the log holding a run of repeats as one
  // entry.
  EXPECT_EQ(zoneLog->log, zoneSeq);
  EXPECT_EQ(ballLog->log, ballSeq);
  EXPECT_LT(ball->transform()->position().y, -1.5f);  // triggers never push
}

TEST_F(PhysicsTest, TriggerOnABodyMovesWithIt) {
  Physics::SetGravity(Vector3::zero);
  GameObject* carrier = Ball("Carrier", Vector3(0, 0, 0), 0.25f, 1);
  GameObject* sensor = GameObject::Create("Sensor");
  sensor->transform()->SetParent(carrier->transform(), false);
  auto* s = sensor->AddComponent<SphereCollider>();
  s->SetRadius(1);
  s->SetIsTrigger(true);
  auto* log = sensor->AddComponent<ContactRecorder>();
  // The post spans y 0.55 to 1.05, so the carrier's 0.25 radius passes beneath it while the
  // sensor's radius of 1 reaches it, at about x = 3.9, or one second at 4 m/s.
  Box("Post", Vector3(5, 0.8f, 0), Vector3(0.5f, 0.5f, 0.5f));  // above the carrier's path
  EXPECT_EQ(s->attachedRigidbody(), carrier->GetComponent<Rigidbody>());
  carrier->GetComponent<Rigidbody>()->SetVelocity(Vector3(4, 0, 0));
  FrameLoop::RunFrames(90, 1.0f / 60);
  ASSERT_FALSE(log->log.empty());
  // The sensor also encloses its own carrier, so Post coming first shows that the carrier did not
  // trigger it.
  EXPECT_EQ(log->log[0], "TriggerEnter:Post");
}

TEST_F(PhysicsTest, IgnoringATouchingPairStopsItAtOnce) {
  Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 1);
  auto* log = box->AddComponent<ContactRecorder>();
  FrameLoop::RunFrames(30, 1.0f / 60);
  ASSERT_FALSE(log->log.empty());
  EXPECT_EQ(log->log.back(), "Stay:Floor");
  const float rest = box->transform()->position().y;
  EXPECT_NEAR(rest, 0.5f, 0.02f);

  Collider* a = box->GetComponent<Collider>();
  Collider* b = GameObject::Find("Floor")->GetComponent<Collider>();
  Physics::IgnoreCollision(a, b);
  EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
  // A single direct step: the exit must arrive in it, and gravity alone should give about -0.196
  // m/s, of which 90% is required.
  PhysicsWorld::Get().Step(0.02f);
  EXPECT_EQ(log->log.back(), "Exit:Floor");
  // No push left: it falls freely from rest.
  EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().y, -0.9f * 9.81f * 0.02f);
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_LT(box->transform()->position().y, rest - 0.5f);

  // Restored: a box placed back on the floor rests on it again.
  Physics::IgnoreCollision(a, b, false);
  box->transform()->SetPosition(Vector3(0, 0.6f, 0));
  // The box has been falling for half a second, so its speed must be cleared along with its
  // position.
  box->GetComponent<Rigidbody>()->SetVelocity(Vector3::zero);
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, DestroyedBodyLeavesNoContactBehind) {
  Floor();
  GameObject* box = Box("Box", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 1);
  FrameLoop::RunFrames(10, 1.0f / 60);
  EXPECT_EQ(PhysicsWorld::Get().ContactPairCount(), 1u);
  Object::Destroy(box);
  // Destruction is deferred, so frames must run before the pair count can drop.
  FrameLoop::RunFrames(3, 1.0f / 60);
  EXPECT_EQ(PhysicsWorld::Get().ContactPairCount(), 0u);
}

namespace {
// Behaviours that take one contact hook each, and one whose type is not registered (it reports its
// base's type, which takes none of them).
class TakesEnter : public Behaviour {
  CO_OBJECT(TakesEnter, Behaviour)
 public:
  int calls = 0;
  void OnCollisionEnter(const Collision&) override { calls++; }
};
CO_REGISTER(TakesEnter, Behaviour) {}
class TakesStay : public Behaviour {
  CO_OBJECT(TakesStay, Behaviour)
 public:
  int calls = 0;
  void OnCollisionStay(const Collision&) override { calls++; }
};
CO_REGISTER(TakesStay, Behaviour) {}
class TakesExit : public Behaviour {
  CO_OBJECT(TakesExit, Behaviour)
 public:
  int calls = 0;
  void OnCollisionExit(const Collision&) override { calls++; }
};
CO_REGISTER(TakesExit, Behaviour) {}
// Lacks both registration macros, so a dispatch that chose hooks by reported type alone would miss
// this override.
class Unregistered : public Behaviour {
 public:
  int calls = 0;
  void OnCollisionEnter(const Collision&) override { calls++; }
};
}  // namespace

TEST_F(PhysicsTest, EachContactHookReachesTheBehavioursThatTakeIt) {
  Floor();
  // Starts 0.1 above the floor, so the landing takes about 0.14 s of the half second and the rest
  // is left for Stay calls.
  GameObject* box = Box("Box", Vector3(0, 0.6f, 0), Vector3(1, 1, 1), 1);
  auto* enter = box->AddComponent<TakesEnter>();
  auto* stay = box->AddComponent<TakesStay>();
  auto* exit = box->AddComponent<TakesExit>();
  auto* unregistered = box->AddComponent<Unregistered>();
  FrameLoop::RunFrames(30, 1.0f / 60);
  EXPECT_EQ(enter->calls, 1);
  EXPECT_EQ(unregistered->calls, 1);
  EXPECT_GT(stay->calls, 10);
  EXPECT_EQ(exit->calls, 0);
  box->GetComponent<Rigidbody>()->SetIsKinematic(true);
  box->transform()->SetPosition(Vector3(0, 5, 0));
  FrameLoop::RunFrames(5, 1.0f / 60);
  EXPECT_EQ(exit->calls, 1);
  EXPECT_EQ(enter->calls, 1);
}
