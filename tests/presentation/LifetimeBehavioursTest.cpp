// The small lifetime and transform behaviours that content carries: flip-books that end with their
// last sprite, growth that a long frame cannot rush, climbing out of parents, random turns that stop
// short of a full circle, destruction after game time (frozen at time scale 0), curves that end in
// destruction, and a menu element that appears once and takes the selection.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "presentation/AnimatedSprite.h"
#include "presentation/AppearAfterTime.h"
#include "presentation/Deparent.h"
#include "presentation/DestroyObjectNew.h"
#include "presentation/GrowToScale.h"
#include "presentation/RandomRotation.h"
#include "presentation/ScaleToCurve.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class LifetimeBehavioursTest : public EngineTest {
 protected:
  void TearDown() override {
    Time::SetTimeScale(1);
    EngineTest::TearDown();
  }
  static void Frame(float dt = 1.0f / 60) { FrameLoop::RunFrame(dt); }
};

TEST_F(LifetimeBehavioursTest, AFlipBookSkipsSpritesInALongFrameAndEndsPastItsLast) {
  std::vector<std::shared_ptr<Texture2D>> sprites;
  // Five separate textures, so comparing pointers tells which sprite is shown.
  for (int i = 0; i < 5; i++) sprites.push_back(std::make_shared<Texture2D>());
  GameObject* go = GameObject::Create("Sparkle");
  SpriteRenderer* renderer = go->AddComponent<SpriteRenderer>();
  // Inactive until the sprites are authored, because the first one is already expected on the
  // renderer before any frame has run.
  go->SetActive(false);
  auto* flip = go->AddComponent<AnimatedSprite>();
  Author(*flip, "_sprites", sprites);
  go->SetActive(true);
  Ref<GameObject> handle(go);
  EXPECT_EQ(renderer->sprite(), sprites[0]) << "created after no long frame: the first sprite";
  Frame(0.005f);
  EXPECT_EQ(renderer->sprite(), sprites[0]);
  Frame(0.06f);  // 0.065 s: three sprites on in one frame
  EXPECT_EQ(renderer->sprite(), sprites[3]);
  // This works only if unused time is carried over. Three steps, not four, in 0.065 s mean that a
  // sprite lasts more than 0.016 s, so two need over 0.032 s, more than this frame brings by
  // itself.
  Frame(0.02f);  // two more would pass the last
  EXPECT_FALSE(handle) << "past the last sprite the object goes";
}

TEST_F(LifetimeBehavioursTest, GrowthWaitsItsDelayAndALongFrameCountsAsAShortOne) {
  GameObject* go = GameObject::Create("Pop");
  go->transform()->SetLocalScale(Vector3::zero);
  auto* grow = go->AddComponent<GrowToScale>();
  // Authored on a live component, which is early enough because the delay is first counted down in
  // the next frame.
  Author(*grow, "_delay", 0.05f);
  Frame(0.5f);  // the delay uses up a clamped 0.033 s
  EXPECT_EQ(go->transform()->localScale(), Vector3::zero);
  // 0.017 s of the delay are left. This frame uses them up, and what remains of it is not turned
  // into growth.
  Frame(0.5f);
  EXPECT_NEAR(go->transform()->localScale().x, 0.0f, 1e-6f) << "the rest of the delay";
  Frame(0.5f);
  // The speed applies to the length of the scale vector, not to each axis: 0.033 * 2 = 0.066. An
  // unclamped frame of 0.5 s would have given 1.
  EXPECT_NEAR(go->transform()->localScale().magnitude(), 0.066f, 1e-5f) << "0.033 s at 2 a second";
}

