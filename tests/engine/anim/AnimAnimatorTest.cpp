#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonDefinition.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace {
struct GoodThing : Object {};
struct OtherThing : Object {};

std::vector<std::string>& Got() {
  static std::vector<std::string> got;
  return got;
}

class AnimRecorder : public AnimationEventReceiver {
  CO_OBJECT(AnimRecorder, AnimationEventReceiver)
 public:
  void Tick() { Got().push_back("Tick"); }
  void Push(float f) {
    std::ostringstream s;
    s << "Push " << f;
    Got().push_back(s.str());
  }
  void Show(int i) { Got().push_back("Show " + std::to_string(i)); }
  void Use(GoodThing* t) { Got().push_back(t ? "Use " + t->name() : "Use none"); }
  void UseWrongKind(OtherThing* t) { Got().push_back(t ? "Wrong kind arrived" : "Wrong kind none"); }
  // An overload set registers by the form the table asks for.
  void Shake() { Got().push_back("Shake"); }
  void Shake(bool) { Got().push_back("Shake(bool)"); }
  void SwitchToLoop() {
    Got().push_back("Switch");
    GetComponent<Animator>()->Play("Loop", 0, 0.0f);
  }
  void Vanish() {
    Got().push_back("Vanish");
    Object::DestroyImmediate(gameObject());
  }

  const AnimationHandlerTable& AnimationHandlers() const override {
    static const AnimationHandlerTable table = AnimationHandlerTable()
                                                   .Add("Tick", &AnimRecorder::Tick)
                                                   .Add("Push", &AnimRecorder::Push)
                                                   .Add("Show", &AnimRecorder::Show)
                                                   .Add("Use", &AnimRecorder::Use)
                                                   .Add("UseWrongKind", &AnimRecorder::UseWrongKind)
                                                   .Add("Shake", &AnimRecorder::Shake)
                                                   .Add("SwitchToLoop", &AnimRecorder::SwitchToLoop)
                                                   .Add("Vanish", &AnimRecorder::Vanish);
    return table;
  }
};
CO_REGISTER(AnimRecorder, AnimationEventReceiver) {}

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Got().clear();
    AnimationAssets::SetRoot(FixturesDir());
    _thing.SetName("Good");
    _previousResolver = AnimationEvents::SetAssetResolver(
        [this](const std::string& path) -> Object* { return path == "Things/Good" ? &_thing : nullptr; });
    {
      LogCapture quiet;  // the fixture's broken state reports its missing clip
      controller = AnimationAssets::LoadController("anim/Controller");
    }
    ASSERT_TRUE(controller);
    rig = GameObject::Create("Rig");
    AnimationAssets::LoadSkeleton("anim/Skeleton")->Instantiate(rig->transform());
    recorder = rig->AddComponent<AnimRecorder>();
    animator = rig->AddComponent<Animator>();
    animator->SetController(controller);
  }
  void TearDown() override {
    AnimationEvents::SetAssetResolver(_previousResolver);
    AnimationAssets::SetRoot({});  // back to following the game's asset root
    EngineTest::TearDown();
  }
  float NormalizedTime() const { return animator->GetCurrentStateInfo(0).normalizedTime; }

  std::shared_ptr<const AnimatorController> controller;
  GameObject* rig = nullptr;
  AnimRecorder* recorder = nullptr;
  Animator* animator = nullptr;

 private:
  GoodThing _thing;
  AnimationEvents::AssetResolver _previousResolver;
};

using Strings = std::vector<std::string>;
}  // namespace

