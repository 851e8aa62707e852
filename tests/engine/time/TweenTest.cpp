/*
 * Steps tweens through simulated frames of fixed length and checks the values they write, the
 * callbacks they fire and whether they leave the active list. A typical test starts a tween,
 * advances FrameLoop and reads back the local or transform being driven. Elapsed time is frame
 * count times step, so the counts are picked to stop before, on or past a tween's end. Checks made
 * mid-run allow a tolerance because the steps add up in floats.
 */
#include <gtest/gtest.h>

#include "engine/time/Tween.h"
#include "support/EngineTest.h"

namespace {
using Tweens_ = EngineTest;

TEST_F(Tweens_, ScaledTweenWaitsAtTimeScaleZeroUnscaledOneRuns) {
  float scaled = 0, unscaled = 0;
  Tweens::To([&] { return scaled; }, [&](const float& v) { scaled = v; }, 10.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 10.0f, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  Time::SetTimeScale(0.0f);
  // 30 frames of 1/60 s make 0.5 s of unscaled time, so the one-second unscaled tween stands at 5
  // of 10 while the scaled one has received no time.
  FrameLoop::RunFrames(30, 1.0f / 60.0f);
  EXPECT_NEAR(unscaled, 5.0f, 1e-3);
  EXPECT_EQ(scaled, 0.0f);
  Time::SetTimeScale(1.0f);
  FrameLoop::RunFrames(120, 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(scaled, 10.0f);
  EXPECT_FLOAT_EQ(unscaled, 10.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweens_, KillByTargetWithAndWithoutCompleting) {
  auto* a = GameObject::Create("a")->transform();
  auto* b = GameObject::Create("b")->transform();
  int completions = 0;
  Tweens::LocalMove(a, Vector3(4, 0, 0), 1.0f)->OnComplete([&] { completions++; });
  Tweens::LocalMove(b, Vector3(4, 0, 0), 1.0f)->OnComplete([&] { completions++; });
  FrameLoop::RunFrames(6, 0.05f);
  // Both moves are 0.3 s into their one second here. Kill returns how many tweens it ended, and
  // the flag decides whether the target jumps to its end value and OnComplete fires.
  EXPECT_EQ(Tweens::Kill(a, false), 1);
  EXPECT_EQ(Tweens::Kill(b, true), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(b->localPosition() == Vector3(4, 0, 0));
  float ax = a->localPosition().x;
  EXPECT_GT(ax, 0.0f);
  EXPECT_LT(ax, 4.0f);
  FrameLoop::RunFrames(30, 0.05f);
  EXPECT_EQ(a->localPosition().x, ax);  // killed: stays where it was
}

TEST_F(Tweens_, DestroyedTargetEndsItsTweenSilently) {
  auto* go = GameObject::Create("a");
  bool completed = false;
  Tweens::Scale(go->transform(), 2.0f, 1.0f)->OnComplete([&] { completed = true; });
  FrameLoop::RunFrame(0.1f);
  Object::Destroy(go);
  FrameLoop::RunFrames(30, 0.1f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweens_, DelayedCallRunsOnceAfterItsDelay) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { calls++; });
  // 0.4 s is short of the 0.5 s delay; the next two frames reach 0.6 s and cross it.
  FrameLoop::RunFrames(4, 0.1f);
  EXPECT_EQ(calls, 0);
  FrameLoop::RunFrames(2, 0.1f);
  EXPECT_EQ(calls, 1);
  FrameLoop::RunFrames(10, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Tweens_, SequenceWithRelativeMovesStartsEachFromWhereThePreviousEnded) {
  auto* t = GameObject::Create("a")->transform();
  t->SetLocalPosition(Vector3(1, 0, 0));
  bool done = false;
  auto seq = Tweens::CreateSequence();
  seq->Append(Tweens::LocalMove(t, Vector3(0, 2, 0), 0.5f)->SetRelative()->SetEase(Ease::Linear))
      ->Append(Tweens::LocalMove(t, Vector3(3, 0, 0), 0.5f)->SetRelative()->SetEase(Ease::Linear))
      ->AppendCallback([&] { done = true; });
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
  // After 0.5 s only the first move has run, taking (1, 0, 0) to (1, 2, 0). The second must add
  // its offset to that point, not to the position at creation, to end at (4, 2, 0).
  FrameLoop::RunFrames(5, 0.1f);
  EXPECT_NEAR(t->localPosition().y, 2.0f, 1e-4);
  EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4);
  EXPECT_FALSE(done);
  FrameLoop::RunFrames(6, 0.1f);
  EXPECT_TRUE(t->localPosition() == Vector3(4, 2, 0));
  EXPECT_TRUE(done);
}

TEST_F(Tweens_, PunchScaleSettlesBackOnItsStart) {
  auto* t = GameObject::Create("a")->transform();
  float maxX = 1;
  Tweens::PunchScale(t, Vector3(0.5f, 0.5f, 0.5f), 0.5f, 4, 0.5f);
  // 40 frames cover about 0.67 s, past the 0.5 s punch, so the exact comparison below sees the
  // settled scale.
  for (int i = 0; i < 40; i++) {
    FrameLoop::RunFrame(1.0f / 60.0f);
    maxX = std::max(maxX, t->localScale().x);
  }
  EXPECT_GT(maxX, 1.2f);
  EXPECT_TRUE(t->localScale() == Vector3::one);
}

TEST_F(Tweens_, EasesStartAtZeroAndEndAtOne) {
  // The loop relies on the enumerators from Linear to InOutBounce being contiguous.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); e++) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
    // Just before the end the curve must already be close to 1, or the exact end value would show
    // as a visible jump.
    EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.999f), 1.0f, 0.05f) << e;
  }
  EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(Tweens_, CompleteJumpsToTheEndAndLoopsYoyo) {
  float v = 0;
  auto t = Tweens::To([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.5f)
               ->SetEase(Ease::Linear)
               ->SetLoops(2, LoopType::Yoyo);
  FrameLoop::RunFrames(3, 0.25f);  // 0.75 s: half way back
  EXPECT_NEAR(v, 0.5f, 1e-5);
  // Completing covers the loops still to run, so the value is that at the end of the second,
  // backward pass: 0, not 1.
  t->Complete();
  EXPECT_NEAR(v, 0.0f, 1e-6);  // a yoyo ends where it began
  EXPECT_TRUE(t->IsComplete());
}
}  // namespace
