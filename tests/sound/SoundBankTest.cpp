/*
 * Plays sounds from effect and impact banks and checks what the bank decides: whether a play is
 * allowed, which clip is picked, and how volume, pitch, distances and filters are set on the
 * pooled instance. A play passes the cooldown check before anything is fetched from the pool, and
 * a refused play returns a handle that tests false. Simulated time moves only through Frames,
 * 0.125 s each, so tests that play one bank repeatedly run a frame in between.
 */
#include <cmath>
#include <set>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundBankExtenstions.h"
#include "sound/ImpactSoundInstance.h"
#include "support/SoundTest.h"

using Mode = ClipSelectionMode;

// Frames of 0.125 s are exact in binary, so the boundary can be hit precisely. After the first
// play the tries come 0.125, 0.25 and 0.375 s later, and only 0.375 is strictly more than the
// cooldown of 0.25.
TEST_F(SoundTest, CooldownRunsOnTheUnscaledClockAndIsStrict) {
  auto* bank = EffectBank({Clip("a", 2.0f)});
  bank->SetCooldown(0.25f);
  Time::SetTimeScale(0.0f);  // a stopped game clock must not hold sounds back
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(bank)) << "the first play always passes";
  Frames(1);  // 0.125 s later
  EXPECT_FALSE(EffectSoundBankExtenstions::Play(bank));
  Frames(1);  // exactly the cooldown: not strictly more
  EXPECT_FALSE(EffectSoundBankExtenstions::Play(bank));
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(bank, Vector3(1, 2, 3)));
}

// The engine's reset between tests starts the clock again from zero: a bank that outlives it
// (loaded assets do) must not stay in a cooldown stamped on the old clock.
TEST_F(SoundTest, ABankPlayedBeforeAnEngineResetPlaysRightAfterIt) {
  auto* bank = EffectBank({Clip("a", 2.0f)});
  bank->SetCooldown(1.0f);
  Frames(40);  // five seconds in
  ASSERT_TRUE(EffectSoundBankExtenstions::Play(bank));
  // The bank was stamped at about 5 s and one frame later the new clock reads 0.125 s. The
  // difference is about -4.875 s, which a bare comparison with the 1 s cooldown would refuse for
  // several seconds.
  Engine::ResetForTests();
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(bank));
}

TEST_F(SoundTest, CooldownZeroPlaysAtMostOncePerFrame) {
  auto* bank = EffectBank({Clip("a", 2.0f)});
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(bank));
  // No time has passed, and 0 is not strictly more than a cooldown of 0.
  EXPECT_FALSE(EffectSoundBankExtenstions::Play(bank)) << "same unscaled time";
  int handedOut = static_cast<int>(Pool()->ActiveInstances().size());
  EXPECT_EQ(handedOut, 1) << "a refused play fetches nothing";
  Frames(1);
  EXPECT_TRUE(EffectSoundBankExtenstions::Play(bank));
}

TEST_F(SoundTest, MissingBankPlaysNothing) {
  EXPECT_FALSE(EffectSoundBankExtenstions::Play(static_cast<EffectSoundBank*>(nullptr)));
  EXPECT_FALSE(ImpactSoundBankExtenstions::Play(static_cast<ImpactSoundBank*>(nullptr), 3.0f));
  // HasInstance is asked because it can answer without creating the pool.
  EXPECT_FALSE(RuntimeSoundPool::HasInstance()) << "nothing fetched, so no pool made";
}

