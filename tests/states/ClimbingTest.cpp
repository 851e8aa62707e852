// Ladders and ledges with the game's own fighter and state assets: the climb rung by rung over the
// top of a ladder onto the floor above, the rung search, and a ledge grapple pulling a fighter up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "building/GuaranteeClimbingLadder.h"
#include "building/Ladder.h"
#include "character/CharacterInput.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "states/ClimbingMovementState.h"
#include "support/FighterFixture.h"

namespace {
constexpr int kLadderLayer = LayerMasks::kLadderLayer;
constexpr int kOneWayPlatform = 15;

class ClimbingTest : public DriverTest {
 protected:
  // A ladder at `x` (its rails a little behind the fighters, as in the office) with rungs every
  // `spacing` from the floor up to `top`.
  static Ladder* BuildLadder(float x, float top, float spacing) {
    GameObject* go = GameObject::Create("Ladder");
    go->SetLayer(kLadderLayer);
    go->transform()->SetPosition(Vector3(x, 0, 0.6f));
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter(Vector3(0, (top + 0.5f) * 0.5f, 0));
    box->SetSize(Vector3(0.8f, top + 0.5f, 0.3f));
    box->SetIsTrigger(true);
    auto* ladder = go->AddComponent<Ladder>();
    int i = 0;
    for (float y = spacing * 0.5f; y <= top + 0.001f; y += spacing) {
      GameObject* rung = GameObject::Create("Rung " + std::to_string(i++));
      rung->transform()->SetParent(go->transform(), false);
      rung->transform()->SetLocalPosition(Vector3(0, y, 0));
      ladder->rungs.emplace_back(rung->transform());
    }
    return ladder;
  }
  // A static block on the ground layer between the two corners (x, y).
  static void Block(float x0, float y0, float x1, float y1, int layer = kGround) {
    GameObject* go = GameObject::Create("Block");
    go->SetLayer(layer);
    go->transform()->SetPosition(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(x1 - x0, y1 - y0, 6));
  }
  static ClimbingMovementState* Climb(const CharacterMovement* c) {
    return dynamic_cast<ClimbingMovementState*>(c->CurrentMovementState());
  }
};
}  // namespace

TEST(LadderTest, RungSearchFromEitherEnd) {
  Engine::ResetForTests();
  GameObject* go = GameObject::Create("Ladder");
  auto* ladder = go->AddComponent<Ladder>();
  for (float y : {0.5f, 1.0f, 1.5f, 2.0f}) {
    GameObject* rung = GameObject::Create("Rung");
    rung->transform()->SetPosition(Vector3(0, y, 0));
    ladder->rungs.emplace_back(rung->transform());
  }
  struct Case {
    float y;
    bool upward;
    int index;
  };
  const Case cases[] = {
      {0.0f, true, 0},  {0.5f, true, 1},  {1.2f, true, 2},  {5.0f, true, 3},
      {5.0f, false, 3}, {1.2f, false, 1}, {0.7f, false, 0}, {0.0f, false, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ladder->GetRungIndex(Vector3(0, c.y, 0), c.upward), c.index) << c.y << (c.upward ? " up" : " down");
  EXPECT_EQ(ladder->MaxRungs(), 3);
  EXPECT_EQ(ladder->GetRung(-2), ladder->rungs.front().get());
  EXPECT_EQ(ladder->GetRung(9), ladder->rungs.back().get());
  Engine::ResetForTests();
}

TEST_F(ClimbingTest, AFighterClimbsRungByRungOverTheTopAndStepsOff) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  Ladder* ladder = BuildLadder(0.0f, 4.0f, 0.5f);
  // The floor above, which the ladder comes up through.
  Block(-3.0f, 3.8f, 6.0f, 4.0f, kOneWayPlatform);

  Key(KeyCode::W, true);
  int lastIndex = -100, lastLeft = -100;
  int steps = 0;
  bool climbed = false;
  float speedAtExit = 0.0f;
  for (int frame = 0; frame < FramesFor(4.0f); frame++) {
    Frames(1);
    ClimbingMovementState* climb = Climb(hero);
    if (!climb) {
      if (climbed) {
        speedAtExit = hero->Torso()->velocity().y;
        break;
      }
      continue;
    }
    climbed = true;
    ASSERT_EQ(climb->CurrentLadder(), ladder);
    if (lastIndex != -100 && climb->RungIndex() != lastIndex) {
      // One rung at a time, and a hand takes it.
      EXPECT_EQ(climb->RungIndex(), lastIndex + 1);
      const bool leftMoved = climb->LeftHandRung() != lastLeft;
      EXPECT_EQ(leftMoved ? climb->LeftHandRung() : climb->RightHandRung(), climb->RungIndex());
      steps++;
    }
    lastIndex = climb->RungIndex();
    lastLeft = climb->LeftHandRung();
  }
  ASSERT_TRUE(climbed);
  EXPECT_GE(steps, 3);
  // It left over the top, not by losing the ladder on the way.
  EXPECT_EQ(lastIndex, ladder->MaxRungs() + 1);
  EXPECT_GT(speedAtExit, 8.0f);

  Key(KeyCode::W, false);
  Frames(FramesFor(2.0f));
  Key(KeyCode::D, true);
  Frames(FramesFor(0.6f));
  Key(KeyCode::D, false);
  Frames(FramesFor(1.0f));
  const Vector3 at = TorsoPosition(hero);
  EXPECT_GT(at.x, 0.8f) << "it walked off the ladder";
  EXPECT_GT(at.y, 4.6f) << "the fighter stands on the floor above";
  EXPECT_GT(TorsoUp(hero), 0.7f);
}