TEST_F(AnimatorTest, EventsFireOnceEachAcrossFramesOfDifferentLengths) {
  LogCapture log;
  animator->Play("Events", 0, 0.0f);
  FrameLoop::RunFrame(0.1f);  // 0 .. 0.1
  EXPECT_EQ(Got(), Strings({"Tick"}));
  FrameLoop::RunFrame(0.2f);  // .. 0.3
  EXPECT_EQ(Got(), Strings({"Tick", "Push 2.5"}));

  Time::SetTimeScale(0.0f);
  FrameLoop::RunFrame(0.2f);
  EXPECT_EQ(Got().size(), 2u);
  EXPECT_NEAR(NormalizedTime(), 0.3f, 1e-5f);
  Time::SetTimeScale(1.0f);

  // One frame passes the 0.5 pair and both 0.6 events, in clip order.
  Got().clear();
  FrameLoop::RunFrame(0.32f);  // .. 0.62
  EXPECT_EQ(Got(), Strings({"Show 3", "Tick", "Use Good", "Wrong kind none"}));
  EXPECT_EQ(log.Count(LogLevel::Warning, "does not take an asset like 'Things/Good'"), 1);
  Got().clear();
  FrameLoop::RunFrame(0.3f);  // .. 0.92
  FrameLoop::RunFrame(0.1f);  // .. 1.02: the event at the very end
  FrameLoop::RunFrame(0.3f);
  FrameLoop::RunFrame(0.3f);
  EXPECT_EQ(Got(), Strings({"Push 1"}));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndLoopsRefireEachCycle) {
  // The state's own speed is 2; the animator's speed multiplies it.
  animator->SetSpeed(0.5f);
  animator->Play("Loop", 0, 0.0f);
  FrameLoop::RunFrames(3, 0.25f);  // 0.75 s
  EXPECT_NEAR(NormalizedTime(), 0.75f, 1e-5f);
  animator->SetSpeed(1.0f);
  FrameLoop::RunFrames(3, 0.25f);  // + 1.5 s = 2.25 cycles
  AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, 2.25f, 1e-5f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  // Cycle starts at 0, 1 and 2 fire "Tick"; the 0.5 events go to no handler.
  EXPECT_EQ(Got(), Strings({"Tick", "Tick", "Tick"}));
}

TEST_F(AnimatorTest, OneShotNormalizedTimeRunsPastOneWhileThePoseHolds) {
  animator->Play("Events", 0, 0.0f);
  FrameLoop::RunFrames(6, 0.25f);
  EXPECT_NEAR(NormalizedTime(), 1.5f, 1e-5f);
  Transform* arm = animator->FindBone("Arm");
  Quaternion expected = animator->GetRestLocalRotation("Arm") * Quaternion::Euler(0, 0, 90);
  EXPECT_LT(Quaternion::Angle(arm->localRotation(), expected), 0.01f);
}

TEST_F(AnimatorTest, PlayingTheStateThatPlaysDoesNotRestartIt) {
  animator->Play("Loop");
  FrameLoop::RunFrame(0.15f);  // state speed 2: 0.3 s in
  animator->Play("Loop");
  animator->Play("Loop", -1);
  EXPECT_NEAR(NormalizedTime(), 0.3f, 1e-5f);
  animator->Play("");
  EXPECT_EQ(animator->currentStateName(), "Loop");
  EXPECT_NEAR(NormalizedTime(), 0.3f, 1e-5f);

  // A start time restarts it, and the event at 0 fires again.
  Got().clear();
  animator->Play("Loop", 0, 0.0f);
  EXPECT_EQ(NormalizedTime(), 0.0f);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(Got(), Strings({"Tick"}));
}