// Looping skips empty entries and wraps. Clamped stays on its last entry, even when that entry is
// empty, and a list with nothing but empty entries has to return null instead of searching
// forever.
TEST_F(SoundTest, ClipSelectionModesInOrder) {
  AudioClip* A = Clip("A", 0.1f);
  AudioClip* B = Clip("B", 0.1f);
  AudioClip* C = Clip("C", 0.1f);
  struct Case {
    Mode mode;
    std::vector<AudioClip*> clips;
    std::vector<AudioClip*> expected;
  } cases[] = {
      {Mode::LoopingSequence, {A, nullptr, B}, {A, B, A, B, A}},
      {Mode::ClampedSequence, {A, B, C}, {A, B, C, C, C}},
      {Mode::ClampedSequence, {nullptr, nullptr}, {nullptr, nullptr}},
      // Once a clamped sequence reaches an empty last entry it can never yield a clip: it must end.
      {Mode::ClampedSequence, {A, nullptr}, {A, nullptr, nullptr}},
  };
  for (const Case& c : cases) {
    auto* bank = EffectBank(c.clips);
    bank->SetClipSelection(c.mode);
    for (size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_EQ(bank->GetNextClip(), c.expected[i]) << "mode " << int(c.mode) << " pick " << i;
  }
  auto* clamped = EffectBank({A, B, C});
  clamped->SetClipSelection(Mode::ClampedSequence);
  clamped->GetNextClip();
  clamped->GetNextClip();
  clamped->ResetClipIndex();
  EXPECT_EQ(clamped->GetNextClip(), A);
}

TEST_F(SoundTest, ShuffleDealsEveryClipOncePerCycleAndKeepsItsBag) {
  AudioClip* A = Clip("A", 0.1f);
  AudioClip* B = Clip("B", 0.1f);
  AudioClip* C = Clip("C", 0.1f);
  AudioClip* D = Clip("D", 0.1f);
  auto* bank = EffectBank({A, B, C});
  bank->SetClipSelection(Mode::Shuffle);
  // Several cycles are needed to cover the refill: every group of three picks must hold all three
  // clips, so no clip may repeat across the middle of a cycle.
  for (int cycle = 0; cycle < 4; ++cycle) {
    std::set<AudioClip*> seen;
    for (int i = 0; i < 3; ++i) seen.insert(bank->GetNextClip());
    EXPECT_EQ(seen, (std::set<AudioClip*>{A, B, C}));
  }
  bank->SetClips(std::vector<AudioClip*>{D});
  // Twelve picks have used up four full cycles, so this one opens a new cycle. It still deals an
  // old clip, which shows that the refill does not look at the bank's current list.
  EXPECT_NE(bank->GetNextClip(), D) << "the bag keeps the clips it was built from until reloaded";
  bank->OnEnable();
  EXPECT_EQ(bank->GetNextClip(), D);
}

TEST_F(SoundTest, RandomModeSkipsEmptyEntries) {
  AudioClip* A = Clip("A", 0.1f);
  AudioClip* B = Clip("B", 0.1f);
  auto* bank = EffectBank({A, nullptr, B});
  std::set<AudioClip*> seen;
  // Sixty draws make it practically impossible to miss one of two clips by chance, and an empty
  // entry would show up in the set as null.
  for (int i = 0; i < 60; ++i) seen.insert(bank->GetNextClip());
  EXPECT_EQ(seen, (std::set<AudioClip*>{A, B}));
}

TEST_F(SoundTest, FetchSetsUpTheInstanceFromTheBank) {
  auto* bank = EffectBank({Clip("a", 1.0f)});
  bank->RolloffDistance() = FloatRange(2.0f, 30.0f);
  bank->LowPassFilter() = LowPassSoundBankFilter(800, 2.0f);
  auto sound = EffectSoundBankExtenstions::Play(bank, Vector3(4, 0, 0));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->BaseVolume(), 0.5f);
  EXPECT_EQ(sound->BasePitch(), 1.0f);
  EXPECT_EQ(sound->audioSource()->minDistance(), 2.0f);
  EXPECT_EQ(sound->audioSource()->maxDistance(), 30.0f);
  EXPECT_EQ(sound->Filters().size(), 1u) << "only the enabled filter";
  EXPECT_EQ(sound->transform()->position(), Vector3(4, 0, 0));
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_FALSE(sound->audioSource()->isPlaying()) << "the source starts on the next update";
  EXPECT_EQ(bank->LastPlayedSound(), sound.get());
  // The range reaches past 1 on purpose: a draw such as 1.4 has to be cut to 1.0, while the lower
  // end of 0.9 still holds.
  bank->VolumeRange() = FloatRange(0.9f, 1.6f);
  Frames(1);
  auto loud = EffectSoundBankExtenstions::Play(bank);
  EXPECT_GE(loud->BaseVolume(), 0.9f);
  EXPECT_LE(loud->BaseVolume(), 1.0f) << "base volume is clamped";
}

TEST_F(SoundTest, ImpactVolumeFollowsVelocityAcrossTheBanksRange) {
  auto* bank = Bank<ImpactSoundBank>();
  bank->SetClips(std::vector<AudioClip*>{Clip("thud", 1.0f)});
  bank->VolumeRange() = FloatRange(0.2f, 0.8f);
  // The position of the velocity in the bank's velocity range is applied to the volume range: 3.5
  // lies halfway, giving 0.2 + 0.5 * 0.6 = 0.5. Volume stops at both ends of the range, but the
  // recorded velocity is only kept from going below 0, so 9 stays 9 and -4 becomes 0.
  struct {
    float velocity, volume, recorded;
  } cases[] = {{1.0f, 0.2f, 1.0f}, {3.5f, 0.5f, 3.5f}, {9.0f, 0.8f, 9.0f}, {-4.0f, 0.2f, 0.0f}};
  for (auto c : cases) {
    Frames(1);
    auto sound = ImpactSoundBankExtenstions::Play(bank, Vector3::zero, c.velocity);
    ASSERT_TRUE(sound);
    auto* impact = dynamic_cast<ImpactSoundInstance*>(sound.get());
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->BaseVolume(), c.volume, 1e-6f) << c.velocity;
    EXPECT_EQ(impact->ImpactVelocity(), c.recorded);
  }
  // A range without width would divide by zero when the velocity is placed in it.
  bank->VelocityRange() = FloatRange(3.0f, 3.0f);
  Frames(1);
  EXPECT_EQ(ImpactSoundBankExtenstions::Play(bank, 10.0f)->BaseVolume(), 0.2f) << "equal ends give the minimum";
}

TEST_F(SoundTest, VolumeReachesTheMixOnTheLogarithmicCurve) {
  // A constant clip of 1.0 at base volume 0.5 must be heard at 0.5^2.0170333.
  auto* bank = EffectBank({Clip("dc", 2.0f, 1.0f)});
  auto sound = EffectSoundBankExtenstions::Play(bank);
  ASSERT_TRUE(sound);
  Frames(4);
  EXPECT_NEAR(sound->audioSource()->volume(), std::pow(0.5f, 2.0170333f), 1e-6);
  // Samples in one 0.125 s frame. The measured windows leave out the frames in which the source
  // starts and the new volume takes hold.
  const size_t frame = kRate / 8;
  EXPECT_NEAR(Mean(2 * frame, 4 * frame), std::pow(0.5, 2.0170333), 1e-4);
  sound->SetVolumeMultiplier(0.5f);
  Frames(3);
  // Base volume and multiplier give 0.5 * 0.5 = 0.25, which the curve turns into about 0.061.
  EXPECT_NEAR(Mean(6 * frame, 7 * frame), std::pow(0.25, 2.0170333), 1e-4);
}
