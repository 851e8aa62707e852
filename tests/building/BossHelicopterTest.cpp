// The boss helicopter: a boss knocked off screen comes back hanging under it and drops into the fight.
#include "building/BossHelicopter.h"
#include "building/TeleportBossToHelicopter.h"
#include "character/CharacterPhysics.h"
#include "character/UnitManager.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ObjectQueries.h"
#include "presentation/CameraManager.h"
#include "support/DriverTest.h"
#include "support/PropsTestAccess.h"

namespace {
class BossHelicopterTest : public DriverTest {
 protected:
  BossHelicopter* Helicopter() {
    GameObject* root = GameObject::Create("Helicopter");
    root->SetActive(false);
    root->transform()->SetPosition(Vector3(0, 5, 0));
    GameObject* holder = GameObject::Create("Model");
    holder->transform()->SetParent(root->transform(), false);
    GameObject* railing = GameObject::Create("Railing");
    railing->transform()->SetParent(root->transform(), false);
    railing->transform()->SetLocalPosition(Vector3(0, -1, 0));
    GameObject* grip = GameObject::Create("Grip");
    grip->transform()->SetParent(railing->transform(), false);
    grip->AddComponent<SphereCollider>()->SetIsTrigger(true);
    grip->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* h = root->AddComponent<BossHelicopter>();
    PropsTestAccess::SetHelicopter(h, railing->transform(), grip->GetComponent<Rigidbody>(), holder);
    root->SetActive(true);
    model = holder;
    return h;
  }
  GameObject* model = nullptr;
};
}  // namespace

TEST_F(BossHelicopterTest, ABossPushedOffScreenIsBroughtBackByTheHelicopter) {
  GameObject::Create("Units")->AddComponent<UnitManager>();
  GameObject::Create("Camera")->AddComponent<CameraManager>()->SetVisibleArea(-10, 10, -3, 7);
  BossHelicopter* helicopter = Helicopter();
  EXPECT_FALSE(model->activeSelf()) << "hidden until needed";
  CharacterMovement* hero = Spawn("Hero", -2);
  CharacterMovement* boss = Spawn("Boss", 3);
  ASSERT_TRUE(hero && boss);
  PropsTestAccess::SetBossFloor(boss->gameObject()->AddComponent<TeleportBossToHelicopter>(), 0);
  Frames(FramesFor(1.0f));
  EXPECT_FALSE(helicopter->IsDescending()) << "the boss is on screen";

  // Knocked down a shaft, well under the visible bottom edge.
  boss->GetCharacterPhysics()->TeleportToPosition(Quaternion::identity, Vector3(3, -12, 0), true);
  Frames(FramesFor(0.4f));
  EXPECT_TRUE(model->activeSelf());
  EXPECT_TRUE(helicopter->IsDescending());
  EXPECT_FLOAT_EQ(helicopter->transform()->position().x, 6.0f) << "comes in on the side away from the hero";
  EXPECT_FLOAT_EQ(helicopter->TargetHeight(), 7 - 2.6f);
  EXPECT_TRUE(helicopter->IsCarrying());
  EXPECT_GT(boss->Position().y, 3.0f) << "hangs under the helicopter near the top edge";
  EXPECT_FALSE(boss->enabled());

  // Let go after a second and a half, then it falls back into the fight and the helicopter leaves.
  Frames(FramesFor(1.6f));
  EXPECT_FALSE(helicopter->IsCarrying());
  EXPECT_TRUE(boss->enabled());
  Frames(FramesFor(2.0f));
  EXPECT_TRUE(helicopter->IsAscending());
  const Vector3 back = boss->Position();
  EXPECT_GT(back.y, -0.5f);
  EXPECT_LT(back.y, 2.0f) << "landed on the floor";
  EXPECT_LT(std::fabs(back.x), 10.0f);
  Frames(FramesFor(2.0f));
  EXPECT_FALSE(model->activeSelf()) << "gone once it has flown off";
}

// A second rescue while the first is still under way starts over; the tie of the first one must not
// stay behind, or the boss would hang from the railing for good.
TEST_F(BossHelicopterTest, ASecondRescueDuringTheFirstLeavesNoTieBehind) {
  GameObject::Create("Units")->AddComponent<UnitManager>();
  GameObject::Create("Camera")->AddComponent<CameraManager>()->SetVisibleArea(-10, 10, -3, 7);
  BossHelicopter* helicopter = Helicopter();
  CharacterMovement* hero = Spawn("Hero", -2);
  CharacterMovement* boss = Spawn("Boss", 3);
  ASSERT_TRUE(hero && boss);
  Frames(FramesFor(0.5f));
  helicopter->TeleportToHelicopter(boss);
  Frames(FramesFor(0.5f));
  ASSERT_TRUE(helicopter->IsCarrying());
  helicopter->TeleportToHelicopter(boss);
  Frames(FramesFor(2.0f));
  EXPECT_FALSE(helicopter->IsCarrying());
  int ties = 0;
  for (ConfigurableJoint* j : FindObjectsOfType<ConfigurableJoint>())
    if (j->connectedBody() == boss->RightHand() && j->gameObject()->name() == "Grip") ties++;
  EXPECT_EQ(ties, 0);
  EXPECT_TRUE(boss->enabled());
}
