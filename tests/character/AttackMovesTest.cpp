// The shipped attack moves on the real fighter: each plays through, ends itself with its clip's
// ExitState, and leaves the body standing where it was, calm and whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "character/CharacterMovement.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "states/CharacterMovementState.h"
#include "support/DriverTest.h"

namespace {
class AttackMovesTest : public DriverTest {};

struct Move {
  const char* fighter;
  const char* state;
  // How far the strike may carry the fighter forward: the string's strikes step in after the
  // enemy they push back, the kick the farthest, and the head butt lunges.
  float travel;
};
const Move kMoves[] = {
    {"Hero", "PunchRight", 0.2f}, {"Hero", "PunchLeft", 0.2f},   {"Hero", "Kick", 0.3f},
    {"Hero", "HeadButt", 0.35f},  {"Enemy", "EnemyPunch", 0.2f},
};
}  // namespace

TEST_F(AttackMovesTest, EachMovePlaysThroughAndLeavesTheFighterStandingStill) {
  for (const Move& m : kMoves) {
    SCOPED_TRACE(m.state);
    Reset(0.008f);
    CharacterMovement* c = Standing(m.fighter);
    ASSERT_TRUE(c);
    auto* asset = Resources::Load<CharacterMovementState>(std::string("MovementStates/") + m.state);
    ASSERT_TRUE(asset);
    const std::vector<Rigidbody*> bodies = c->gameObject()->GetComponentsInChildren<Rigidbody>();
    const Vector3 start = TorsoPosition(c);
    ASSERT_TRUE(c->PlayMovementState(asset, true));
    float fastest = 0, lowest = start.y, farthest = 0;
    int framesInMove = 0;
    for (int f = 0; f < FramesFor(2.0f); f++) {
      Frames(1);
      if (StateName(c) == m.state) framesInMove++;
      for (Rigidbody* b : bodies) {
        ASSERT_TRUE(IsFinite(b->velocity()));
        fastest = std::max(fastest, b->velocity().magnitude());
      }
      lowest = std::min(lowest, TorsoPosition(c).y);
      farthest = std::max(farthest, std::fabs(TorsoPosition(c).x - start.x));
    }
    // The clip's own ExitState ends the move, well inside the two seconds.
    EXPECT_GT(framesInMove, FramesFor(0.3f));
    EXPECT_LT(framesInMove, FramesFor(1.0f));
    EXPECT_EQ(StateName(c), "Idle");
    // A strike is fast but nothing flies off.
    EXPECT_LT(fastest, 15.0f);
    // The body leans into it without sinking, and stays on its spot.
    EXPECT_GT(lowest, start.y - 0.12f);
    EXPECT_LT(farthest, m.travel + 0.1f);
    const Vector3 end = TorsoPosition(c);
    EXPECT_NEAR(end.y, start.y, 0.04f);
    EXPECT_NEAR(end.x, start.x, m.travel);
    EXPECT_GT(TorsoUp(c), 0.97f);
    float restless = 0;
    for (Rigidbody* b : bodies) restless = std::max(restless, b->velocity().magnitude());
    EXPECT_LT(restless, 0.3f);
  }
}
