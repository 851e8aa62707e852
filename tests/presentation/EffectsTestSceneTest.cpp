// The effects test scene: a left click blasts the enemy under the pointer and rumbles the camera, a
// right click drops a sheet of paper there, and both are cleared away later.
#include <gtest/gtest.h>

#include "character/CharacterMovement.h"
#include "combat/Explosion.h"
#include "combat/Health.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace {
// Plays a real scene with a simulated mouse: set-up clears the engine and a stored health value,
// loads the scene and lets it run for a second, then each test clicks at a world point and counts
// frames until the result is gone. Input and engine state are global, so tear-down releases both.
class EffectsTestSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    PlayerPrefs::DeleteKey("currentHp");
    Input::Start(false);
    // A failed assertion here ends set-up, and the test body is then not run.
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    SceneManager::LoadScene("EffectsTest");
    Frames(60);
  }
  void TearDown() override {
    Input::Stop();
    Engine::ResetForTests();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60);
  }
  // Press and release each get a frame of their own, so the scene sees the button held for one
  // frame and then let go. Button 0 is left, 1 is right.
  static void Click(int button, Vector3 world) {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    Input::SimulateMouse(Vector2(screen.x, screen.y));
    Input::SimulateMouseButton(button, true);
    Frames(1);
    Input::SimulateMouseButton(button, false);
    Frames(1);
  }
  static bool PaperAround() { return GameObject::Find("Paper(Clone)") != nullptr; }
};
}  // namespace

TEST_F(EffectsTestSceneTest, LeftClickBlastsWhatIsUnderThePointer) {
  GameObject* enemy = GameObject::Find("Enemy");
  ASSERT_TRUE(enemy && Camera::main());
  Health* health = enemy->GetComponent<Health>();
  ASSERT_TRUE(health);
  const float before = health->CurrentHealth();
  // Read after the scene has settled, so the click lands where the body is now.
  const Vector3 at = enemy->GetComponent<CharacterMovement>()->Torso()->worldCenterOfMass();
  Click(0, Vector3(at.x, at.y, 0.0f));
  EXPECT_EQ(FindObjectsOfType<Explosion>().size(), 1u);
  EXPECT_LT(health->CurrentHealth(), before);
  Frames(4 * 60 + 10);
  EXPECT_TRUE(FindObjectsOfType<Explosion>().empty());
}

TEST_F(EffectsTestSceneTest, RightClickDropsPaperForTenSeconds) {
  Click(1, Vector3(0.0f, 3.0f, 0.0f));
  EXPECT_TRUE(PaperAround());
  Frames(9 * 60);
  EXPECT_TRUE(PaperAround());
  // With the click's two frames this makes 612 frames, or 10.2 s; the check before it came at
  // about 9 s, so the paper has to vanish between the two.
  Frames(60 + 10);
  EXPECT_FALSE(PaperAround());
}
