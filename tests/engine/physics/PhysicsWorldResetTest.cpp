// A scene replays the same after the world is reset, whatever ran in the world before: the
// broadphase, the pair cache and the solver keep nothing of an earlier scene.
#include <cstring>
#include <vector>

#include "support/PhysicsTest.h"

namespace {
// A heap of boxes dropped onto each other, a little off centre so they topple and keep touching in
// changing pairs; returns every box's end pose.
std::vector<float> Heap(int count, float offset, int steps) {
  Engine::ResetForTests();
  Time::SetFixedDeltaTime(0.008f);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 40));
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < count; i++) {
    GameObject* go = GameObject::Create("Box");
    const float f = static_cast<float>(i);
    go->transform()->SetPosition(
        Vector3(offset + 0.13f * static_cast<float>(i % 5), 0.5f + 0.6f * f, 0.07f * static_cast<float>(i % 3)));
    go->transform()->SetRotation(Quaternion::Euler(11.0f * f, 7.0f * f, 5.0f * f));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
    Rigidbody* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(1.0f + 0.1f * f);
    bodies.push_back(rb);
  }
  FrameLoop::RunFrames(steps, 0.008f);
  std::vector<float> pose;
  for (const Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform()->position();
    const Quaternion q = rb->transform()->rotation();
    pose.insert(pose.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return pose;
}

bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}
}  // namespace

TEST_F(PhysicsTest, AHeapReplaysBitForBitWhateverTheWorldHeldBefore) {
  const std::vector<float> first = Heap(24, 0.0f, 300);
  // Between the two runs, scenes of other sizes that make and drop many pairs.
  struct Between {
    int count;
    float offset;
    int steps;
  };
  for (const Between& b : {Between{40, 3.0f, 150}, Between{7, -2.0f, 40}, Between{60, 0.5f, 90}}) {
    SCOPED_TRACE(b.count);
    Heap(b.count, b.offset, b.steps);
    EXPECT_TRUE(SameBits(Heap(24, 0.0f, 300), first));
  }
}
