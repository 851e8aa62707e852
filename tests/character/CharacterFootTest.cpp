// A foot's ground contact outlasts a one-step gap, and a landing foot kicks light props away.
#include <gtest/gtest.h>

#include "character/AddForceForTime.h"
#include "character/CharacterFoot.h"
#include "character/LayerMasks.h"
#include "engine/time/FrameLoop.h"
#include "support/PhysicsTest.h"

namespace {
class CharacterFootTest : public PhysicsTest {
 protected:
  CharacterFoot* foot = nullptr;

  // The floor is built after the base set-up and lies on the ground layer, which the foot's
  // contact checks depend on.
  void SetUp() override {
    PhysicsTest::SetUp();
    Floor(LayerMasks::kGroundLayer);
  }
  CharacterFoot* Foot(Vector3 at) {
    GameObject* g = Box("Foot", at, Vector3(0.27f, 0.06f, 0.11f), 1.2f, LayerMasks::kEnemyLayer);
    return g->AddComponent<CharacterFoot>();
  }
  static void Step(int n = 1) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(0.02f);
  }
};

TEST_F(CharacterFootTest, GroundContactIsRememberedForOneStepAfterTheFootLifts) {
  // Half the foot's 0.06 height puts its sole right on the floor.
  foot = Foot(Vector3(0, 0.03f, 0));
  Step(10);
  ASSERT_TRUE(foot->IsOnGround());
  EXPECT_TRUE(foot->RecentlyTouchedGround());
  Rigidbody* body = foot->GetComponent<Rigidbody>();
  // Without gravity or leftover speed the foot stays up at 1 m and cannot land again during the
  // next steps.
  body->SetUseGravity(false);
  foot->transform()->SetPosition(Vector3(0, 1, 0));
  body->SetVelocity(Vector3::zero);
  Step();
  EXPECT_TRUE(foot->IsOnGround()) << "the last step's contact still counts";
  Step();
  EXPECT_FALSE(foot->IsOnGround());
  Step(5);
  EXPECT_FALSE(foot->RecentlyTouchedGround());
}

TEST_F(CharacterFootTest, ALandingFootKicksALightPropButNotAHeavyOne) {
  GameObject* cup = Box("Cup", Vector3(-1, 0.05f, 0), Vector3(0.1f, 0.1f, 0.1f), 0.1f, LayerMasks::kGroundLayer);
  GameObject* box = Box("Box", Vector3(1, 0.05f, 0), Vector3(0.1f, 0.1f, 0.1f), 2.0f, LayerMasks::kGroundLayer);
  // The props settle first. They stand 2 m apart, so each foot can land only on its own.
  Step(5);
  Foot(Vector3(-1, 0.6f, 0));
  Foot(Vector3(1, 0.6f, 0));
  bool cupKicked = false, boxKicked = false;
  // The drop of 0.47 m onto a prop takes about 0.31 s, well within these 0.8 s.
  for (int i = 0; i < 40; i++) {
    Step();
    // The kick shows as an added AddForceForTime. It is looked for after every step and
    // remembered, in case the component is gone again by the end.
    cupKicked = cupKicked || cup->GetComponent<AddForceForTime>();
    boxKicked = boxKicked || box->GetComponent<AddForceForTime>();
  }
  EXPECT_TRUE(cupKicked);
  EXPECT_FALSE(boxKicked);
}
}  // namespace
