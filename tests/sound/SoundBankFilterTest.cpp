/*
 * Checks the sound filters on two levels: their multiplier arithmetic alone, with a time and a
 * clip length passed in, and their effect on sounds played from a bank. A filter belongs to its
 * bank, and an instance receives it only when it is enabled. Time advances through Frames in steps
 * of 0.125 s.
 */
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/scene/GameObject.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "support/SoundTest.h"

TEST(SoundBankFilters, FadeAndCurveMultipliers) {
  StartFadeSoundBankFilter start;
  // Rises over 2 s after a 1 s delay, from 0.2 to 0.8: at 2.0 s it is halfway, so 0.2 + 0.5 * 0.6
  // = 0.5.
  StartFadeSoundBankFilter delayed(2.0f, 1.0f, 0.2f, 0.8f);
  EndFadeSoundBankFilter end;
  // Counts back from the end: in a 3 s sound, a 1 s fade that finishes 0.5 s early runs from 1.5 s
  // to 2.5 s, then holds its end value.
  EndFadeSoundBankFilter early(1.0f, 0.5f, 1.0f, 0.0f);
  VolumeCurveSoundBankFilter volume;
  PitchCurveSoundBankFilter pitch;
  struct {
    SoundBankFilter* filter;
    float time, expected;
  } cases[] = {
      {&start, 0.0f, 0.0f},   {&start, 0.5f, 0.5f},   {&start, 1.0f, 1.0f},   {&start, 2.5f, 1.0f},
      {&delayed, 0.5f, 0.2f}, {&delayed, 2.0f, 0.5f}, {&delayed, 3.0f, 0.8f}, {&end, 1.0f, 1.0f},
      {&end, 2.0f, 1.0f},     {&end, 2.5f, 0.5f},     {&end, 3.0f, 0.0f},     {&early, 1.5f, 1.0f},
      {&early, 2.0f, 0.5f},   {&early, 2.5f, 0.0f},   {&early, 3.0f, 0.0f},   {&volume, 0.0f, 0.0f},
      {&volume, 1.5f, 0.5f},  {&volume, 3.0f, 1.0f},
  };
  for (auto c : cases) EXPECT_NEAR(c.filter->GetVolumeMultiplier(c.time, 3.0f), c.expected, 1e-5f) << "time " << c.time;
  EXPECT_EQ(pitch.GetPitchMultiplier(1.0f, 3.0f), 1.0f);
  EXPECT_EQ(volume.GetPitchMultiplier(1.0f, 3.0f), 1.0f) << "a volume kind leaves pitch alone";
  EXPECT_FALSE(start.IsEnabled()) << "the plain constructor leaves a filter off";
  EXPECT_TRUE(delayed.IsEnabled());
}

TEST_F(SoundTest, DisabledFiltersNeverReachAnInstance) {
  auto* bank = EffectBank({Clip("a", 1.0f)});
  auto s = EffectSoundBankExtenstions::Play(bank);
  EXPECT_TRUE(s->Filters().empty());
  EXPECT_EQ(s->gameObject()->GetComponent<AudioLowPassFilter>(), nullptr);
}

TEST_F(SoundTest, SharedEngineFilterDrivesEveryInstanceOfItsBank) {
  auto* bank = EffectBank({Clip("a", 5.0f)});
  bank->LowPassFilter() = LowPassSoundBankFilter(1200, 3.0f);
  auto one = EffectSoundBankExtenstions::Play(bank);
  // A bank refuses a second play at the same unscaled time, so a frame has to pass first.
  Frames(1);
  auto two = EffectSoundBankExtenstions::Play(bank);
  auto* c1 = one->gameObject()->GetComponent<AudioLowPassFilter>();
  auto* c2 = two->gameObject()->GetComponent<AudioLowPassFilter>();
  ASSERT_TRUE(c1 && c2);
  EXPECT_TRUE(c1->enabled() && c2->enabled());
  EXPECT_EQ(c2->cutoffFrequency, 1200.0f);
  bank->LowPassFilter().cutoffFrequency = 600;
  Frames(1);
  EXPECT_EQ(c1->cutoffFrequency, 600.0f) << "an edit reaches every playing instance within a frame";
  EXPECT_EQ(c2->cutoffFrequency, 600.0f);
  one.StopAndDestroy();
  EXPECT_FALSE(c1->enabled()) << "the reset one's component is switched off and kept";
  EXPECT_TRUE(c2->enabled());
  EXPECT_EQ(bank->LowPassFilter().FilterComponents().size(), 1u);
  // From here c2 must not be read; the filter drops its entry during the next frame.
  Object::DestroyImmediate(c2);
  Frames(1);
  EXPECT_TRUE(bank->LowPassFilter().FilterComponents().empty()) << "destroyed components are dropped";
}

TEST_F(SoundTest, StartFadeShapesTheHeardVolume) {
  auto* bank = EffectBank({Clip("dc", 3.0f, 1.0f)});
  // A fixed base volume of 1 leaves the fade as the only thing shaping the result.
  bank->VolumeRange() = FloatRange(1.0f, 1.0f);
  bank->StartFadeFilter() = StartFadeSoundBankFilter(1.0f, 0.0f, 0.0f, 1.0f);
  auto s = EffectSoundBankExtenstions::Play(bank);
  Frames(3);
  // The source starts on an update after Play, so the clip's own time is the reference, not the
  // frames run.
  float t = s->Time();
  EXPECT_NEAR(s->GetCurrentVolume(), t, 1e-4f) << "linear rise over the first second";
  Frames(8);
  EXPECT_EQ(s->GetCurrentVolume(), 1.0f);
}
