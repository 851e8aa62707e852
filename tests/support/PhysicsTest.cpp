/*
 * Builds the box-heap scene, runs it through whole engine frames and flattens the end poses into a
 * float list that SameBits can compare between runs.
 */
#include "support/PhysicsTest.h"

#include <algorithm>

#include "engine/time/FrameLoop.h"

CO_REGISTER(ContactRecorder, Behaviour) {}

std::vector<float> PhysicsTest::HeapOfBoxes(int count, float offset, int steps, int piles,
                                            const std::function<void()>& afterReset) {
  Engine::ResetForTests();
  if (afterReset) afterReset();
  // Set after the hook, so a step length chosen there is overwritten; it equals the frame length
  // given to RunFrames.
  Time::SetFixedDeltaTime(0.008f);
  Floor();
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < count; i++) {
    const float f = static_cast<float>(i);
    const int pile = i % std::max(1, piles);
    // Integer division gives the layer: with 3 piles, box 7 joins pile 1 on layer 2, at height 0.5
    // + 0.6 * 2 = 1.7.
    const float height = static_cast<float>(i / std::max(1, piles));
    GameObject* go = Box("Box",
                         Vector3(offset + 3.0f * static_cast<float>(pile) + 0.13f * static_cast<float>(i % 5),
                                 0.5f + 0.6f * height, 0.07f * static_cast<float>(i % 3)),
                         Vector3(0.5f, 0.5f, 0.5f), 1.0f + 0.1f * f);
    go->transform()->SetRotation(Quaternion::Euler(11.0f * f, 7.0f * f, 5.0f * f));
    bodies.push_back(go->GetComponent<Rigidbody>());
  }
  FrameLoop::RunFrames(steps, 0.008f);
  std::vector<float> pose;
  for (const Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform()->position();
    const Quaternion q = rb->transform()->rotation();
    // Seven floats per box, in creation order.
    pose.insert(pose.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return pose;
}