TEST_F(ClimbingTest, AStoppedClimberHoldsOnAndOneSteppingOntoNothingLetsGo) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  BuildLadder(0.0f, 6.0f, 0.5f);
  Key(KeyCode::W, true);
  for (int i = 0; i < FramesFor(1.0f) && !Climb(hero); i++) Frames(1);
  ASSERT_TRUE(Climb(hero)) << "up at a ladder takes it";
  Key(KeyCode::W, false);
  Frames(2);
  ASSERT_TRUE(Climb(hero)) << "a climber that stops holding up stays on the ladder";
  // Stepping sideways off the ladder onto nothing ends the climb.
  Key(KeyCode::A, true);
  Frames(FramesFor(0.5f));
  Key(KeyCode::A, false);
  EXPECT_FALSE(Climb(hero));
}

// A jump at a chest-high ledge grapples it: the hands on the top hold the fighter from falling and
// lift it until its body is above the edge, and the grapple lets go once no wall is ahead.
TEST_F(ClimbingTest, AJumpAtAChestHighLedgeGrapplesItAndLiftsTheFighterOverTheEdge) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  constexpr float kTop = 1.3f;
  Block(0.45f, 0.0f, 6.0f, kTop);
  Key(KeyCode::D, true);
  Frames(FramesFor(0.2f));
  Key(KeyCode::W, true);
  Frames(3);
  Key(KeyCode::W, false);
  ASSERT_EQ(StateName(hero), "LedgeGrapple");
  float highest = 0.0f;
  int frames = 0;
  while (StateName(hero) == "LedgeGrapple" && frames < FramesFor(3.0f)) {
    Frames(1);
    frames++;
    highest = std::max(highest, TorsoPosition(hero).y);
  }
  EXPECT_LT(frames, FramesFor(3.0f)) << "the grapple ends once the wall is gone";
  EXPECT_GT(highest, kTop + 0.4f) << "the fighter's body went up over the edge";
  EXPECT_FALSE(hero->IsNearWall(Vector3(1, 0, 0), -0.3f, 0.6f));
}

TEST_F(ClimbingTest, ALedgeGrappleEndsAsSoonAsTheFighterTurnsAway) {
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(hero);
  Block(0.45f, 0.0f, 6.0f, 1.3f);
  Key(KeyCode::D, true);
  Frames(FramesFor(0.2f));
  Key(KeyCode::W, true);
  Frames(3);
  Key(KeyCode::W, false);
  ASSERT_EQ(StateName(hero), "LedgeGrapple");
  Key(KeyCode::D, false);
  Key(KeyCode::A, true);
  Frames(3);
  EXPECT_NE(StateName(hero), "LedgeGrapple");
  Key(KeyCode::A, false);
}

// Over the top of a ladder the assist takes the arms' colliders away and lifts the torso while the
// feet are still under the floor above; with no one-way floor over the feet it lets go at its first
// step, and once it lets go the arms get their colliders back.
TEST_F(ClimbingTest, TheClimbAssistLiftsOnlyWhileTheFeetAreUnderTheFloorAbove) {
  for (bool floorAbove : {true, false}) {
    SCOPED_TRACE(floorAbove ? "a floor above" : "nothing above");
    Reset(0.008f);
    CharacterMovement* hero = Standing("Hero", 0.0f);
    ASSERT_TRUE(hero);
    if (floorAbove) Block(-3.0f, 2.6f, 3.0f, 2.8f, kOneWayPlatform);
    const auto& arms = hero->GetCharacterPhysics()->ArmColliders();
    ASSERT_FALSE(arms.empty());
    const auto armsOn = [&](bool on) {
      return std::all_of(arms.begin(), arms.end(), [&](const Ref<Collider>& c) { return c->enabled() == on; });
    };
    auto* assist = hero->gameObject()->AddComponent<GuaranteeClimbingLadder>();
    const float startY = hero->Torso()->worldCenterOfMass().y;
    assist->TurnOn();
    EXPECT_TRUE(armsOn(false));
    Frames(FramesFor(0.1f));
    EXPECT_EQ(assist->IsTurnedOn(), floorAbove);
    EXPECT_TRUE(armsOn(!floorAbove));
    const float rise = hero->Torso()->worldCenterOfMass().y - startY;
    if (floorAbove) {
      // The standing balance pulls against the lift, so it shows as a clear rise, not the full 15.
      EXPECT_GT(rise, 0.1f) << "lifted";
      EXPECT_GT(hero->Torso()->velocity().y, 2.0f) << "lifted";
    } else {
      EXPECT_LT(std::fabs(rise), 0.03f) << "no lift";
    }
    // At most a second, then the arms are back.
    Frames(FramesFor(1.0f));
    EXPECT_FALSE(assist->IsTurnedOn());
    EXPECT_TRUE(armsOn(true));
  }
}
