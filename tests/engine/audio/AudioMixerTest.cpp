/*
 * Renders voices through the mixer and checks level, timing, panning, group parameters and
 * lifetime against figures worked out by hand. Constant clips turn gain into a plain RMS reading,
 * while tones serve for filters and for pitch, which is read from zero crossings. Frame positions
 * given to Rms and ZeroCrossings count from the last ClearCaptured, since renders append to one
 * shared buffer. Many windows begin well after a change because levels glide to their new value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/dsp/EchoEffect.h"
#include "engine/audio/dsp/ReverbEffect.h"

namespace {
constexpr int kRate = AudioSystem::kSampleRate;

// Voices, mixer parameters and captured samples live in static state, so it is reset before and
// after a test to keep the tests independent of their order.
class AudioMixing : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioSystem::ResetState();
    AudioSystem::SetCapture(true);
  }
  void TearDown() override { AudioSystem::ResetState(); }
};

std::unique_ptr<AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f) {
  int n = static_cast<int>(seconds * kRate);
  auto clip = AudioClip::Create("tone", n, 1, kRate);
  for (int i = 0; i < n; ++i)
    clip->mutableData()[static_cast<size_t>(i)] =
        amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  return clip;
}

// The RMS of a constant is its own magnitude, so the gain applied to it can be read off directly.
// Any step within the sound must also come from the engine, as the clip has none.
std::unique_ptr<AudioClip> Constant(float value, float seconds) {
  auto clip = AudioClip::Create("dc", static_cast<int>(seconds * kRate), 1, kRate);
  for (float& x : clip->mutableData()) x = value;
  return clip;
}

// RMS of one channel over captured frames [from, to).
double Rms(size_t from, size_t to, int channel = 0) {
  // Dividing by the frames actually found lets a window run past the end of the capture. A window
  // with no frames reads as 0, so a check for silence proves something only if that stretch has
  // really been rendered.
  const auto& c = AudioSystem::Captured();
  double e = 0;
  size_t n = 0;
  for (size_t i = from; i < to && 2 * i + 1 < c.size(); ++i, ++n) e += double(c[2 * i + channel]) * c[2 * i + channel];
  return n ? std::sqrt(e / n) : 0.0;
}

size_t Frames() { return AudioSystem::Captured().size() / 2; }

// Looks at the left channel only and counts zero as positive. A sine of f Hz crosses 2f times a
// second. There is no check against the buffer's size: at least `to` frames must have been
// captured since the last clear.
int ZeroCrossings(size_t from, size_t to) {
  const auto& c = AudioSystem::Captured();
  int count = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((c[2 * (i - 1)] < 0) != (c[2 * i] < 0)) ++count;
  return count;
}
}  // namespace

TEST_F(AudioMixing, PitchTwoPlaysAClipInHalfTheTime) {
  auto clip = Constant(0.5f, 1.0f);
  AudioVoice v;
  v.SetClip(clip.get());
  v.pitch = 2.0f;
  v.Play();
  // At pitch 2 the one-second clip lasts kRate / 2 frames. Rendering to 512 frames before that
  // point and then 512 past it pins the end from both sides; the third render supplies the silence
  // that is checked below.
  AudioSystem::Render(kRate / 2 - 512);
  EXPECT_TRUE(v.isPlaying());
  AudioSystem::Render(1024);
  EXPECT_FALSE(v.isPlaying());
  AudioSystem::Render(kRate / 2);
  // The window opens at frame 0, so it also shows that a voice starts at full level with no
  // fade-in. The frames right at the clip's end are left out of both windows.
  EXPECT_NEAR(Rms(0, kRate / 2 - 1), 0.5, 1e-6);
  EXPECT_EQ(Rms(kRate / 2 + 1, kRate), 0.0) << "silent after half a second";
  // The played part really was twice as fast: a 1 kHz tone comes out at 2 kHz.
  AudioSystem::ClearCaptured();
  auto tone = Tone(1000.0f, 1.0f);
  v.SetClip(tone.get());
  v.Play();
  AudioSystem::Render(kRate / 4);
  // 2 kHz gives 4000 crossings a second, hence 1000 in the quarter second rendered.
  EXPECT_NEAR(ZeroCrossings(0, kRate / 4), 1000, 4);
}

TEST_F(AudioMixing, ALoopingVoiceKeepsPlaying) {
  // 500 Hz for 0.1 s is exactly 50 cycles, so the tone continues smoothly across the loop point
  // and its RMS stays at amplitude / sqrt(2).
  auto clip = Tone(500.0f, 0.1f);
  AudioVoice v;
  v.SetClip(clip.get());
  v.loop = true;
  v.Play();
  AudioSystem::Render(kRate);
  EXPECT_TRUE(v.isPlaying());
  EXPECT_NEAR(Rms(kRate - 4800, kRate), 0.5 / std::sqrt(2.0), 0.01);
  EXPECT_LT(v.time(), 0.1f);
  v.loop = false;
  // Less than one pass of the clip can remain when looping is turned off, so 0.1 s plus one frame
  // is enough to reach the end.
  AudioSystem::Render(kRate / 10 + 1);
  EXPECT_FALSE(v.isPlaying()) << "turning loop off lets it end at the clip's end";
}

// Between the two distances the gain is (max - d) / (max - min): at 3.25 that is 6.75 / 9 = 0.75.
// It stays 1 inside the minimum and 0 beyond the maximum.
TEST_F(AudioMixing, LinearRolloffBetweenMinAndMaxDistance) {
  auto clip = Constant(0.5f, 2.0f);
  struct Case {
    float distance, gain;
  } cases[] = {{0.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}, {3.25f, 0.75f}, {5.5f, 0.5f}, {10.0f, 0.0f}, {30.0f, 0.0f}};
  for (auto [distance, gain] : cases) {
    AudioSystem::ClearCaptured();
    AudioVoice v;
    v.SetClip(clip.get());
    v.spatialBlend = 1.0f;
    v.rolloffMode = AudioRolloffMode::Linear;
    v.minDistance = 1.0f;
    v.maxDistance = 10.0f;
    v.position = AudioPoint{0.0f, distance, 0.0f};  // straight above: no pan
    v.Play();
    AudioSystem::Render(2048);
    EXPECT_NEAR(Rms(1024, 2048), 0.5 * gain, 1e-5) << "distance " << distance;
    EXPECT_NEAR(Rms(1024, 2048, 1), 0.5 * gain, 1e-5) << "distance " << distance;
  }
  // A 2D voice ignores distance; half blend goes half way.
  AudioVoice v;
  v.minDistance = 1.0f;
  v.maxDistance = 10.0f;
  v.rolloffMode = AudioRolloffMode::Linear;
  EXPECT_FLOAT_EQ(v.DistanceGain(5.5f), 0.5f);
  v.rolloffMode = AudioRolloffMode::Logarithmic;
  // The logarithmic curve is min / d, so 1 / 4 here. Past the maximum the distance counts as 10,
  // which leaves 1 / 10 and not silence, unlike the linear curve.
  EXPECT_FLOAT_EQ(v.DistanceGain(4.0f), 0.25f);
  EXPECT_FLOAT_EQ(v.DistanceGain(40.0f), 0.1f) << "held at the maximum distance";
  AudioSystem::ClearCaptured();
  v.SetClip(clip.get());
  v.rolloffMode = AudioRolloffMode::Linear;
  v.position = AudioPoint{0.0f, 5.5f, 0.0f};
  v.spatialBlend = 0.5f;
  v.Play();
  AudioSystem::Render(2048);
  // Full distance gain at 5.5 would be 0.5 and the flat 2D gain is 1, so a blend of 0.5 lands on
  // 0.75.
  EXPECT_NEAR(Rms(1024, 2048), 0.5 * 0.75, 1e-5);
}

TEST_F(AudioMixing, PanAndPlacementPickTheSide) {
  auto clip = Constant(0.5f, 1.0f);
  AudioVoice v;
  v.SetClip(clip.get());
  v.panStereo = -1.0f;
  v.Play();
  AudioSystem::Render(1024);
  EXPECT_NEAR(Rms(512, 1024, 0), 0.5, 1e-6);
  EXPECT_NEAR(Rms(512, 1024, 1), 0.0, 1e-6);
  // Placed to the listener's right.
  AudioSystem::ClearCaptured();
  // panStereo is still -1 here, yet the sound must come from the right: at full spatial blend the
  // position decides the side. The large minimum distance keeps the gain at 1, so the checks see
  // direction alone.
  v.spatialBlend = 1.0f;
  v.minDistance = 100.0f;
  v.position = AudioPoint{3.0f, 0.0f, 0.0f};
  AudioSystem::Render(2048);
  EXPECT_LT(Rms(1024, 2048, 0), 0.01);
  EXPECT_NEAR(Rms(1024, 2048, 1), 0.5, 1e-6);
}

// The third case is the one that shows isolation: music is at -80 dB while an SFX tone still plays
// at its full 0.5 / sqrt(2) = 0.3536. The last case uses -6.0206 dB, a factor of one half, which
// gives 0.1768.
TEST_F(AudioMixing, MusicVolumeAtMinus80SilencesOnlyTheMusicGroup) {
  AudioMixer& mixer = AudioSystem::DefaultMixer();
  auto musicClip = Tone(300.0f, 1.0f);
  auto sfxClip = Tone(1000.0f, 1.0f);
  AudioVoice music, sfx;
  music.SetClip(musicClip.get());
  music.output = mixer.FindGroup("Music");
  sfx.SetClip(sfxClip.get());
  sfx.output = mixer.FindGroup("SFX");
  music.loop = sfx.loop = true;

  struct Case {
    float musicDb;
    bool musicOn, sfxOn;
    double expected;
  } cases[] = {{0.0f, true, false, 0.3536},
               {-80.0f, true, false, 0.0},
               {-80.0f, false, true, 0.3536},
               {-6.0206f, true, false, 0.1768}};
  for (auto& c : cases) {
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", c.musicDb));
    // Both voices are stopped first so that only those the case asks for are heard. A voice just
    // stopped may still fade out, but that falls in the first quarter second, outside the measured
    // window.
    music.Stop();
    sfx.Stop();
    if (c.musicOn) music.Play();
    if (c.sfxOn) sfx.Play();
    AudioSystem::ClearCaptured();
    AudioSystem::Render(kRate / 2);  // the volume glides for a few ms first
    EXPECT_NEAR(Rms(kRate / 4, kRate / 2), c.expected, 2e-3) << c.musicDb << " music " << c.musicOn;
  }
  float value = 0;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_FLOAT_EQ(value, -6.0206f);
  EXPECT_FALSE(mixer.SetFloat("NoSuchParameter", 1.0f));
  EXPECT_FALSE(mixer.GetFloat("NoSuchParameter", value));
  EXPECT_FLOAT_EQ(value, -6.0206f) << "an unknown name leaves the output alone";
}

TEST_F(AudioMixing, LowPassParametersMuffleTheirGroups) {
  AudioMixer& mixer = AudioSystem::DefaultMixer();
  auto high = Tone(8000.0f, 1.0f);
  AudioVoice sfx, other;
  sfx.SetClip(high.get());
  sfx.output = mixer.FindGroup("SFX");
  sfx.loop = true;
  sfx.Play();
  AudioSystem::Render(kRate / 4);
  // Serves as the reference for the checks below, so it must be taken before any cutoff is
  // changed. Measuring the second half of a render leaves the filter time to settle.
  double open = Rms(kRate / 8, kRate / 4);
  EXPECT_NEAR(open, 0.3536, 0.02) << "the authored cutoff leaves the top end alone";

  ASSERT_TRUE(mixer.SetFloat("SFXLowPassFrequency", 2000.0f + 0.0f));
  AudioSystem::ClearCaptured();
  AudioSystem::Render(kRate / 4);
  EXPECT_LT(Rms(kRate / 8, kRate / 4), open * 0.1);

  // Back at 50000 (the slow motion's end value) the group is open again.
  ASSERT_TRUE(mixer.SetFloat("SFXLowPassFrequency", 50000.0f));
  AudioSystem::ClearCaptured();
  AudioSystem::Render(kRate / 4);
  EXPECT_NEAR(Rms(kRate / 8, kRate / 4), open, 0.002);

  // The master low-pass reaches every group.
  ASSERT_TRUE(mixer.SetFloat("LowPassFrequency", 400.0f));
  AudioSystem::ClearCaptured();
  AudioSystem::Render(kRate / 4);
  EXPECT_LT(Rms(kRate / 8, kRate / 4), open * 0.01);
}

// The voice must still be playing 256 frames before one second and be done 256 frames after it.
// Shifting by changing the playback speed to 0.75 would stretch the clip to 1.33 s and fail there.
TEST_F(AudioMixing, SfxPitchShiftChangesPitchNotLength) {
  AudioMixer& mixer = AudioSystem::DefaultMixer();
  auto tone = Tone(1000.0f, 1.0f);
  AudioVoice v;
  v.SetClip(tone.get());
  v.output = mixer.FindGroup("SFX");
  ASSERT_TRUE(mixer.SetFloat("SFXPitchShift", 0.75f));
  v.Play();
  AudioSystem::Render(kRate - 256);
  EXPECT_TRUE(v.isPlaying());
  AudioSystem::Render(512);
  EXPECT_FALSE(v.isPlaying()) << "the clip still lasts one second";
  // 750 Hz: 1500 crossings a second; the grain seams add a few.
  int crossings = ZeroCrossings(kRate / 4, kRate * 3 / 4) * 2;
  EXPECT_NEAR(crossings, 1500, 40);
}

TEST_F(AudioMixing, StopFadesOutWithoutAClick) {
  auto clip = Constant(0.5f, 1.0f);
  AudioVoice v;
  v.SetClip(clip.get());
  v.Play();
  AudioSystem::Render(1000);
  v.Stop();
  EXPECT_FALSE(v.isPlaying());
  AudioSystem::Render(1000);
  const auto& c = AudioSystem::Captured();
  float worst = 0;
  // Cutting a level of 0.5 dead would be a step of 0.5. With steps held below 0.01 the fade needs
  // more than 50 frames, and the silence required from frame 1300 means it is over within 300. The
  // onset is not counted, because frame 0 has no predecessor.
  for (size_t i = 1; i < Frames(); ++i) worst = std::max(worst, std::fabs(c[2 * i] - c[2 * i - 2]));
  EXPECT_LT(worst, 0.01f);
  EXPECT_EQ(Rms(1300, 2000), 0.0);
  EXPECT_EQ(v.time(), 0.0f);
}

TEST_F(AudioMixing, RestartingAPlayingVoiceDoesNotClick) {
  // A rising ramp: jumping from its middle back to its start would be a step of 0.5.
  auto clip = AudioClip::Create("ramp", kRate, 1, kRate);
  for (int i = 0; i < kRate; ++i) clip->mutableData()[static_cast<size_t>(i)] = static_cast<float>(i) / kRate;
  AudioVoice v;
  v.SetClip(clip.get());
  v.Play();
  AudioSystem::Render(kRate / 2);
  v.Play();
  EXPECT_TRUE(v.isPlaying());
  AudioSystem::Render(kRate / 4);
  const auto& c = AudioSystem::Captured();
  float worst = 0;
  for (size_t i = 1; i < Frames(); ++i) worst = std::max(worst, std::fabs(c[2 * i] - c[2 * i - 2]));
  EXPECT_LT(worst, 0.01f);
  // Play on a sounding voice first fades the old position out over one block, then starts from 0,
  // so that block is missing from the quarter second of progress.
  EXPECT_NEAR(v.time(), 0.25f - AudioSystem::kBlockFrames / static_cast<float>(kRate), 1e-3f)
      << "the restart begins after one fade block";
}

TEST_F(AudioMixing, PauseKeepsThePlaceAndPlayStartsFromTheSetTime) {
  auto clip = Constant(0.5f, 2.0f);
  AudioVoice v;
  v.SetClip(clip.get());
  v.SetTime(1.5f);
  v.Play();
  // Starting at 1.5 s and playing 0.25 s gives 1.75. The paused second must not move that, so
  // after UnPause just 0.25 s is left before the two-second clip ends and the time returns to 0.
  AudioSystem::Render(kRate / 4);
  EXPECT_NEAR(v.time(), 1.75f, 1e-4f);
  v.Pause();
  EXPECT_FALSE(v.isPlaying());
  AudioSystem::Render(kRate);
  EXPECT_NEAR(v.time(), 1.75f, 1e-4f);
  v.UnPause();
  AudioSystem::Render(kRate / 4 + 1);
  EXPECT_FALSE(v.isPlaying()) << "ended at the clip's end";
  EXPECT_EQ(v.time(), 0.0f);
  v.SetTime(99.0f);
  EXPECT_NEAR(v.time(), 2.0f, 1e-6f) << "held to the clip";
}

// The fraction of a frame left by one step has to carry into the next, so that sixty steps add up
// to one second of audio. Zero, negative and NaN steps must add no frames.
TEST_F(AudioMixing, UpdateRendersRealTimeWithoutDrift) {
  for (int i = 0; i < 60; ++i) AudioSystem::Update(1.0 / 60.0);
  EXPECT_NEAR(static_cast<double>(Frames()), kRate, 1.0);
  AudioSystem::Update(0.0);
  AudioSystem::Update(-1.0);
  AudioSystem::Update(std::nan(""));
  EXPECT_NEAR(static_cast<double>(Frames()), kRate, 1.0);
}

TEST_F(AudioMixing, TheRenderIsDeterministic) {
  // Resets everything inside the lambda so that both runs start from the same state. Cutoff and
  // pitch change while it plays, so the smoothing of parameters is compared along with the steady
  // mixing.
  auto render = [] {
    AudioSystem::ResetState();
    AudioSystem::SetCapture(true);
    AudioMixer& mixer = AudioSystem::DefaultMixer();
    auto a = Tone(220.0f, 0.5f);
    auto b = Tone(1330.0f, 0.3f);
    EchoEffect echo(120.0f, 0.6f, 0.8f, 1.0f);
    ReverbEffect reverb;
    reverb.SetParameters(ReverbEffect::ForPreset(AudioReverbPreset::Hallway));
    AudioVoice va, vb;
    va.SetClip(a.get());
    va.output = mixer.FindGroup("Music");
    va.loop = true;
    va.effects = {&reverb};
    vb.SetClip(b.get());
    vb.output = mixer.FindGroup("SFX");
    vb.effects = {&echo};
    vb.pitch = 1.3f;
    vb.spatialBlend = 1.0f;
    vb.position = AudioPoint{2.0f, 1.0f, 0.0f};
    va.Play();
    vb.Play();
    for (int frame = 0; frame < 90; ++frame) {
      mixer.SetFloat("SFXLowPassFrequency", 500.0f + 100.0f * frame);
      mixer.SetFloat("SFXPitchShift", frame < 45 ? 0.8f : 1.0f);
      AudioSystem::Update(1.0 / 60.0);
    }
    // The lambda returns by value, so this copies the capture buffer. A reference would make the
    // first result change when the second run resets the system.
    return AudioSystem::Captured();
  };
  std::vector<float> first = render();
  std::vector<float> second = render();
  ASSERT_EQ(first.size(), second.size());
  EXPECT_TRUE(first == second);
  EXPECT_GT(first.size(), 0u);
}

// The mixer and then the clip are destroyed while a voice is using them. Losing the mixer must
// leave the sound at its full level through another route; losing the clip must stop the voice at
// once and leave its clip pointer null.
TEST_F(AudioMixing, DestroyedGroupsAndClipsAreSafe) {
  auto clip = Constant(0.5f, 1.0f);
  auto mixer = AudioMixer::CreateDefault();
  AudioSystem::AddMixer(*mixer);
  AudioVoice v;
  v.SetClip(clip.get());
  v.output = mixer->FindGroup("SFX");
  v.loop = true;
  v.Play();
  AudioSystem::Render(512);
  mixer.reset();  // the voice falls back to the default Master
  AudioSystem::ClearCaptured();
  AudioSystem::Render(512);
  EXPECT_NEAR(Rms(256, 512), 0.5, 1e-6);
  clip.reset();
  EXPECT_FALSE(v.isPlaying());
  AudioSystem::Render(512);
  EXPECT_EQ(v.clip(), nullptr);
}

// Does its own resets because it uses no fixture. The driver variable has to be set before Start,
// where SDL looks it up, and is removed at the end so that later tests in the process do not
// inherit it. Update must go on rendering whether or not a driver could be opened.
TEST(AudioDevice, StartingWithoutASoundCardIsNotAnError) {
  for (const char* driver : {"dummy", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    AudioSystem::ResetState();
    AudioSystem::Start(false);
    AudioSystem::SetCapture(true);
    auto clip = Constant(0.25f, 0.1f);
    AudioVoice v;
    v.SetClip(clip.get());
    v.Play();
    AudioSystem::Update(0.05);
    EXPECT_NEAR(Rms(100, 2000), 0.25, 1e-6) << driver;
    AudioSystem::Shutdown();
    EXPECT_FALSE(AudioSystem::HasDevice());
  }
  unsetenv("SDL_AUDIODRIVER");
  AudioSystem::ResetState();
}
