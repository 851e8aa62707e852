// The graphics panel's motion-blur switch: the stored choice holds across starts of the program,
// and a gameplay scene starts with the blur of its volumes off when it is switched off.
#include <gtest/gtest.h>

#include "engine/assets/ScriptableObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PostProcessVolume.h"
#include "presentation/DisableLightForBetterPerformance.h"
#include "presentation/EffectsController.h"
#include "support/EngineTest.h"

namespace {
class MotionBlurSwitchTest : public EngineTest {
 protected:
  void TearDown() override {
    PlayerPrefs::DeleteKey(DisableLightForBetterPerformance::kMotionBlurKey);
    EngineTest::TearDown();
  }
  // A scene's volume whose profile holds a blur, and the scene's effects object.
  static PostProcessProfile* SceneWithBlur() {
    auto* look = ScriptableObject::CreateInstance<PostProcessProfile>();
    look->hasMotionBlur = true;
    auto* volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->isGlobal = true;
    volume->profile = Ref<PostProcessProfile>(look);
    GameObject::Create("Effects")->AddComponent<EffectsController>();
    FrameLoop::RunFrame(1.0f / 60);
    return look;
  }
};
}  // namespace

TEST_F(MotionBlurSwitchTest, TheStoredChoiceHoldsAtTheNextStart) {
  struct Case {
    const char* name;
    int stored;  // -1: nothing stored
    bool disabled;
  };
  const Case cases[] = {{"fresh install", -1, false}, {"left on", 0, false}, {"switched off", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new start of the program: the process's switch has not been read yet.
    Engine::ResetForTests();
    if (c.stored < 0) PlayerPrefs::DeleteKey(DisableLightForBetterPerformance::kMotionBlurKey);
    else PlayerPrefs::SetInt(DisableLightForBetterPerformance::kMotionBlurKey, c.stored);
    EXPECT_EQ(DisableLightForBetterPerformance::IsMotionBlurDisabled(), c.disabled);
    PostProcessProfile* look = SceneWithBlur();
    EXPECT_EQ(look->motionBlurEnabled, !c.disabled);
    EXPECT_EQ(PostProcessVolume::Evaluate(Vector3::zero).motionBlur > 0.0f, !c.disabled);
  }
}

// Switched off during a run, the blur stays until the next scene starts, which starts without it;
// switching it back on is stored for the next start.
TEST_F(MotionBlurSwitchTest, ASwitchDuringARunTakesEffectAtTheNextScene) {
  PlayerPrefs::DeleteKey(DisableLightForBetterPerformance::kMotionBlurKey);
  PostProcessProfile* look = SceneWithBlur();
  auto* panel = GameObject::Create("Panel")->AddComponent<DisableLightForBetterPerformance>();
  panel->ToggleMotionBlur();
  EXPECT_TRUE(look->motionBlurEnabled);
  EXPECT_EQ(PlayerPrefs::GetInt(DisableLightForBetterPerformance::kMotionBlurKey, -1), 1);
  // The next scene brings its own effects object.
  Object::DestroyImmediate(EffectsController::Instance()->gameObject());
  GameObject::Create("Next Scene's Effects")->AddComponent<EffectsController>();
  FrameLoop::RunFrame(1.0f / 60);
  EXPECT_FALSE(look->motionBlurEnabled);
  panel->ToggleMotionBlur();
  EXPECT_EQ(PlayerPrefs::GetInt(DisableLightForBetterPerformance::kMotionBlurKey, -1), 0);
}
