/*
 * Drives single sound instances, mostly fetched straight from the pool, through delay, fades,
 * pause, following, finishing and return. Calls on an instance set its state at once, while the
 * audio source is started, faded and checked for its end by the updates that Frames runs, 0.125 s
 * each. A finished or destroyed sound is not deleted but goes back to the pool, so its reset
 * decides what the next user gets.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "support/SoundTest.h"

namespace {
// An effect instance straight from the pool, playing `clip` in two dimensions.
EffectSoundInstance* Playing(AudioClip* clip) {
  auto* s = RuntimeSoundPool::Instance()->FetchFromPool<EffectSoundInstance>();
  s->SetClip(clip);
  s->Play2D();
  return s;
}
}  // namespace

TEST_F(SoundTest, MultipliersClampAsSpecified) {
  auto* s = Playing(Clip("a", 1.0f));
  // The setters return the instance, which allows the chained calls used here. Volume is held
  // between 0 and 1, a pitch of 3 passes unchanged, and a negative delay becomes 0.
  EXPECT_EQ(s->SetVolumeMultiplier(1.7f)->VolumeMultiplier(), 1.0f);
  EXPECT_EQ(s->SetVolumeMultiplier(-0.2f)->VolumeMultiplier(), 0.0f);
  EXPECT_EQ(s->SetPitchMultiplier(3.0f)->PitchMultiplier(), 3.0f);
  EXPECT_EQ(s->SetDelay(-2.0f)->CurrentDelay(), 0.0f);
}

TEST_F(SoundTest, DelayCountsDownBeforeTheSourceStarts) {
  auto* s = Playing(Clip("a", 5.0f));
  s->SetDelay(0.5f);
  // Four updates of 0.125 s use up the 0.5 s delay. The update that brings it to zero does not
  // start the source yet; the next one does.
  for (int update = 1; update <= 4; ++update) {
    Frames(1);
    EXPECT_FALSE(s->audioSource()->isPlaying()) << "update " << update;
  }
  EXPECT_LE(s->CurrentDelay(), 0.0f);
  Frames(1);
  EXPECT_TRUE(s->audioSource()->isPlaying()) << "starts in update 5";
  EXPECT_EQ(s->audioSource()->spatialBlend(), 0.0f) << "two-dimensional";
}

TEST_F(SoundTest, FadeOutAndDestroyReturnsOnTheUpdateThatWouldOvershoot) {
  auto* s = Playing(Clip("a", 10.0f));
  s->SetLooping(true);
  s->FadeOutAndDestroy(2.0f, true);
  // Each update takes 0.125 / 2 = 0.0625 off the multiplier, so it reaches 0 at update 16. The
  // instance is returned only by update 17, which would go below 0.
  for (int update = 1; update <= 16; ++update) {
    Frames(1);
    ASSERT_FALSE(s->IsPooled()) << "update " << update;
    EXPECT_NEAR(s->VolumeMultiplier(), 1.0f - 0.0625f * update, 1e-6f);
  }
  Frames(1);
  EXPECT_TRUE(s->IsPooled());
}

TEST_F(SoundTest, FadesOfNoLengthAreImmediateAndNeverNaN) {
  auto* s = Playing(Clip("a", 10.0f));
  s->SetLooping(true);
  for (float duration : {0.0f, -1.0f}) {
    s->FadeOut(duration);
    EXPECT_EQ(s->VolumeMultiplier(), 0.0f);
    // With a fade length of 0 as well, a step computed as frame time over length would be 0 / 0,
    // and the NaN would stay in the volume.
    FrameLoop::RunFrame(0.0f);  // a frame of no length
    EXPECT_EQ(s->VolumeMultiplier(), 0.0f);
    s->FadeIn(duration);
    EXPECT_EQ(s->VolumeMultiplier(), 1.0f);
    Frames(1);
    EXPECT_EQ(s->VolumeMultiplier(), 1.0f);
    EXPECT_FALSE(s->IsFadingIn() || s->IsFadingOut());
  }
  s->FadeOutAndDestroy(-1.0f);
  Frames(2);
  EXPECT_FALSE(s->IsPooled()) << "a looping sound faded to nothing at once waits to be stopped";
  EXPECT_EQ(s->VolumeMultiplier(), 0.0f);
}

TEST_F(SoundTest, FadeInFromHalfwayTakesHalfTheTime) {
  auto* s = Playing(Clip("a", 10.0f));
  s->SetVolumeMultiplier(0.5f)->FadeIn(1.0f, false);
  // The speed is that of a full fade from 0 to 1 in 1 s. Four updates add 4 * 0.125 = 0.5, which
  // is just what is missing; a fade stretched over the whole second would only be at 0.75.
  Frames(4);
  EXPECT_EQ(s->VolumeMultiplier(), 1.0f);
  Frames(2);
  EXPECT_EQ(s->VolumeMultiplier(), 1.0f);
  EXPECT_FALSE(s->IsPooled());
}

TEST_F(SoundTest, FinishCallbacksRunOnceInOrderAndNotAfterReuse) {
  std::vector<std::string> calls;
  auto* s = Playing(Clip("short", 0.2f));
  s->OnFinish([&] { calls.push_back("first"); });
  s->OnFinish([&] { calls.push_back("second"); });
  Frames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(s->IsPooled()) << "auto-destroy returns it";
  // The pool may hand out the same instance again, so callbacks left on it would raise the count
  // above two.
  s = Playing(Clip("again", 0.2f));
  Frames(4);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SoundTest, WithoutAClipTheInstanceFinishesAtOnce) {
  auto* s = Playing(nullptr);
  Frames(1);
  EXPECT_TRUE(s->IsPooled());
  EXPECT_EQ(s->Length(), 0.0f);
}

TEST_F(SoundTest, PausedSoundsNeverFinishAndResumeOnTheNextUpdate) {
  auto* s = Playing(Clip("a", 0.3f));
  Frames(1);
  s->Pause();
  EXPECT_TRUE(s->IsPaused());
  // Six frames are 0.75 s, well past the 0.3 s clip, so a paused source must not be taken for one
  // that has ended.
  Frames(6);
  EXPECT_FALSE(s->IsPooled());
  s->Resume();
  Frames(1);
  EXPECT_TRUE(s->audioSource()->isPlaying());
}

TEST_F(SoundTest, FollowingADestroyedTransformReturnsToThePool) {
  GameObject* target = GameObject::Create("washer platform");
  target->transform()->SetPosition(Vector3(3, 4, 5));
  auto* s = RuntimeSoundPool::Instance()->FetchFromPool<EffectSoundInstance>();
  s->SetClip(Clip("a", 5.0f))->SetLooping(true);
  s->Play3D(target->transform());
  Frames(1);
  EXPECT_EQ(s->transform()->position(), Vector3(3, 4, 5));
  EXPECT_EQ(s->audioSource()->spatialBlend(), 1.0f);
  Object::Destroy(target);
  // Looping rules out the end of the clip as the reason for the return; only the lost target can
  // cause it.
  Frames(2);
  EXPECT_TRUE(s->IsPooled());
}

TEST_F(SoundTest, AReturnedInstanceIsBackToItsResetValues) {
  auto* s = Playing(Clip("a", 5.0f));
  s->SetLooping(true)->SetRolloffDistance(3, 40)->SetBaseVolume(0.9f)->SetBasePitch(1.5f);
  s->SetPersistant(true)->SetDelay(1.0f);
  Frames(1);
  s->StopAndDestroy();
  // The source can still be read because the return only deactivates the game object.
  AudioSource* src = s->audioSource();
  EXPECT_FALSE(src->loop());
  EXPECT_EQ(src->clip(), nullptr);
  EXPECT_EQ(src->volume(), 0.5f);
  EXPECT_EQ(src->pitch(), 1.0f);
  EXPECT_EQ(src->spatialBlend(), 1.0f);
  EXPECT_EQ(src->priority(), 128);
  EXPECT_EQ(src->minDistance(), 1.0f);
  EXPECT_EQ(src->maxDistance(), 500.0f);
  EXPECT_FALSE(s->IsPersistant());
  EXPECT_EQ(s->CurrentDelay(), 0.0f);
  EXPECT_TRUE(s->Filters().empty());
  EXPECT_FALSE(s->gameObject()->activeSelf());
}

TEST_F(SoundTest, MuteLastsForOnePlayOnly) {
  auto* bank = EffectBank({Clip("dc", 0.5f, 1.0f)});
  auto first = EffectSoundBankExtenstions::Play(bank);
  first->Mute();
  EffectSoundInstance* instance = first.get();
  Frames(1);
  first.StopAndDestroy();
  // Hand the same instance out again: it is the one idle longest once the others are taken.
  std::vector<EffectSoundInstance*> others;
  // Taking every idle instance ahead of it makes the wanted one next in line.
  while (Pool()->InactiveInstances().GetFirstInstance<EffectSoundInstance>() != instance)
    others.push_back(Pool()->FetchFromPool<EffectSoundInstance>());
  Frames(1);
  auto second = EffectSoundBankExtenstions::Play(bank);
  ASSERT_EQ(second.get(), instance);
  EXPECT_FALSE(second->audioSource()->mute());
  // Drops the samples recorded so far, so the mean covers the second play alone.
  AudioSystem::ClearCaptured();
  Frames(2);
  // A clip of 1.0 at volume 0.5 comes out near 0.247 on the volume curve, and a muted one at 0.
  EXPECT_GT(Mean(kRate / 16, kRate / 4), 0.2) << "the recycled instance is heard";
}
