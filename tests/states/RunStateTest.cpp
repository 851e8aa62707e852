#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "states/MobileMovementStateDiagonal.h"
#include "states/MoveInZMovementState.h"
#include "support/FighterFixture.h"

namespace {
class RunStateTest : public DriverTest {};
}  // namespace

// Running up a slope steers the torso slower along x and lifts it; on the flat it runs at full speed.
TEST_F(RunStateTest, RunningUphillSlowsAlongTheFloorAndLifts) {
  const float degrees = 14.0f;
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->SetLayer(kGround);
  // A long slab rising to the right from x = 2.
  const float length = 12.0f, rad = degrees * 3.14159265f / 180;
  ramp->transform()->SetPosition(Vector3(2 + std::cos(rad) * length / 2, std::sin(rad) * length / 2 - 0.25f, 0));
  ramp->transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
  ramp->AddComponent<BoxCollider>()->SetSize(Vector3(length, 0.5f, 4));
  CharacterMovement* hero = Spawn("Hero", -4);
  ASSERT_TRUE(hero);
  Frames(FramesFor(1.0f));
  Key(KeyCode::D, true);
  Frames(FramesFor(1.0f));
  const Vector3 flat = hero->Torso()->velocity();
  EXPECT_NEAR(flat.x, hero->RunSpeed(), 0.25f * hero->RunSpeed());
  // Up the slope, once well on it.
  while (TorsoPosition(hero).x < 5.0f && Time::time() < 10.0f) Frames(1);
  const Vector3 a = TorsoPosition(hero);
  Frames(FramesFor(0.5f));
  const Vector3 b = TorsoPosition(hero);
  const float uphill = (b.x - a.x) / 0.5f;
  EXPECT_GT(b.y - a.y, 0.3f);
  // Steered at 0.7 of the run speed: well below the flat run, which the climb alone would not make it.
  EXPECT_LT(uphill, 0.75f * flat.x);
  EXPECT_GT(uphill, 0.4f * hero->RunSpeed());
}

namespace {
// A slab rising to the right at `degrees` from x = `from`, its top surface starting at y = 0.
void Slope(float degrees, float from, float length) {
  GameObject* ramp = GameObject::Create("Ramp");
  ramp->SetLayer(LayerMasks::kGroundLayer);
  const float rad = degrees * 3.14159265f / 180;
  const float c = std::cos(rad), s = std::sin(rad);
  // The slab's centre sits half its thickness below the top surface's midpoint.
  ramp->transform()->SetPosition(Vector3(from + c * length / 2 + s * 0.25f, s * length / 2 - c * 0.25f, 0));
  ramp->transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
  ramp->AddComponent<BoxCollider>()->SetSize(Vector3(length, 0.5f, 4));
}
}  // namespace

// Up a 20-degree slope the fighter keeps climbing on its feet: upright every frame, never stuck.
TEST_F(RunStateTest, ARunUpATwentyDegreeSlopeStaysUprightAndClimbs) {
  Slope(20.0f, 1.0f, 14.0f);
  CharacterMovement* hero = Standing("Hero", -3);
  ASSERT_TRUE(hero);
  Key(KeyCode::D, true);
  float lowestUp = 1.0f;
  for (int i = 0; i < FramesFor(3.0f); i++) {
    Frames(1);
    ASSERT_TRUE(IsFinite(TorsoPosition(hero)));
    lowestUp = std::min(lowestUp, TorsoUp(hero));
  }
  const Vector3 end = TorsoPosition(hero);
  EXPECT_GT(lowestUp, 0.8f);
  // Well up the slope: past its foot by metres, and lifted with it.
  EXPECT_GT(end.x, 4.0f);
  EXPECT_GT(end.y, (end.x - 1.0f) * std::tan(20.0f * 3.14159265f / 180) + 0.4f);
  EXPECT_EQ(StateName(hero), "Run");
}

