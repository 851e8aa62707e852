// The sky's moods: profile blends over three seconds of game time, a storm that starts and stops at
// once, lightning in turn, clouds that come round again.
#include <gtest/gtest.h>

#include "engine/assets/ScriptableObject.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/Cloud.h"
#include "presentation/CloudController.h"
#include "presentation/ColorsController.h"
#include "presentation/ColorsProfile.h"
#include "presentation/StormSystem.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
// Builds small sky profiles, hands them to a controller and samples the scene while it blends from
// one to the other; lightning and clouds are tested on their own, without that controller. In the
// blend tests the profiles come first, along with any camera or level volume the test needs, then
// the controller is made on its starting profile, and only then is a transition started. Time
// moves only by running frames, so a test can stop half way through a blend, read sprite, light,
// fog or volume weights, and go on. A profile becomes the controller's base once its blend is
// complete.
class ColorsTest : public EngineTest {
 protected:
  static void Seconds(float s) {
    // Adding a half rounds to the nearest frame count, so a product that lands just under a whole
    // number does not lose a frame: 1.5 s is 90 frames. With the time scale at 0 the same frames
    // run but game time stands still.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) FrameLoop::RunFrame(1.0f / 60);
  }
  // One colour goes into sky, ambient and sun alike, so a single channel read from any of them
  // shows how far the blend has come.
  static ColorsProfile* Profile(Color sky, float fog, bool storm = false) {
    auto* p = ScriptableObject::CreateInstance<ColorsProfile>();
    p->skyColorTop = sky;
    p->skyColorBottom = sky;
    p->ambientLight = sky;
    p->fogMaxDistance = fog;
    p->sunLightColor = sky;
    p->activateStorm = storm;
    return p;
  }
  ColorsController* controller = nullptr;
  SpriteRenderer* skyTop = nullptr;
  Light* sun = nullptr;
  GameObject* storm = nullptr;
  void Make(ColorsProfile* start) {
    GameObject* go = GameObject::Create("Colors");
    // The controller stays inactive while its private fields are filled in, so its start-up
    // already finds the base profile and the objects it drives. The storm object is left active
    // here; it is up to the controller to switch it off for a profile without a storm.
    go->SetActive(false);
    controller = go->AddComponent<ColorsController>();
    skyTop = GameObject::Create("Sky")->AddComponent<SpriteRenderer>();
    sun = GameObject::Create("Sun")->AddComponent<Light>();
    storm = GameObject::Create("Storm");
    Author(*controller, "_baseProfile", start);
    Author(*controller, "_skyTop", std::vector<SpriteRenderer*>{skyTop});
    Author(*controller, "_sunLightAtTop", sun);
    Author(*controller, "_stormSystem", storm);
    go->SetActive(true);
    FrameLoop::RunFrame(1.0f / 60);
  }
};
}  // namespace

TEST_F(ColorsTest, ABlendTakesThreeSecondsOfGameTime) {
  ColorsProfile* day = Profile(Color(1, 1, 1, 1), 20);
  ColorsProfile* dusk = Profile(Color(0, 0, 0, 1), 10);
  Make(day);
  EXPECT_EQ(RenderSettings::skyColorTop.r, 1.0f) << "the scene starts in its base profile";
  controller->StartTransition(dusk);
  Seconds(1.5f);
  // Half of three seconds puts white to black at 0.5 and fog 20 to 10 at 15. One frame is 1/180 of
  // the blend, so the tolerances allow about three frames either way.
  EXPECT_NEAR(skyTop->color().r, 0.5f, 0.02f);
  EXPECT_NEAR(sun->color.g, 0.5f, 0.02f);
  EXPECT_NEAR(RenderSettings::fogEndDistance, 15.0f, 0.2f);
  Time::SetTimeScale(0.0f);
  // Had the blend run on through this second, red would be down to about 0.17.
  Seconds(1.0f);
  EXPECT_NEAR(skyTop->color().r, 0.5f, 0.02f) << "stands still with the game";
  Time::SetTimeScale(1.0f);
  // 1.5 s and 1.6 s of running time make 3.1 s, a few frames past the end, where the values must
  // be exactly those of the new profile.
  Seconds(1.6f);
  EXPECT_FALSE(controller->IsTransitioning());
  EXPECT_EQ(controller->BaseProfile(), dusk);
  EXPECT_EQ(skyTop->color().r, 0.0f);
  EXPECT_EQ(RenderSettings::ambientLight.r, 0.0f);
}

TEST_F(ColorsTest, ANewBlendStartsAgainFromTheBaseProfile) {
  ColorsProfile* day = Profile(Color(1, 1, 1, 1), 20);
  ColorsProfile* dusk = Profile(Color(0, 0, 0, 1), 10);
  ColorsProfile* red = Profile(Color(1, 0, 0, 1), 10);
  Make(day);
  controller->StartTransition(dusk);
  Seconds(1.5f);
  // The dusk blend is only half done, so day is still the base. After one frame towards red, green
  // is 1 - 1/180, about 0.994; a start from the colours on screen would give about 0.5.
  controller->StartTransition(red);
  FrameLoop::RunFrame(1.0f / 60);
  // From day, not from the half-dusk on screen: the green channel starts again near 1.
  EXPECT_GT(skyTop->color().g, 0.95f);
  EXPECT_EQ(controller->BaseProfile(), day);
}

