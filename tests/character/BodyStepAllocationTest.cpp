// The body's per-physics-step work runs on prepared records: no allocation in any step.
#include <cstdlib>
#include <new>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/FighterTestSupport.h"
#include "character/FollowAnimation.h"
#include "character/FollowAnimationFacing.h"
#include "character/HoldUpright.h"
#include "character/LegCorrection.h"
#include "character/SlowXForTime.h"

namespace {
bool g_counting = false;
int g_allocations = 0;
void* Allocate(std::size_t n) {
  if (g_counting) g_allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every form of the global allocation functions, so each new meets its own delete.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
  std::vector<Behaviour*> steps = {body,
                                   body->GetHoldUpright(),
                                   body->GetLegCorrection(),
                                   body->GetFollowAnimationFacing(),
                                   head->GetComponent<AddForceForTime>(),
                                   head->GetComponent<AddTorqueForTime>(),
                                   head->GetComponent<SlowXForTime>()};
  for (FollowAnimation* f : body->GetComponentsInChildren<FollowAnimation>()) steps.push_back(f);
  for (Behaviour* b : steps) ASSERT_TRUE(b);
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; i++)
    for (Behaviour* b : steps) b->FixedUpdate();
  g_counting = false;
  EXPECT_EQ(g_allocations, 0);
}