TEST_F(LifetimeBehavioursTest, DeparentingClimbsAsManyTimesAsAskedAndKeepsTheWorldPlace) {
  GameObject* root = GameObject::Create("Root");
  root->transform()->SetPosition(Vector3(1, 2, 3));
  GameObject* mid = GameObject::Create("Mid");
  mid->transform()->SetParent(root->transform(), false);
  mid->transform()->SetLocalPosition(Vector3(1, 0, 0));
  GameObject* leaf = GameObject::Create("Leaf");
  leaf->transform()->SetParent(mid->transform(), false);
  leaf->AddComponent<Deparent>();
  GameObject* deep = GameObject::Create("Deep");
  deep->transform()->SetParent(mid->transform(), false);
  // The count is set after the component is added, so the climb must wait for the first frame.
  // From Mid it goes to Root and then to no parent, and the third climb finds nothing left to
  // leave.
  Author(*deep->AddComponent<Deparent>(), "_deparentTimes", 3);
  Frame();
  EXPECT_EQ(leaf->transform()->parent(), root->transform());
  EXPECT_EQ(deep->transform()->parent(), nullptr) << "two levels deep, three climbs: the root";
  // Root's (1, 2, 3) plus Mid's (1, 0, 0). Deep itself sat at Mid's origin, and its world place
  // must survive the loss of both parents.
  EXPECT_EQ(deep->transform()->position(), Vector3(2, 2, 3));
}

TEST_F(LifetimeBehavioursTest, ARandomTurnNeverPassesThreeHundredDegrees) {
  // The turn is random, so one chip proves little. If turns were spread over the full circle,
  // about one in six would pass 300, and 200 chips would hardly miss it.
  for (int i = 0; i < 200; i++) {
    GameObject* go = GameObject::Create("Chip");
    go->AddComponent<RandomRotation>();
    const Vector3 e = go->transform()->localEulerAngles();
    EXPECT_LE(e.y, 300.0f + 1e-3f);
    // Angles are read as 0 to 360, so a tilt of -20 comes back as 340 and is brought back to -20
    // before its size is checked.
    const float tilt = e.z > 180.0f ? e.z - 360.0f : e.z;
    EXPECT_LE(std::fabs(tilt), 30.0f + 1e-3f);
    Object::DestroyImmediate(go);
  }
}

TEST_F(LifetimeBehavioursTest, TimedEndsRunOnGameTime) {
  GameObject* timed = GameObject::Create("Timed");
  Author(*timed->AddComponent<DestroyObjectNew>(), "time", 0.5f);
  GameObject* curve = GameObject::Create("Curve");
  auto* scale = curve->AddComponent<ScaleToCurve>();
  Author(*scale, "_time", 0.5f);
  Ref<GameObject> a(timed), b(curve);
  // One frame of running time first, so that both timers have started before time is frozen.
  Frame();
  Time::SetTimeScale(0);
  // 60 frames are a full second, twice either life, so a timer on real time would have ended here.
  for (int i = 0; i < 60; i++) Frame();
  EXPECT_TRUE(a && b) << "frozen while time stands still";
  Time::SetTimeScale(1);
  // With the frame before the freeze this makes 34 frames, 0.57 s of game time, just past the 0.5
  // s.
  for (int i = 0; i < 33; i++) Frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(LifetimeBehavioursTest, AMenuElementAppearsOnceAndTakesTheSelection) {
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* button = GameObject::Create("Continue");
  button->AddComponent<Button>();
  button->SetActive(false);
  // The timer sits on an active object of its own, since the button it has to show is switched
  // off.
  auto* appear = GameObject::Create("Appear")->AddComponent<AppearAfterTime>();
  Author(*appear, "holder", button);
  Author(*appear, "time", 0.5f);
  Author(*appear, "_makeSelected", true);
  // 25 frames are 0.42 s, short of the 0.5 s; the 10 after the check bring it to 0.58 s.
  for (int i = 0; i < 25; i++) Frame();
  EXPECT_FALSE(button->activeSelf());
  for (int i = 0; i < 10; i++) Frame();
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), button);
  // Having switched itself off, the component cannot show the button or take the selection a
  // second time.
  EXPECT_FALSE(appear->enabled()) << "once";
}
}  // namespace