TEST_F(ColorsTest, TheStormStartsAndStopsWithTheBlendNotAfterIt) {
  ColorsProfile* day = Profile(Color(1, 1, 1, 1), 20);
  ColorsProfile* stormy = Profile(Color(0.2f, 0.2f, 0.3f, 1), 8, true);
  Make(day);
  EXPECT_FALSE(storm->activeSelf());
  controller->StartTransition(stormy);
  // No frame runs between the call and this check, so the switch has to happen inside
  // StartTransition itself; the same goes for switching off below.
  EXPECT_TRUE(storm->activeSelf());
  // Lets the storm blend finish, so that the way back starts from a stormy base.
  Seconds(3.5f);
  controller->StartTransition(day);
  EXPECT_FALSE(storm->activeSelf());
}

TEST_F(ColorsTest, LightningStrikesInTurnEveryOneToThreeSeconds) {
  GameObject* go = GameObject::Create("Storm");
  go->SetActive(false);
  auto* system = go->AddComponent<StormSystem>();
  std::vector<GameObject*> bolts{GameObject::Create("Bolt 0"), GameObject::Create("Bolt 1")};
  GameObject* flash = GameObject::Create("Flash");
  Author(*system, "_lighningStrikes", bolts);
  Author(*system, "_lighningLighting", flash);
  go->SetActive(true);
  FrameLoop::RunFrame(1.0f / 60);
  EXPECT_FALSE(bolts[0]->activeSelf());
  EXPECT_FALSE(flash->activeSelf());
  int lastCount = 0, shownBolt1 = 0;
  // The extremes start out of range, so the first measured gap replaces both.
  float last = 0, longest = 0, shortest = 100, clock = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    FrameLoop::RunFrame(1.0f / 60);
    clock += 1.0f / 60;
    shownBolt1 += bolts[1]->activeSelf();
    if (system->LightningCount() != lastCount) {
      // A new strike shows its bolt (the count's turn) with the flash.
      EXPECT_TRUE(flash->activeSelf());
      // The count has already gone up when the bolt is read, so the first strike shows bolt 1 and
      // the second bolt 0.
      EXPECT_TRUE(bolts[static_cast<size_t>(system->LightningCount()) % 2]->activeSelf());
      // The first strike has no earlier one to measure from.
      if (lastCount > 0) {
        longest = std::max(longest, clock - last);
        shortest = std::min(shortest, clock - last);
      }
      last = clock;
      lastCount = system->LightningCount();
    }
  }
  // Even with the longest gap of 3 s, 40 s hold 13 strikes. This also makes sure that the gap
  // limits below have been measured; their 0.05 s of slack is three frames.
  EXPECT_GT(lastCount, 12);
  EXPECT_LE(longest, 3.05f);
  EXPECT_GE(shortest, 0.95f);
  EXPECT_GT(shownBolt1, 0);
  // Bolt 1 takes every other strike, so about four frames each come to roughly twice the strike
  // count. A bolt that stayed lit would add up to hundreds of frames and go over the limit.
  EXPECT_LT(shownBolt1, lastCount * 6) << "each flash lasts about four frames";
}

TEST_F(ColorsTest, ACloudPastTheLeftEdgeComesBackOnTheRight) {
  GameObject* holder = GameObject::Create("Clouds");
  holder->SetActive(false);
  holder->AddComponent<CloudController>();
  GameObject* go = GameObject::Create("Cloud");
  go->transform()->SetParent(holder->transform());
  // Only 0.01 from the edge: even the lowest speed of 1 moves 1/60, about 0.017, in a frame, so
  // the first step crosses it whatever speed the cloud has.
  go->transform()->SetPosition(Vector3(-29.99f, 12, 30));
  auto* cloud = go->AddComponent<Cloud>();
  holder->SetActive(true);
  // Its first step takes it past -30: it jumps to 40 with its height and depth kept.
  FrameLoop::RunFrame(1.0f / 60);
  EXPECT_GE(cloud->Speed(), 1.0f);
  EXPECT_LE(cloud->Speed(), 3.0f);
  EXPECT_EQ(go->transform()->position(), Vector3(40, 12, 30));
}

