// Once the world has settled, a physics step allocates nothing in our layer: bodies resting on each
// other and on the floor, jointed and nested, with a behaviour that takes only the first touch.
#include "engine/physics/ConfigurableJoint.h"
#include "support/CountingAllocator.h"
#include "support/PhysicsTest.h"

namespace {
class FirstTouch : public Behaviour {
  CO_OBJECT(FirstTouch, Behaviour)
 public:
  int touches = 0;
  void OnCollisionEnter(const Collision&) override { touches++; }
};
CO_REGISTER(FirstTouch, Behaviour) {}
}  // namespace

TEST_F(PhysicsTest, ASettledStepAllocatesNothing) {
  Floor();
  GameObject* base = Box("Base", Vector3(0, 0.5f, 0), Vector3(1, 1, 1), 2);
  auto* touch = base->AddComponent<FirstTouch>();
  // A body on a child object, jointed to its parent's body, resting on top of it.
  GameObject* top = Box("Top", Vector3(0, 1.5f, 0), Vector3(0.8f, 1, 0.8f), 1);
  top->transform()->SetParent(base->transform(), true);
  top->AddComponent<ConfigurableJoint>()->SetConnectedBody(base->GetComponent<Rigidbody>());
  Box("Side", Vector3(1.2f, 0.25f, 0), Vector3(0.5f, 0.5f, 0.5f), 1);
  FrameLoop::RunFrames(60, 1.0f / 60);
  ASSERT_EQ(touch->touches, 1);

  counting_allocator::allocations = 0;
  counting_allocator::counting = true;
  Steps(20);
  counting_allocator::counting = false;
  EXPECT_EQ(counting_allocator::allocations, 0);
}
