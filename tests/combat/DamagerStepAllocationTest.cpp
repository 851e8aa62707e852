// An armed hit volume's physics step allocates nothing, also when its sweep meets bodies.
#include "support/CountingAllocator.h"
#include "support/DamagerTest.h"

TEST_F(DamagerTest, AnArmedSweepStepAllocatesNothing) {
  Fighter hero = Character("Hero", FactionType::Hero, Vector3(0, 2, 0));
  // On the swept layer, but on the hero's side: found by every sweep, never hit.
  Character("Ally", FactionType::Hero, Vector3(1, 0, 0), Vector3(0.3f, 1, 0.3f), 1, kEnemy);
  CollisionDamager* fist = Fist(hero, Vector3(0.5f, 0, 0));
  Arm(hero, fist, Kind());
  fist->GetRigidbody()->SetVelocity(Vector3(6, 0, 0));
  // Warm-up: the first queries set up the physics world's own caches.
  fist->FixedUpdate();
  int allocations = 0;
  for (int i = 0; i < 5; i++) {
    fist->transform()->SetPosition(Vector3(0.6f + 0.1f * static_cast<float>(i), 0, 0));
    counting_allocator::allocations = 0;
    counting_allocator::counting = true;
    fist->FixedUpdate();
    counting_allocator::counting = false;
    allocations += counting_allocator::allocations;
  }
  EXPECT_TRUE(fist->IsArmed());
  EXPECT_EQ(allocations, 0);
}
