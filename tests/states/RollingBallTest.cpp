#include <gtest/gtest.h>

#include <cmath>

#include "character/CharacterMovement.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "states/RollingBall.h"
#include "support/HeroStateTest.h"

namespace {
class RollingBallTest : public HeroStateTest {
 protected:
  static RollingBall* Ball(CharacterMovement* c) { return c->GetRollingBall(); }
  static void Roll(AnimationMessageData& d, float time, float forwardForce, float spin) {
    d.time = time;
    d.forwardForce = forwardForce;
    d.speed = spin;
  }
};
}  // namespace

// Between rolls the ball is off: a fresh fighter's, after a roll has run out, and after an event
// that carries no data.
TEST_F(RollingBallTest, TheBallIsOffWhenNotRolling) {
  RollingBall* ball = Ball(hero);
  ASSERT_TRUE(ball) << "the fighter template has no rolling ball";
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_EQ(ball->transform()->parent(), hero->transform());

  hero->SendAnim()->RollForward(nullptr);
  Frames(2);
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_FALSE(ball->IsLocked());

  AnimationMessageData data;
  Roll(data, 0.3f, 5.0f, 90.0f);
  hero->SendAnim()->RollForward(&data);
  EXPECT_TRUE(ball->gameObject()->activeSelf());
  EXPECT_TRUE(ball->IsLocked());
  Frames(FramesFor(0.5f));
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_FALSE(ball->IsLocked());
  EXPECT_LE(ball->LockedTime(), 0.0f);
  // A second release of a ball that is not rolling changes nothing.
  ball->Release();
  EXPECT_FALSE(ball->gameObject()->activeSelf());
}

// The ball rolls forward at the event's speed while its time lasts; a static wall ahead holds it in
// place, a loose box does not.
TEST_F(RollingBallTest, TheBallRollsForwardUnlessAWallIsInTheWay) {
  struct Case {
    const char* what;
    int facing;
    float obstacleAhead;  // distance of a box ahead of the ball, 0 for none
    bool movable;
    float travel;  // expected x travel in 0.25 s
  };
  const Case cases[] = {{"open floor", 1, 0, false, 1.25f},
                        {"open floor, facing left", -1, 0, false, -1.25f},
                        {"a wall ahead", 1, 0.8f, false, 0.0f},
                        {"a loose box ahead", 1, 0.8f, true, 1.25f}};
  for (const Case& c : cases) {
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    hero = Standing("Hero");
    ASSERT_TRUE(hero && Ball(hero)) << c.what;
    hero->ForceFacingDirection(c.facing);
    RollingBall* ball = Ball(hero);
    AnimationMessageData data;
    Roll(data, 1.0f, 5.0f, 90.0f);
    hero->SendAnim()->RollForward(&data);
    const Vector3 start = ball->transform()->position();
    const Quaternion turnedFrom = ball->transform()->rotation();
    if (c.obstacleAhead > 0) {
      GameObject* box = GameObject::Create("Obstacle");
      box->SetLayer(c.movable ? 0 : kGround);
      box->transform()->SetPosition(start + Vector3(c.facing * (c.obstacleAhead + 0.3f), 0, 0));
      box->AddComponent<BoxCollider>()->SetSize(Vector3(0.4f, 0.4f, 1.0f));
      if (c.movable) box->AddComponent<Rigidbody>()->SetUseGravity(false);
    }
    Frames(FramesFor(0.25f));
    const Vector3 now = ball->transform()->position();
    EXPECT_NEAR(now.x - start.x, c.travel, 0.1f) << c.what;
    EXPECT_NEAR(now.y, start.y, 1e-4f) << c.what;
    // The ball spins about the depth axis while it rolls, blocked or not.
    EXPECT_NEAR(Quaternion::Angle(turnedFrom, ball->transform()->rotation()), 90.0f * 0.25f, 2.0f) << c.what;
    EXPECT_TRUE(ball->IsLocked()) << c.what;
  }
}