// The post-processing weights over a blend: an overriding profile fades its global volume in (or
// out), and the level's own volumes give way to whichever side overrides.
TEST_F(ColorsTest, PostProcessingVolumesFollowTheBlend) {
  // A weight as a line in the blend amount t: at0 + slope x t.
  struct Weight {
    float at0, slope;
    // With {1, -1}, for example, the weight is 1 at the start, 0.5 half way and 0 at the end.
    float At(float t) const { return at0 + slope * t; }
  };
  struct Case {
    const char* name;
    bool baseOverrides, blendOverrides;
    Weight base, blend, level;
  };
  const Case cases[] = {
      {"neither: the level keeps its own weight", false, false, {0, 0}, {0, 0}, {0.7f, 0}},
      {"only the blend: the level fades out", false, true, {0, 0}, {0, 1}, {1, -1}},
      {"only the base: the level fades back in", true, false, {1, -1}, {0, 0}, {0, 1}},
      {"both: the level stays out", true, true, {1, -1}, {0, 1}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases run inside one test, so each one clears the engine itself; otherwise the level
    // volume and controller of the case before would still be there.
    Engine::ResetForTests();
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>();
    auto* level = GameObject::Create("Lobby Look")->AddComponent<PostProcessVolume>();
    level->profile = Ref<PostProcessProfile>(ScriptableObject::CreateInstance<PostProcessProfile>());
    level->weight = 0.7f;
    ColorsProfile* from = Profile(Color(1, 1, 1, 1), 20);
    ColorsProfile* to = Profile(Color(0, 0, 0, 1), 10);
    auto* fromLook = ScriptableObject::CreateInstance<PostProcessProfile>();
    auto* toLook = ScriptableObject::CreateInstance<PostProcessProfile>();
    from->overridePostProcessing = c.baseOverrides;
    from->overridePostProcessingProfile = Ref<PostProcessProfile>(fromLook);
    to->overridePostProcessing = c.blendOverrides;
    to->overridePostProcessingProfile = Ref<PostProcessProfile>(toLook);
    // Started from a scene whose own base has no override, so the level keeps its authored weight.
    Make(Profile(Color(1, 1, 1, 1), 20));
    ASSERT_NE(controller->BaseVolume(), nullptr);
    ASSERT_NE(controller->BlendVolume(), nullptr);
    ASSERT_EQ(controller->LevelVolumes().size(), 1u);
    EXPECT_TRUE(controller->BaseVolume()->isGlobal);
    EXPECT_EQ(controller->BlendVolume()->weight, 0.0f);
    // Passing both profiles replaces the neutral base the controller was made with, so the first
    // column of the table decides whether the base side overrides.
    controller->StartTransition(from, to);
    // Compares two truths: the volume must carry the profile's look when that side overrides, and
    // must not carry it when it does not.
    EXPECT_EQ(controller->BaseVolume()->profile.get() == fromLook, c.baseOverrides);
    EXPECT_EQ(controller->BlendVolume()->profile.get() == toLook, c.blendOverrides);
    Seconds(1.5f);
    // The weights are checked against the blend amount actually reached, which allows a tolerance
    // of 1e-4 without depending on the exact frame count.
    const float t = controller->BlendAmount();
    ASSERT_NEAR(t, 0.5f, 0.01f);
    EXPECT_NEAR(controller->BaseVolume()->weight, c.base.At(t), 1e-4f);
    EXPECT_NEAR(controller->BlendVolume()->weight, c.blend.At(t), 1e-4f);
    EXPECT_NEAR(level->weight, c.level.At(t), 1e-4f);
    Seconds(2.0f);
    EXPECT_FALSE(controller->IsTransitioning());
    EXPECT_NEAR(controller->BaseVolume()->weight, c.base.At(1), 1e-4f);
    EXPECT_NEAR(controller->BlendVolume()->weight, c.blend.At(1), 1e-4f);
    EXPECT_NEAR(level->weight, c.level.At(1), 1e-4f);
  }
}

// The occlusion effect on the camera follows the profiles like every other value.
TEST_F(ColorsTest, TheCamerasOcclusionBlendsWithTheProfiles) {
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<Camera>();
  ColorsProfile* day = Profile(Color(1, 1, 1, 1), 20);
  // This local profile hides the fixture's storm object of the same name for the rest of the test.
  ColorsProfile* storm = Profile(Color(0, 0, 0, 1), 10, true);
  day->ambientOcclusionIntensity = 0.2f;
  storm->ambientOcclusionIntensity = 0.6f;
  storm->ambientOcclusionOffset = 0.39f;
  Make(day);
  // The test adds only a Camera to this object, so the occlusion component must have come from the
  // controller's start-up.
  auto* ao = eye->GetComponent<AmbientOcclusion>();
  ASSERT_NE(ao, nullptr);
  EXPECT_FLOAT_EQ(ao->intensity, 0.2f);
  controller->StartTransition(storm);
  Seconds(1.5f);
  const float t = controller->BlendAmount();
  EXPECT_NEAR(ao->intensity, 0.2f + 0.4f * t, 1e-4f);
  // Day sets no offset, so its side is the profile's default, expected to be 0.19; the slope is
  // 0.39 - 0.19 = 0.2, which gives about 0.29 half way.
  EXPECT_NEAR(ao->offset, 0.19f + 0.2f * t, 1e-4f);
  Seconds(2.0f);
  EXPECT_FLOAT_EQ(ao->intensity, 0.6f);
}