// A fighter walking in the floor plane runs into depth when up is held, upright, with little drift
// along x, and keeps the way it faced.
TEST_F(RunStateTest, HoldingUpOnTheFloorPlaneRunsIntoDepth) {
  CharacterMovement* worker = Standing("Enemy");
  ASSERT_TRUE(worker);
  worker->SetXYWalking();
  const Vector3 start = TorsoPosition(worker);
  const int facing = worker->FacingDirection();
  worker->Input()->up = true;
  float lowestUp = 1.0f;
  for (int i = 0; i < FramesFor(2.0f); i++) {
    Frames(1);
    lowestUp = std::min(lowestUp, TorsoUp(worker));
  }
  const Vector3 end = TorsoPosition(worker);
  EXPECT_EQ(StateName(worker), "RunInXZ");
  // The feet run along x while the body is pulled into depth, so it makes about half the run speed.
  EXPECT_GT(end.z - start.z, 0.35f * 2.0f * worker->RunSpeed());
  EXPECT_LT(std::fabs(end.x - start.x), 0.35f * (end.z - start.z));
  EXPECT_GT(lowestUp, 0.8f);
  EXPECT_EQ(worker->FacingDirection(), facing);
  // Released, the depth is locked again where it stopped.
  worker->Input()->up = false;
  Frames(FramesFor(0.5f));
  EXPECT_NE(StateName(worker), "RunInXZ");
  EXPECT_TRUE(HasFlag(worker->Torso()->constraints(), RigidbodyConstraints::FreezePositionZ));
}

// Reversing at a run stops and turns once: one turn-around, one change of facing, then the run the
// other way.
TEST_F(RunStateTest, ReversingTurnsAroundOnceThenRunsBack) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  Key(KeyCode::D, true);
  Frames(FramesFor(1.0f));
  ASSERT_EQ(StateName(hero), "Run");
  Key(KeyCode::D, false);
  Key(KeyCode::A, true);
  int turns = 0, flips = 0;
  std::string last = StateName(hero);
  int facing = hero->FacingDirection();
  for (int i = 0; i < FramesFor(2.0f); i++) {
    Frames(1);
    const std::string now = StateName(hero);
    if (now != last && now == "TurnAround") turns++;
    if (hero->FacingDirection() != facing) flips++;
    last = now;
    facing = hero->FacingDirection();
    ASSERT_GT(TorsoUp(hero), 0.7f);
  }
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(flips, 1);
  EXPECT_EQ(StateName(hero), "Run");
  EXPECT_EQ(hero->FacingDirection(), -1);
  EXPECT_LT(hero->Torso()->velocity().x, -0.7f * hero->RunSpeed());
}

// A depth walk goes to its lane and ends there, snapped onto it with the depth locked.
TEST_F(RunStateTest, ADepthWalkArrivesAndLocksItsLane) {
  CharacterMovement* worker = Standing("Enemy");
  ASSERT_TRUE(worker);
  auto* walk = ScriptableObject::CreateInstance<MoveInZMovementState>();
  walk->SetName("WalkIn");
  walk->fullBodyAnimationState = "Run";
  walk->takeFullControl = true;
  walk->canInterrupt = false;
  walk->targetZ = 1.5f;
  LogCapture log;
  ASSERT_TRUE(worker->PlayMovementState(walk, true));
  int frames = 0;
  while (StateName(worker) == "WalkIn" && frames < FramesFor(4.0f)) {
    Frames(1);
    frames++;
    ASSERT_GT(TorsoUp(worker), 0.7f);
  }
  EXPECT_LT(frames, FramesFor(3.0f));
  EXPECT_EQ(log.Count("How did this take this long?"), 0);
  EXPECT_NEAR(worker->Torso()->transform()->position().z, 1.5f, 0.1f);
  EXPECT_TRUE(HasFlag(worker->Torso()->constraints(), RigidbodyConstraints::FreezePositionZ));
}

// The diagonal run steers x and z to one target: facing right it heads into +z as fast as along x.
// It leaves the constraints alone, so it moves in depth only on a body whose depth is free.
TEST_F(RunStateTest, TheDiagonalRunHeadsIntoDepthAtFortyFiveDegrees) {
  CharacterMovement* worker = Standing("Enemy");
  ASSERT_TRUE(worker);
  worker->Torso()->SetConstraint(RigidbodyConstraints::FreezePositionZ, false);
  auto* diagonal = ScriptableObject::CreateInstance<MobileMovementStateDiagonal>();
  diagonal->SetName("Diagonal");
  diagonal->fullBodyAnimationState = "Run";
  diagonal->takeFullControl = true;
  ASSERT_TRUE(worker->PlayMovementState(diagonal, true));
  worker->Input()->right = true;
  const Vector3 start = TorsoPosition(worker);
  Frames(FramesFor(1.5f));
  const Vector3 d = TorsoPosition(worker) - start;
  EXPECT_GT(d.x, 0.4f * 1.5f * worker->RunSpeed());
  EXPECT_NEAR(d.z / d.x, 1.0f, 0.35f);
  EXPECT_GT(TorsoUp(worker), 0.8f);
}
