// The body's per-physics-step work runs on prepared records: no allocation in any step.
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/FollowAnimation.h"
#include "character/FollowAnimationFacing.h"
#include "character/HoldUpright.h"
#include "character/LegCorrection.h"
#include "character/SaveCharacterFromDematerialization.h"
#include "character/SlowXForTime.h"
#include "support/CountingAllocator.h"
#include "support/FighterTest.h"
#include "support/SaveCharacterFromDematerializationAccess.h"

// The counter is on only around hand-made FixedUpdate calls, so allocations by the physics engine
// or the frame loop never count against the body.
TEST_F(FighterTest, TheBodysStepsAllocateNothing) {
  Floor();
  CharacterPhysics* body = Fighter();
  ASSERT_TRUE(body);
  body->SetLegCorrection(true);
  GameObject* head = body->transform()->Find("Torso/Spine1/Spine2/Neck/Head")->gameObject();
  AddForceForTime::AddForce(head, Vector3(10, 0, 0), 1.0f, false);
  AddTorqueForTime::AddTorque(head, AddTorqueForTime::kAxisY, 5, 1.0f, 0);
  SlowXForTime::Slow(head, 1.0f, 2);
  Frames(3);
  // The list and its GetComponent lookups are finished before counting starts, because a growing
  // vector allocates and would spoil the result.
  std::vector<Behaviour*> steps = {body,
                                   body->GetHoldUpright(),
                                   body->GetLegCorrection(),
                                   body->GetFollowAnimationFacing(),
                                   head->GetComponent<AddForceForTime>(),
                                   head->GetComponent<AddTorqueForTime>(),
                                   head->GetComponent<SlowXForTime>()};
  for (FollowAnimation* f : body->GetComponentsInChildren<FollowAnimation>()) steps.push_back(f);
  // The three timed helpers must still be on the head after the frames above; a missing one ends
  // the test here instead of crashing the counted loop.
  for (Behaviour* b : steps) ASSERT_TRUE(b);
  counting_allocator::allocations = 0;
  counting_allocator::counting = true;
  // No frame runs between the ten rounds, so only the components' own work is measured; repeating
  // it also shows up a list that grows from step to step.
  for (int i = 0; i < 10; i++)
    for (Behaviour* b : steps) b->FixedUpdate();
  // Counting ends before the check, since a failure message allocates too.
  counting_allocator::counting = false;
  EXPECT_EQ(counting_allocator::allocations, 0);
}

// The floor rescue runs every step on every enemy: its watch allocates nothing, neither for a
// fighter standing on its floor nor for one stuck in it (the ground checks keep their lists).
TEST_F(FighterTest, TheFloorRescuesWatchAllocatesNothing) {
  Floor();
  GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
  ASSERT_TRUE(original);
  auto* standing =
      Instantiate(original, Vector3::zero, Quaternion::identity)->GetComponent<SaveCharacterFromDematerialization>();
  GameObject* sunk = Instantiate(original, Vector3(5, -0.45f, 0), Quaternion::identity);
  // Kinematic bodies ignore gravity and contact pushes, so the sunk enemy is still in the floor
  // after the second that follows.
  for (Rigidbody* rb : sunk->GetComponentsInChildren<Rigidbody>(true)) rb->SetIsKinematic(true);
  auto* stuck = sunk->GetComponent<SaveCharacterFromDematerialization>();
  ASSERT_TRUE(standing && stuck);
  Seconds(1.0f);
  // Without this check the stuck case could pass while measuring a fighter that stands free.
  ASSERT_TRUE(sunk->GetComponent<CharacterMovement>()->SomeBodyPartsAreInsideFloor());
  for (SaveCharacterFromDematerialization* rescue : {standing, stuck}) {
    // The second of running may have advanced these counters; from zero, three steps stay short of
    // a save.
    SaveCharacterFromDematerializationAccess::DraggingTime(rescue) = 0;
    SaveCharacterFromDematerializationAccess::BrokenCharacterFrames(rescue) = 0;
    counting_allocator::allocations = 0;
    counting_allocator::counting = true;
    // Three steps of counting: the fourth would start a save.
    for (int i = 0; i < 3; i++) rescue->FixedUpdate();
    counting_allocator::counting = false;
    EXPECT_EQ(counting_allocator::allocations, 0) << rescue->gameObject()->name();
  }
}

// A shoved fighter's leg correction starts and ends its steps on the prepared records too.
TEST_F(FighterTest, AStepTakenAfterAShoveAllocatesNothing) {
  Floor();
  GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
  ASSERT_TRUE(original);
  auto* enemy = Instantiate(original, Vector3::zero, Quaternion::identity)->GetComponent<CharacterMovement>();
  ASSERT_TRUE(enemy);
  Seconds(1.5f);
  CharacterPhysics* body = enemy->GetCharacterPhysics();
  LegCorrection* legs = body->GetLegCorrection();
  ASSERT_TRUE(legs && legs->enabled());
  enemy->AddVelocityToAllBodies(Vector3(2.5f, 0, 0));
  bool stepped = false, ended = false;
  counting_allocator::allocations = 0;
  // Each round runs a frame uncounted, then one extra counted pass over both components. The total
  // is zeroed once, so it covers all 50 rounds.
  for (int i = 0; i < 50; i++) {
    Frames(1);
    counting_allocator::counting = true;
    legs->FixedUpdate();
    body->FixedUpdate();
    counting_allocator::counting = false;
    stepped = stepped || legs->SteppingLeg() >= 0;
    // A negative leg means no step is under way. Requiring stepped first keeps the idle rounds
    // before the shove takes effect from passing as an ended step.
    ended = ended || (stepped && legs->SteppingLeg() < 0);
  }
  // Proves that a whole step happened, so a count of zero cannot come from legs that never moved.
  EXPECT_TRUE(stepped && ended);
  EXPECT_EQ(counting_allocator::allocations, 0);
}
