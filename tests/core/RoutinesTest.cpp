/*
 * Checks coroutine helpers, delayed and repeated calls, and a countdown timer by stepping frames
 * by hand. A routine runs inside the call that starts it up to its first wait and then goes on
 * with the frames, so expected counts include the start call. CoroutineUtils runs routines on a
 * shared hidden host, while the Invoke helpers tie them to the behaviour passed in. Time scale and
 * the random seed are global, so they are set before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/extensions/MiscExtensionsInvoke.h"
#include "core/routines/CoroutineUtils.h"
#include "core/routines/Timer.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/time/Time.h"
#include "mathlib/FloatRange.h"
#include "support/EngineTest.h"

namespace {
class Starter : public Behaviour {
  CO_OBJECT(Starter, Behaviour)
};
CO_REGISTER(Starter, Behaviour) {}

class FakeAnimation : public Behaviour {
  CO_OBJECT(FakeAnimation, Behaviour)
 public:
  bool playing = true;
  bool isPlaying() const { return playing; }
};
CO_REGISTER(FakeAnimation, Behaviour) {}

using CoroutineUtilsTest = EngineTest;
using InvokeTest = EngineTest;
using TimerTest = EngineTest;

// Never ends by itself and counts before it yields, so the start call already adds one. The
// pointer must stay valid for as long as the routine runs.
Routine CountFrames(int* frames) {
  for (;;) {
    (*frames)++;
    co_yield nullptr;
  }
}

TEST_F(CoroutineUtilsTest, HostIsHiddenPersistentAndOutlivesTheStarterAndSceneChanges) {
  SceneManager::RegisterScene(0, "A", [](Scene&) {});
  SceneManager::RegisterScene(1, "B", [](Scene&) {});
  SceneManager::LoadScene(0);
  auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
  int frames = 0;
  RoutineHandle h = CoroutineUtils::StartCoroutine(CountFrames(&frames));
  Object::Destroy(starter->gameObject());
  FrameLoop::RunFrame(0.1f);
  SceneManager::LoadScene(1);
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_TRUE(h.IsRunning());
  // 1 in the start call, 1 before the scene change and 2 after it.
  EXPECT_EQ(frames, 4);
  GameObject* host = nullptr;
  for (GameObject* root : SceneManager::PersistentScene()->GetRootGameObjects())
    if (root->name() == "Coroutine Holder") host = root;
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->hideFlags(), HideFlags::HideAndDontSave);
  CoroutineUtils::StopCoroutine(h);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineUtilsTest, ADestroyedHostIsMadeAgain) {
  int frames = 0;
  CoroutineUtils::StartCoroutine(CountFrames(&frames));
  FrameLoop::ResetWorld();  // everything gone, the host too
  RoutineHandle h = CoroutineUtils::StartCoroutine(CountFrames(&frames));
  FrameLoop::RunFrame(0.1f);
  EXPECT_TRUE(h.IsRunning());
  // The first routine counted once before the reset and the second counted twice after it. A first
  // routine still alive would make it 4.
  EXPECT_EQ(frames, 3);
}

TEST_F(CoroutineUtilsTest, ConditionsAlreadyMetEndInsideTheStartCall) {
  int called = 0;
  EXPECT_FALSE(CoroutineUtils::StartCoroutine(CoroutineUtils::WaitUntilTrue([] { return true; })).IsRunning());
  EXPECT_FALSE(CoroutineUtils::StartCoroutine(CoroutineUtils::WaitWhileTrue([] { return false; })).IsRunning());
  CoroutineUtils::StartCoroutine(CoroutineUtils::WhenTrue([] { return true; }, [&] { called++; }));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(CoroutineUtils::StartCoroutine(CoroutineUtils::WaitForRealSeconds(0)).IsRunning());
  CoroutineUtils::StartCoroutine(CoroutineUtils::AfterRealSeconds(0, [&] { called++; }));
  EXPECT_EQ(called, 2);
}

TEST_F(CoroutineUtilsTest, ConditionIsCheckedOncePerFrame) {
  int checks = 0;
  bool open = false;
  RoutineHandle h = CoroutineUtils::StartCoroutine(CoroutineUtils::WaitUntilTrue([&] {
    checks++;
    return open;
  }));
  FrameLoop::RunFrames(3, 0.1f);
  // One check in the start call and one in each of the three frames.
  EXPECT_EQ(checks, 4);
  open = true;
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(CoroutineUtilsTest, AtTimeScaleZeroOnlyRealSecondsPass) {
  bool scaled = false, real = false, next = false;
  Time::SetTimeScale(0);
  CoroutineUtils::StartCoroutine(CoroutineUtils::AfterSeconds(0.5f, [&] { scaled = true; }));
  CoroutineUtils::StartCoroutine(CoroutineUtils::AfterRealSeconds(0.5f, [&] { real = true; }));
  CoroutineUtils::StartCoroutine(CoroutineUtils::OnNextFrame([&] { next = true; }));
  EXPECT_FALSE(next);
  FrameLoop::RunFrames(4, 0.1f);
  EXPECT_TRUE(next);
  // Four frames make 0.4 real seconds, short of 0.5.
  EXPECT_FALSE(real);
  FrameLoop::RunFrame(0.1f);  // 0.5 real seconds
  EXPECT_TRUE(real);
  FrameLoop::RunFrames(20, 0.1f);
  EXPECT_FALSE(scaled);
}

TEST_F(CoroutineUtilsTest, WaitForAnimationEndsWhenStoppedOrDestroyed) {
  auto* anim = GameObject::Create("a")->AddComponent<FakeAnimation>();
  bool after = false;
  RoutineHandle wait = CoroutineUtils::StartCoroutine(CoroutineUtils::WaitForAnimation(Ref<FakeAnimation>(anim)));
  CoroutineUtils::StartCoroutine(CoroutineUtils::AfterAnimation(Ref<FakeAnimation>(anim), [&] { after = true; }));
  FrameLoop::RunFrame(0.1f);
  EXPECT_TRUE(wait.IsRunning());
  anim->playing = false;
  // The wait polls isPlaying, so it takes a frame to notice the change.
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_TRUE(after);

  auto* gone = GameObject::Create("b")->AddComponent<FakeAnimation>();
  Ref<FakeAnimation> ref(gone);
  // The reference now points at a destroyed object, which has to count as finished, or the wait
  // would never end.
  Object::DestroyImmediate(gone->gameObject());
  EXPECT_FALSE(CoroutineUtils::StartCoroutine(CoroutineUtils::WaitForAnimation(ref)).IsRunning());
}

TEST_F(InvokeTest, DelayedZeroRunsAtOnceTinyDelayWaitsAFrame) {
  auto* host = GameObject::Create("h")->AddComponent<Starter>();
  int zero = 0, tiny = 0, real = 0;
  MiscExtensions::InvokeDelayed(
      host, [&] { zero++; }, 0.0f);
  EXPECT_EQ(zero, 1);
  MiscExtensions::InvokeDelayed(
      host, [&] { tiny++; }, 0.0001f);
  MiscExtensions::InvokeDelayed(
      host, [&] { real++; }, 0.25f, true);
  EXPECT_EQ(tiny, 0);
  // Tells real from scaled time: three frames are 0.3 real seconds, past the 0.25 delay, but 0.15
  // scaled ones.
  Time::SetTimeScale(0.5f);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(tiny, 1);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(real, 0);
  FrameLoop::RunFrame(0.1f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(zero + tiny, 2);
}

TEST_F(InvokeTest, RepeatingWithRandomFirstWaitThenFixedPeriod) {
  // Seeding twice with the same number lets the test draw the value that InvokeRepeating will draw
  // for its first wait.
  Random::InitState(7);
  const float expectedFirst = 1.0f * Random::value();
  Random::InitState(7);
  auto* host = GameObject::Create("h")->AddComponent<Starter>();
  std::vector<double> at;
  MiscExtensions::InvokeRepeating(
      host, [&] { at.push_back(Time::timeAsDouble()); }, 1.0f, true);
  FrameLoop::RunFrames(400, 0.01f);
  ASSERT_GE(at.size(), 3u);
  // Calls happen on frames 0.01 apart, so a time can be late by up to one frame; 0.011 leaves room
  // for rounding.
  EXPECT_NEAR(at[0], expectedFirst, 0.011);
  for (size_t i = 1; i < at.size(); i++) EXPECT_NEAR(at[i] - at[i - 1], 1.0, 0.011);
  // The routine belongs to the host: deactivating it ends the calls.
  const size_t n = at.size();
  host->gameObject()->SetActive(false);
  FrameLoop::RunFrames(200, 0.01f);
  EXPECT_EQ(at.size(), n);
}

TEST_F(InvokeTest, RandomlyDrawsEachDelayInRange) {
  auto* host = GameObject::Create("h")->AddComponent<Starter>();
  std::vector<double> at;
  FloatRange range(0.2f, 0.4f);
  range.ChosenValue();  // the bounds are used, not the kept value
  MiscExtensions::InvokeRandomly(
      host, [&] { at.push_back(Time::timeAsDouble()); }, range);
  EXPECT_TRUE(at.empty());
  FrameLoop::RunFrames(500, 0.01f);
  // 500 frames are 5 seconds. With at most about 0.41 between calls, at least 12 fit, so 10 is a
  // cautious floor.
  ASSERT_GE(at.size(), 10u);
  // No frame has run before the call, so the first delay is measured from 0.
  double prev = 0;
  for (double t : at) {
    EXPECT_GE(t - prev, 0.2 - 1e-6);
    EXPECT_LE(t - prev, 0.4 + 0.011);
    prev = t;
  }
}

TEST_F(InvokeTest, InvokeForEndsAndReportsProgress) {
  auto* host = GameObject::Create("h")->AddComponent<Starter>();
  std::vector<float> progress;
  RoutineHandle h = MiscExtensions::InvokeFor(host, 0.5f, [&](float p) { progress.push_back(p); });
  FrameLoop::RunFrames(10, 0.125f);
  EXPECT_FALSE(h.IsRunning());
  // 0.125 / 0.5 is exactly 0.25 in binary, so the floats can be compared for equality. The first
  // value comes from the start call, and 1 is not reported.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
  int calls = 0;
  EXPECT_FALSE(MiscExtensions::InvokeFor(host, -1.0f, [&] { calls++; }).IsRunning());
  EXPECT_EQ(calls, 0);
}

TEST_F(TimerTest, CountsDownAndRecordsTheFinishingFrame) {
  Timer t(1.0f);
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(t.Update(0.6f));
  EXPECT_FALSE(t.HasFinishedThisFrame());
  EXPECT_TRUE(t.Update(0.6f));
  EXPECT_TRUE(t.HasFinishedThisFrame());
  // 1.0 - 0.6 - 0.6: the remainder is not held at 0, so the elapsed time can pass the duration.
  EXPECT_NEAR(t.TimeRemaining(), -0.2f, 1e-6f);
  EXPECT_NEAR(t.TimeElapsed(), 1.2f, 1e-6f);
  t.Reset();
  EXPECT_FALSE(t.HasFinished());
  EXPECT_TRUE(t.HasFinishedThisFrame());  // still the frame it ran out in
  FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(t.HasFinishedThisFrame());
  EXPECT_EQ(static_cast<float>(t), 1.0f);
  EXPECT_EQ(t.ToString(), "1");
}

TEST_F(TimerTest, NegativeDurationIsZeroAndAlreadyFinished) {
  Timer t = -3.0f;
  EXPECT_EQ(t.Duration(), 0.0f);
  EXPECT_TRUE(t.HasFinished());
  // 0 / 0 gives NaN, which equals nothing, itself included, hence isnan.
  EXPECT_TRUE(std::isnan(t.ProportionRemaining()));
  t.Reset(2.0f);
  EXPECT_EQ(t.Duration(), 2.0f);
  FrameLoop::RunFrame(0.5f);
  EXPECT_FALSE(t.Update());  // the frame's scaled step
  // The step is capped at a third of a second even though the frame was 0.5 long, and a third of a
  // second out of 2 seconds is 1/6.
  EXPECT_FLOAT_EQ(t.ProportionElapsed(), 1.0f / 6.0f);
}
}  // namespace
