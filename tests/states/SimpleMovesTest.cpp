#include <gtest/gtest.h>

#include <string>

#include "character/CharacterMovement.h"
#include "engine/physics/Rigidbody.h"
#include "states/PunchMovementState.h"
#include "states/RelayMovementState.h"
#include "states/SlowMovementMovementState.h"
#include "states/TemporaryMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class SimpleMovesTest : public HeroStateTest {
 protected:
  // One physics step of the running copy at `time` seconds since entry.
  void Step(CharacterMovementState* s, float time) {
    s->RunState(*hero, *hero->Input(), *hero->GetCharacterPhysics(), time);
  }
};
}  // namespace

// The torso's velocity is multiplied by (1 - slowAmount x dt) while the time since entry is below
// slowForTime, and left alone after it.
TEST_F(SimpleMovesTest, BrakingScalesTheTorsoOnlyInItsWindow) {
  struct Case {
    const char* what;
    float slowForTime, slowAmount, time;
    float factor;  // at the test's step of 0.008 s
  };
  const Case cases[] = {
      {"in the window", 0.3f, 20.0f, 0.1f, 1.0f - 20.0f * 0.008f},
      {"after the window", 0.3f, 20.0f, 0.31f, 1.0f},
      {"no window at all", 0.0f, 20.0f, 0.0f, 1.0f},
      {"rate above 1/dt flips the velocity", 0.3f, 200.0f, 0.0f, 1.0f - 200.0f * 0.008f},
  };
  for (const Case& c : cases) {
    auto* s = State<SlowMovementMovementState>("Brake");
    s->slowForTime = c.slowForTime;
    s->slowAmount = c.slowAmount;
    hero->Torso()->SetVelocity(Vector3(4, 1, 0));
    Step(s, c.time);
    EXPECT_NEAR(hero->Torso()->velocity().x, 4.0f * c.factor, 1e-4f) << c.what;
    EXPECT_NEAR(hero->Torso()->velocity().y, 1.0f * c.factor, 1e-4f) << c.what;
  }
}

// A temporary state keeps control until its duration, then hands it back; with alwaysExitState it
// also ends, and the driver picks the next state.
TEST_F(SimpleMovesTest, TemporaryStatesHandBackControlAfterTheirDuration) {
  struct Case {
    const char* what;
    bool alwaysExit;
    float time;
    bool handedBack, ended;
  };
  const Case cases[] = {
      {"before the duration", false, 0.5f, false, false},
      {"at the duration", false, 1.0f, false, false},
      {"after it", false, 1.01f, true, false},
      {"after it, always exiting", true, 1.01f, true, true},
  };
  for (const Case& c : cases) {
    auto* asset = State<TemporaryMovementState>("Hold");
    asset->duration = 1.0f;
    asset->alwaysExitState = c.alwaysExit;
    asset->takeFullControl = true;
    asset->canInterrupt = false;
    ASSERT_TRUE(hero->PlayMovementState(asset, true)) << c.what;
    CharacterMovementState* copy = hero->CurrentMovementState();
    Step(copy, c.time);
    EXPECT_EQ(StateName(hero) != "Hold", c.ended) << c.what;
    EXPECT_EQ(copy->canInterrupt && !copy->takeFullControl, c.handedBack) << c.what;
  }
}

// The jab's hand follows the move-list counter and the facing: odd after the facing's +1 is the right.
TEST_F(SimpleMovesTest, TheJabAlternatesHandsWithCounterAndFacing) {
  struct Case {
    int facing, moveIndex;
    bool rightHand;
  };
  const Case cases[] = {{1, 0, false}, {1, 1, true}, {-1, 0, true}, {-1, 1, false}, {1, 4, false}, {-1, 3, false}};
  for (const Case& c : cases) {
    auto* jab = State<PunchMovementState>("Jab");
    jab->fullBodyAnimationState2 = "";
    hero->ForceFacingDirection(c.facing);
    hero->SetMoveListIndexTo(c.moveIndex);
    ASSERT_TRUE(hero->PlayMovementState(jab, true));
    auto* copy = dynamic_cast<PunchMovementState*>(hero->CurrentMovementState());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->PunchingFist(), c.rightHand ? hero->RightHand() : hero->LeftHand())
        << "facing " << c.facing << " index " << c.moveIndex;
    EXPECT_EQ(copy->OtherFist(), c.rightHand ? hero->LeftHand() : hero->RightHand());
  }
}

// The same jab asset cannot restart itself until 0.04 s after its swing; then the next press does,
// and the jab ends by itself after 0.35 s.
TEST_F(SimpleMovesTest, AJabOpensItselfToTheNextPressAfterItsSwing) {
  auto* jab = State<PunchMovementState>("Jab");
  jab->canInterrupt = false;
  jab->takeFullControl = true;
  ASSERT_TRUE(hero->PlayMovementState(jab, false));
  CharacterMovementState* first = hero->CurrentMovementState();
  EXPECT_FALSE(hero->PlayMovementState(jab, true)) << "before the swing";
  hero->PerformAction(nullptr);
  Frames(1);
  EXPECT_FALSE(hero->PlayMovementState(jab, true)) << "within 0.04 s of the swing";
  Frames(3);
  ASSERT_EQ(hero->CurrentMovementState(), first);
  EXPECT_TRUE(hero->PlayMovementState(jab, false)) << "after the swing";
  EXPECT_NE(hero->CurrentMovementState(), first);
  Frames(FramesFor(0.4f));
  EXPECT_NE(StateName(hero), "Jab");
}

// The relay brakes, then plays its next state, forced, with the move-list index it was given.
TEST_F(SimpleMovesTest, TheRelayPlaysItsNextStateWithItsComboIndex) {
  auto* next = State<CharacterMovementState>("Next");
  next->takeFullControl = true;
  auto* relay = State<RelayMovementState>("Relay");
  relay->duration = 0.3f;
  relay->nextState = Ref<CharacterMovementState>(next);
  relay->canInterrupt = false;
  relay->takeFullControl = true;
  ASSERT_TRUE(hero->PlayMovementState(relay, true, 5));
  Frames(FramesFor(0.25f));
  EXPECT_EQ(StateName(hero), "Relay");
  Frames(FramesFor(0.1f));
  EXPECT_EQ(StateName(hero), "Next");
  EXPECT_EQ(hero->CurrentMovementState()->ComboIndex(), 5);
}