TEST_F(AnimatorTest, UnknownStatesAndLayersChangeNothingAndAreLoggedOnce) {
  LogCapture log;
  animator->Play("Loop");
  FrameLoop::RunFrame(0.1f);
  animator->Play("NoSuchState");
  animator->Play("NoSuchState", 0, 0.0f);
  animator->Play("Broken");  // its clip failed to load, so the controller left it out
  animator->Play("Events", 1, 0.0f);
  EXPECT_EQ(animator->currentStateName(), "Loop");
  EXPECT_NEAR(NormalizedTime(), 0.2f, 1e-5f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "NoSuchState"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Broken'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "layer 1"), 1);
}

TEST_F(AnimatorTest, NoEventsFromAClipReplacedByAHandler) {
  animator->Play("Switch", 0, 0.0f);
  FrameLoop::RunFrame(0.3f);  // passes Switch (0.1) and Tick (0.2) of the old clip
  EXPECT_EQ(Got(), Strings({"Switch"}));
  EXPECT_EQ(animator->currentStateName(), "Loop");
  FrameLoop::RunFrame(0.1f);  // the new clip starts from 0
  EXPECT_EQ(Got(), Strings({"Switch", "Tick"}));
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheRigEndsTheFrameQuietly) {
  Ref<GameObject> alive(rig);
  animator->Play("Vanish", 0, 0.0f);
  FrameLoop::RunFrame(0.3f);
  EXPECT_EQ(Got(), Strings({"Vanish"}));
  EXPECT_FALSE(alive);
  FrameLoop::RunFrame(0.3f);
}

TEST_F(AnimatorTest, AnUnknownHandlerIsLoggedOncePerName) {
  LogCapture log;
  animator->Play("Unknown", 0, 0.0f);
  FrameLoop::RunFrames(8, 0.25f);  // four cycles
  EXPECT_EQ(log.Count("HandlerNobodyHas"), 1);
  // The events around it still arrive.
  EXPECT_EQ(Got(), Strings({"Tick", "Tick", "Tick", "Tick"}));
}

TEST_F(AnimatorTest, BonesAreFoundByNameDepthFirst) {
  // Two bones are called "Hand": the one under Arm comes first depth first, although the
  // other hangs higher in the tree.
  GameObject* shallow = GameObject::Create("Hand");
  shallow->transform()->SetParent(animator->FindBone("Hips"), false);
  animator->Rebind();
  Transform* hand = animator->FindBone("Hand");
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->parent()->gameObject()->name(), "Arm");
  EXPECT_TRUE(animator->FindBone("Hips"));
  EXPECT_FALSE(animator->FindBone("Rig"));
  EXPECT_FALSE(animator->FindBone("Tail"));
}

TEST_F(AnimatorTest, PoseIsRestTimesKeyAndLeavesUnanimatedObjectsAlone) {
  Transform* arm = animator->FindBone("Arm");
  Transform* leg = animator->FindBone("Leg");
  Transform* hips = animator->FindBone("Hips");
  Transform* prop = animator->FindBone("Hand");  // no clip moves it
  Quaternion restArm = animator->GetRestLocalRotation("Arm");
  EXPECT_LT(Quaternion::Angle(restArm, Quaternion::Euler(0, 0, 30)), 0.01f);
  prop->SetLocalRotation(Quaternion::Euler(10, 0, 0));

  animator->Play("Loop", 0, 0.0f);
  FrameLoop::RunFrame(0.125f);  // state speed 2: 0.25 s, halfway to the 0.5 key
  EXPECT_LT(Quaternion::Angle(leg->localRotation(), Quaternion::Euler(0, 0, 45)), 0.01f);
  EXPECT_NEAR(hips->localPosition().y, 0.25f, 1e-5f);
  // The arm is animated by another state, so it sits at rest while this one plays.
  EXPECT_LT(Quaternion::Angle(arm->localRotation(), restArm), 0.01f);
  EXPECT_LT(Quaternion::Angle(prop->localRotation(), Quaternion::Euler(10, 0, 0)), 0.01f);

  animator->Play("Events", 0, 0.5f);
  FrameLoop::RunFrame(0.0f);
  EXPECT_LT(Quaternion::Angle(arm->localRotation(), restArm * Quaternion::Euler(0, 0, 45)), 0.01f);
  // The root offset belongs to the clip that plays; this one has none.
  EXPECT_NEAR(hips->localPosition().y, 0.0f, 1e-5f);
  // A bone's world axes follow the pose (the physics reads them).
  Vector3 up = arm->up();
  Vector3 expectedUp = (restArm * Quaternion::Euler(0, 0, 45)) * Vector3::up;
  EXPECT_NEAR(up.x, expectedUp.x, 1e-4f);
  EXPECT_NEAR(up.y, expectedUp.y, 1e-4f);
}

TEST_F(AnimatorTest, NegativeSpeedRewindsToTheStartWithoutEvents) {
  animator->Play("Events", 0, 0.5f);
  animator->SetSpeed(-1.0f);
  FrameLoop::RunFrames(4, 0.25f);
  EXPECT_EQ(NormalizedTime(), 0.0f);
  EXPECT_TRUE(Got().empty());
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsTime) {
  animator->Play("Loop", 0, 0.0f);
  animator->SetEnabled(false);
  FrameLoop::RunFrames(3, 0.1f);
  EXPECT_EQ(NormalizedTime(), 0.0f);
  animator->SetEnabled(true);
  FrameLoop::RunFrame(0.1f);
  EXPECT_NEAR(NormalizedTime(), 0.2f, 1e-5f);
}
