#include <cmath>

#include "support/TestRagdoll.h"
#include "support/PhysicsTest.h"
#include "engine/physics/detail/PhysicsWorld.h"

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
