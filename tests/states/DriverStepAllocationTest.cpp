// The driver's per-physics-step work (the running state, the jump hold, the input's step copies, the
// time manager's easing) allocates nothing.
#include <cstdlib>
#include <new>

#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "presentation/TimeManager.h"
#include "support/FighterFixture.h"

namespace {
bool g_counting = false;
int g_allocations = 0;
void* Allocate(std::size_t n) {
  if (g_counting) g_allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
class DriverStepAllocationTest : public DriverTest {};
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

TEST_F(DriverStepAllocationTest, TheDriversStepsAllocateNothing) {
  auto* time = GameObject::Create("Time")->AddComponent<TimeManager>();
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  time->LerpTimeScaleTo(0.5f);  // easing, so the manager works every step
  // Standing, and in the jump's first moments (its timed state and the take-off hold).
  for (bool jumping : {false, true}) {
    if (jumping) {
      Key(KeyCode::W, true);
      Frames(1);
      ASSERT_EQ(StateName(hero), "JumpUp");
    }
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 5; i++) {
      hero->Input()->FixedUpdate();
      hero->FixedUpdate();
      time->FixedUpdate();
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0) << (jumping ? "jumping" : "standing");
  }
}
