// The driver's per-physics-step work (the running state, the jump hold, the input's step copies, the
// time manager's easing, the feet passing up through a one-way platform) allocates nothing.
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/FeetVersusOneWayPlatforms.h"
#include "character/LayerMasks.h"
#include "engine/physics/BoxCollider.h"
#include "presentation/TimeManager.h"
#include "support/CountingAllocator.h"
#include "support/FighterFixture.h"

namespace {
class DriverStepAllocationTest : public DriverTest {};
}  // namespace

TEST_F(DriverStepAllocationTest, TheDriversStepsAllocateNothing) {
  auto* time = GameObject::Create("Time")->AddComponent<TimeManager>();
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  auto* feet = hero->GetComponentInChildren<FeetVersusOneWayPlatforms>();
  ASSERT_TRUE(feet);
  GameObject* platform = GameObject::Create("Platform");
  platform->SetLayer(LayerMasks::kOneWayPlatformLayer);
  platform->transform()->SetPosition(Vector3(0, 1.2f, 0));
  platform->AddComponent<BoxCollider>()->SetSize(Vector3(3, 0.1f, 2));
  time->LerpTimeScaleTo(0.5f);  // easing, so the manager works every step
  // Standing, and in the jump's first moments (its timed state and the take-off hold).
  for (bool jumping : {false, true}) {
    if (jumping) {
      Key(KeyCode::W, true);
      Frames(1);
      ASSERT_EQ(StateName(hero), "JumpUp");
      feet->FixedUpdate();
      ASSERT_EQ(feet->IgnoredPlatforms().size(), 1u);
    }
    counting_allocator::allocations = 0;
    counting_allocator::counting = true;
    for (int i = 0; i < 5; i++) {
      hero->Input()->FixedUpdate();
      hero->FixedUpdate();
      time->FixedUpdate();
      feet->FixedUpdate();
    }
    counting_allocator::counting = false;
    EXPECT_EQ(counting_allocator::allocations, 0) << (jumping ? "jumping" : "standing");
  }
}
