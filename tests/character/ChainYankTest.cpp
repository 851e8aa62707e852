// The chain prop: frozen while unseen, it ties itself to its enemy over four visible seconds; then
// a hard pull makes the enemy slip, but never twice within two seconds. Its end is authored as a
// moving body, and still the links thaw with it the first time the chain is seen.
#include <vector>

#include "character/ChainYank.h"
#include "engine/physics/ConfigurableJoint.h"
#include "presentation/CameraManager.h"
#include "support/DriverTest.h"

namespace {
class ChainYankTest : public DriverTest {
 protected:
  static ChainYank* Chain() {
    GameObject* original = Resources::Load<GameObject>("Templates/Props/Chain");
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original, Vector3::zero, Quaternion::identity);
    return copy ? copy->GetComponentInChildren<ChainYank>() : nullptr;
  }
  // The enemy runs away from the post as a knock would send it.
  static void Pull(ChainYank* chain) { chain->ChainedCharacter()->AddVelocityToAllBodies(Vector3(5, 0, 0)); }
};

TEST_F(ChainYankTest, AChainSeenFromTheStartMovesAsAWhole) {
  GameObject::Create("Camera")->AddComponent<CameraManager>();
  ChainYank* chain = Chain();
  ASSERT_NE(chain, nullptr);
  Frames(1);
  EXPECT_FALSE(chain->EndBody()->isKinematic());
  for (const Ref<Rigidbody>& link : chain->ChainBodies()) EXPECT_FALSE(link->isKinematic());
  EXPECT_GT(chain->TighteningTime(), 0.0f);
}

TEST_F(ChainYankTest, AChainTightensWhileSeenAndYanksAtMostEveryTwoSeconds) {
  auto* camera = GameObject::Create("Camera")->AddComponent<CameraManager>();
  camera->SetVisibleArea(100, 120, camera->MinY(), camera->MaxY());
  ChainYank* chain = Chain();
  ASSERT_NE(chain, nullptr);
  ASSERT_TRUE(chain->ChainedCharacter());
  ASSERT_TRUE(chain->TighteningJoint());
  Frames(FramesFor(1.0f));
  EXPECT_EQ(chain->TighteningTime(), 0.0f);
  EXPECT_TRUE(chain->EndBody()->isKinematic());
  for (const Ref<Rigidbody>& link : chain->ChainBodies()) EXPECT_TRUE(link->isKinematic());

  camera->SetVisibleArea(-20, 20, camera->MinY(), camera->MaxY());
  Frames(FramesFor(4.2f));
  EXPECT_TRUE(chain->HasConnected());
  EXPECT_FALSE(chain->EndBody()->isKinematic());
  for (const Ref<Rigidbody>& link : chain->ChainBodies()) EXPECT_FALSE(link->isKinematic());
  EXPECT_EQ(chain->TighteningJoint()->xMotion, ConfigurableJointMotion::Locked);
  EXPECT_EQ(chain->TighteningJoint()->xDrive.positionSpring, ChainYank::kTightPull);
  EXPECT_EQ(chain->LastYankTime(), 0.0f);

  // Pulls every half second for 8 s: the first yanks at once, and no two yanks (by a pull or by
  // the tension of the fallen enemy) come within 2 s of each other.
  std::vector<float> yanks;
  for (int pull = 0; pull < 16; pull++) {
    Pull(chain);
    for (int i = 0; i < FramesFor(0.5f); i++) {
      Frames(1);
      if (chain->LastYankTime() == 0.0f || (!yanks.empty() && chain->LastYankTime() == yanks.back())) continue;
      yanks.push_back(chain->LastYankTime());
      if (yanks.size() == 1) {
        EXPECT_EQ(pull, 0);
        EXPECT_EQ(StateName(chain->ChainedCharacter()), "SlipBackwards");
      }
    }
  }
  EXPECT_GE(yanks.size(), 2u);
  for (size_t i = 1; i < yanks.size(); i++) EXPECT_GT(yanks[i] - yanks[i - 1], chain->ChainTriggerDelay());
  EXPECT_TRUE(IsFinite(TorsoPosition(chain->ChainedCharacter())));
}
}  // namespace
