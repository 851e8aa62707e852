#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/physics/detail/BreakableJoint.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "support/PhysicsTest.h"
#include "support/TestRagdoll.h"

namespace {
struct Outcome {
  bool finite = true;
  float headLow = 1e9f;  // lowest head height seen
  float drift = 0;       // torso's horizontal drift
};

Outcome Stand(float step, float multiplier, float seconds) {
  FrameLoop::ResetWorld();
  PhysicsWorld::Get().ResetForTests();
  Time::SetFixedDeltaTime(step);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
  ragdoll::Body body = ragdoll::Build(Vector3::zero);
  Outcome o;
  if (!body.root) {
    ADD_FAILURE() << "no ragdoll template";
    return o;
  }
  EXPECT_EQ(body.bodies.size(), 13u);
  EXPECT_EQ(body.root->GetComponentsInChildren<ConfigurableJoint>().size(), 12u);
  if (body.bodies.size() != 13u || !body.driver) return o;
  body.driver->multiplier = multiplier;
  Rigidbody* torso = body.Part("Torso");
  Rigidbody* head = body.Part("Head");
  const Vector3 start = torso->transform()->position();
  const int frames = static_cast<int>(seconds / step + 0.5f);
  for (int i = 0; i < frames; i++) {
    FrameLoop::RunFrame(step);
    for (Rigidbody* rb : body.bodies) {
      const Vector3 p = rb->transform()->position();
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) o.finite = false;
    }
    o.headLow = std::min(o.headLow, head->transform()->position().y);
  }
  const Vector3 end = torso->transform()->position();
  o.drift = Vector3(end.x - start.x, 0, end.z - start.z).magnitude();
  return o;
}
}  // namespace

TEST_F(PhysicsTest, RagdollStandsTenSecondsAtBothSteps) {
  for (float step : {0.008f, 0.02f}) {
    SCOPED_TRACE(step);
    const Outcome o = Stand(step, 1, 10);
    EXPECT_TRUE(o.finite);
    EXPECT_GT(o.headLow, 1.5f);
    EXPECT_LT(o.drift, 0.2f);
  }
}

TEST_F(PhysicsTest, RagdollCollapsesWithEveryMultiplierAtZero) {
  const Outcome o = Stand(0.008f, 0, 3);
  EXPECT_TRUE(o.finite);
  EXPECT_LT(o.headLow, 0.6f);
}

// Thirty ragdolls at the game's step: the joints hold together standing and when every torso is
// shoved, and everyone is back on their feet a second later. Measured: 1.14 mm standing, 3.36 mm
// after the push (the full limit rows gave 1.15 mm and 3.24 mm; other push strengths go either way).
TEST_F(PhysicsTest, ThirtyRagdollsStandAndTakeAPushWithTheirJointsHeldTogether) {
  constexpr float kStep = 0.008f;
  Time::SetFixedDeltaTime(kStep);
  const std::vector<ragdoll::Body> row = ragdoll::BuildRow(30, 2.0f);
  ASSERT_EQ(row.size(), 30u);
  const ragdoll::StandAndPush f = ragdoll::RunStandAndPush(row, kStep);
  std::printf("stand-and-push: at rest %.3f mm, after the push %.3f mm, lowest head %.3f m\n", f.atRest * 1000,
              f.afterPush * 1000, f.lowestHead);
  EXPECT_LT(f.atRest, 0.0013f);
  EXPECT_LT(f.afterPush, 0.0037f);
  EXPECT_GT(f.lowestHead, 1.5f);
}

namespace {
// Every body's pose and velocities after three ragdolls stand, are shoved and recover.
std::vector<float> RunWithRows(bool sse2, bool interleave = true) {
  FrameLoop::ResetWorld();
  PhysicsWorld::Get().ResetForTests();
  Time::SetFixedDeltaTime(0.008f);
  auto* solver = static_cast<physics_internal::JointSolver*>(PhysicsWorld::Get().World()->getConstraintSolver());
  solver->sse2Rows = sse2;
  solver->interleaveRows = interleave;
  const std::vector<ragdoll::Body> row = ragdoll::BuildRow(3, 2.0f);
  std::vector<float> out;
  for (int frame = 0; frame < 300; frame++) {
    if (frame == 100)
      for (const ragdoll::Body& b : row)
        b.Part("Torso")->AddForce(Vector3(ragdoll::kPushImpulse, 0, 0), ForceMode::Impulse);
    FrameLoop::RunFrame(0.008f);
  }
  for (const ragdoll::Body& b : row)
    for (Rigidbody* rb : b.bodies) {
      const Vector3 p = rb->transform()->position(), v = rb->velocity(), w = rb->angularVelocity();
      const Quaternion q = rb->transform()->rotation();
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
    }
  solver->sse2Rows = true;
  solver->interleaveRows = true;
  return out;
}
}  // namespace

// Our SSE2 row update must give Bullet's own results bit for bit: joints, contacts and friction.
TEST_F(PhysicsTest, Sse2RowsGiveBulletsScalarResultsBitForBit) {
  const std::vector<float> scalar = RunWithRows(false);
  const std::vector<float> sse2 = RunWithRows(true);
  ASSERT_EQ(scalar.size(), 3u * 13 * 13);
  ASSERT_EQ(sse2.size(), scalar.size());
  EXPECT_EQ(std::memcmp(scalar.data(), sse2.data(), scalar.size() * sizeof(float)), 0);
  for (size_t i = 0; i < scalar.size(); i++) ASSERT_EQ(scalar[i], sse2[i]) << i;
}

// Rows of bodies that never meet, solved woven together, give Bullet's own order's results bit for
// bit: three ragdolls on one floor, shoved into each other's reach and back.
TEST_F(PhysicsTest, InterleavedRowsGiveTheSolveOrdersResultsBitForBit) {
  const std::vector<float> plain = RunWithRows(false, false);
  const std::vector<float> woven = RunWithRows(true, true);
  ASSERT_EQ(plain.size(), 3u * 13 * 13);
  ASSERT_EQ(woven.size(), plain.size());
  for (size_t i = 0; i < plain.size(); i++) ASSERT_EQ(plain[i], woven[i]) << i;
}
