// The shipped Boardroom: the boss opens with its ascent (blast-off, hover, two rows of summons, a
// stunned landing), the dancers dance and the developer spawner makes its enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "character/CharacterMovement.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "states/AscendMovementState.h"
#include "states/CharacterMovementState.h"

namespace {
// Loads the real scene into a freshly reset engine for each test and steps it at 60 frames a
// second. Characters are looked up by object name and their states by asset name, so renaming
// either in the content breaks these tests.
class BoardroomSceneTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override {
    Engine::ResetForTests();
    // Stored preferences could otherwise bring in hit points from an earlier run.
    PlayerPrefs::DeleteKey("currentHp");
    // The root has to be set before the build list and the scene are loaded from it.
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    SceneManager::LoadScene("Boardroom");
  }
  void TearDown() override { Engine::ResetForTests(); }
  // Runs up to a point on the scene's clock, not for a duration: going from 0.2 to 2.6 simulates
  // 2.4 s. The caller keeps the clock between calls.
  static void Until(float& clock, float seconds) {
    for (; clock < seconds; clock += kFrame) FrameLoop::RunFrame(kFrame);
  }
  static CharacterMovement* Character(const char* name) {
    GameObject* g = GameObject::Find(name);
    return g ? g->GetComponent<CharacterMovement>() : nullptr;
  }
  static std::string StateOf(const CharacterMovement* c) {
    const CharacterMovementState* s = c->CurrentMovementState();
    // The name comes from the asset the running state was made from; a state without one also
    // reads as "none".
    return s && s->sourceAsset ? s->sourceAsset->name() : "none";
  }
  static int Running(const char* state) {
    int n = 0;
    for (CharacterMovement* c : FindObjectsOfType<CharacterMovement>()) n += StateOf(c) == state;
    return n;
  }
  static bool AllFinite() {
    for (CharacterMovement* c : FindObjectsOfType<CharacterMovement>())
      for (const Ref<Rigidbody>& b : c->AllRigidbodies()) {
        const Vector3 p = b->worldCenterOfMass();
        // The height limit catches bodies flung away by the physics while their numbers are still
        // finite.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || std::fabs(p.y) > 50) return false;
      }
    return true;
  }
};

TEST_F(BoardroomSceneTest, TheBossAscendsSummonsAndLands) {
  CharacterMovement* boss = Character("Boss");
  ASSERT_TRUE(boss && Character("Dancer") && Character("Dancer (1)"));
  float clock = 0;
  Until(clock, 0.2f);
  EXPECT_EQ(StateOf(boss), "Ascend");
  EXPECT_EQ(Running("Dance"), 2);
  const GameObject* spawner = GameObject::Find("Spawn Enemy Test");
  ASSERT_TRUE(spawner);
  ASSERT_EQ(spawner->transform()->childCount(), 1);
  EXPECT_TRUE(spawner->transform()->GetChild(0)->gameObject()->GetComponent<CharacterMovement>());

  // Hovering near its height, steadily, between the two rows.
  Until(clock, 2.6f);
  EXPECT_EQ(StateOf(boss), "Ascend");
  const float h = AscendMovementState::LowestHeightOffGround(*boss);
  EXPECT_GT(h, 4.5f);
  EXPECT_LT(h, 8.0f);
  // A low vertical speed tells hovering from merely passing through the height band.
  EXPECT_LT(std::fabs(boss->Torso()->velocity().y), 3.0f);
  EXPECT_EQ(Running("HumanProjectile"), 3);
  EXPECT_TRUE(AllFinite());

  Until(clock, 3.6f);
  // Summoned enemies may have moved on from flying to diving by now, so both states count towards
  // the two rows.
  EXPECT_GE(Running("HumanProjectile") + Running("HumanDive"), 5);

  // Down after its six seconds, stunned on the floor.
  Until(clock, 7.0f);
  EXPECT_NE(StateOf(boss), "Ascend");
  EXPECT_LT(AscendMovementState::LowestHeightOffGround(*boss), 1.5f);
  EXPECT_TRUE(AllFinite());
}
}  // namespace
