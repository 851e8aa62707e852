// The climb assist over the top of a ladder, on the game's own hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "building/GuaranteeClimbingLadder.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/DriverTest.h"

namespace {
class GuaranteeClimbingLadderTest : public DriverTest {
 protected:
  // A static block between the two corners (x, y).
  static void Block(float x0, float y0, float x1, float y1, int layer) {
    GameObject* go = GameObject::Create("Block");
    go->SetLayer(layer);
    go->transform()->SetPosition(Vector3((x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(x1 - x0, y1 - y0, 6));
  }
};
}  // namespace

// Over the top of a ladder the assist takes the arms' colliders away and lifts the torso while the
// feet are still under the floor above; with no one-way floor over the feet it lets go at its first
// step, and once it lets go the arms get their colliders back.
TEST_F(GuaranteeClimbingLadderTest, TheClimbAssistLiftsOnlyWhileTheFeetAreUnderTheFloorAbove) {
  for (bool floorAbove : {true, false}) {
    SCOPED_TRACE(floorAbove ? "a floor above" : "nothing above");
    Reset(0.008f);
    CharacterMovement* hero = Standing("Hero", 0.0f);
    ASSERT_TRUE(hero);
    if (floorAbove) Block(-3.0f, 2.6f, 3.0f, 2.8f, LayerMasks::kOneWayPlatformLayer);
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
