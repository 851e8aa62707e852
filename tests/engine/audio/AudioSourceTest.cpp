/*
 * Drives audio through the component layer: game objects carry an AudioSource and filters,
 * FrameLoop advances them, and the captured samples show what reached the output. Fields set on a
 * component take effect as frames run, so tests change a value, run a few frames and measure a
 * later window. The last part switches filters on and off in mid-sound and compares the result
 * with steady renders of the same tone. It depends on those renders lining up sample for sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioChorusFilter.h"
#include "engine/audio/AudioDistortionFilter.h"
#include "engine/audio/AudioEchoFilter.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"

namespace {
constexpr int kRate = AudioSystem::kSampleRate;
// Turns frame counts into positions in the capture: the frame with index n after a clear covers [n
// * kFrame, (n + 1) * kFrame).
constexpr int kFrame = kRate / 60;  // frames rendered per 1/60 s frame

// The base fixture goes first in both directions, so whatever it does to the audio state while
// starting up or shutting down is wiped by the reset that follows.
class AudioSources : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioSystem::ResetState();
    AudioSystem::SetCapture(true);
  }
  void TearDown() override {
    EngineTest::TearDown();
    AudioSystem::ResetState();
  }
};

std::unique_ptr<AudioClip> Constant(float value, float seconds) {
  auto clip = AudioClip::Create("dc", static_cast<int>(seconds * kRate), 1, kRate);
  for (float& x : clip->mutableData()) x = value;
  return clip;
}

std::unique_ptr<AudioClip> Tone(float hz, float seconds) {
  int n = static_cast<int>(seconds * kRate);
  auto clip = AudioClip::Create("tone", n, 1, kRate);
  for (int i = 0; i < n; ++i)
    clip->mutableData()[static_cast<size_t>(i)] =
        0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  return clip;
}

// Frames outside the capture are skipped, and a window holding none reads as 0. Before checking
// for silence, make sure the window has been rendered.
double Rms(size_t from, size_t to, int channel = 0) {
  const auto& c = AudioSystem::Captured();
  double e = 0;
  size_t n = 0;
  for (size_t i = from; i < to && 2 * i + 1 < c.size(); ++i, ++n) e += double(c[2 * i + channel]) * c[2 * i + channel];
  return n ? std::sqrt(e / n) : 0.0;
}

// Play on awake is switched off before the clip is assigned, so nothing sounds until the test
// calls Play. The game object holds the component; the pointer returned does not own it.
AudioSource* MakeSource(const char* name, AudioClip* clip) {
  GameObject* go = GameObject::Create(name);
  auto* s = go->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetClip(clip);
  return s;
}
}  // namespace

TEST_F(AudioSources, PlaysThroughTheFrameLoopAndEnds) {
  auto clip = Constant(0.5f, 0.5f);
  AudioSource* s = MakeSource("s", clip.get());
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  FrameLoop::RunFrames(15);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
  // The half-second clip lasts 30 frames. Fifteen have run, so sixteen more carry it one frame
  // past the end, and that extra frame is the silence checked last.
  FrameLoop::RunFrames(16);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_NEAR(Rms(0, kRate / 2 - 1), 0.5, 1e-6);
  EXPECT_EQ(Rms(kRate / 2 + 1, 31 * kFrame), 0.0);
}

TEST_F(AudioSources, PlayOnAwakeAndDisablingStopAndSilence) {
  auto clip = Constant(0.5f, 5.0f);
  GameObject* go = GameObject::Create("auto");
  // The object is made inactive before the source is added, so that play on awake cannot fire
  // until SetActive(true) below.
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->SetClip(clip.get());
  s->Play();
  EXPECT_FALSE(s->isPlaying()) << "an inactive object does not play";
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "play on awake when enabled";
  FrameLoop::RunFrames(2);
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  FrameLoop::RunFrames(3);
  // The source is disabled after two frames. The third is left out to give it room to fade, and
  // from there on the output must be exactly zero.
  EXPECT_EQ(Rms(3 * kFrame, 5 * kFrame), 0.0);
}

TEST_F(AudioSources, FiltersRunInComponentOrderAndOnlyWhenEnabled) {
  // Distortion then low-pass differs from low-pass then distortion; the order shows in the output.
  auto tone = Tone(3000.0f, 1.0f);
  // Builds a fresh object for a run, with the two filters added in the order under test, as that
  // order is what sets the chain. The measurement skips two frames, which also keeps out any
  // remainder of the object destroyed by the run before.
  auto render = [&](bool distortionFirst, bool enabled) {
    AudioSystem::ClearCaptured();
    GameObject* go = GameObject::Create("chain");
    auto* s = go->AddComponent<AudioSource>();
    s->SetPlayOnAwake(false);
    s->SetClip(tone.get());
    AudioFilter* a;
    AudioFilter* b;
    if (distortionFirst) {
      auto* d = go->AddComponent<AudioDistortionFilter>();
      d->distortionLevel = 0.95f;
      auto* l = go->AddComponent<AudioLowPassFilter>();
      l->cutoffFrequency = 1000.0f;
      a = d;
      b = l;
    } else {
      auto* l = go->AddComponent<AudioLowPassFilter>();
      l->cutoffFrequency = 1000.0f;
      auto* d = go->AddComponent<AudioDistortionFilter>();
      d->distortionLevel = 0.95f;
      a = l;
      b = d;
    }
    a->SetEnabled(enabled);
    b->SetEnabled(enabled);
    s->Play();
    FrameLoop::RunFrames(10);
    Object::DestroyImmediate(go);
    return Rms(2 * kFrame, 10 * kFrame);
  };
  double off = render(true, false);
  EXPECT_NEAR(off, 0.3536, 1e-3) << "disabled filters leave the tone alone";
  double distortThenFilter = render(true, true);
  double filterThenDistort = render(false, true);
  // Last in the chain, the low-pass takes down whatever the distortion made, so the level ends
  // below the dry 0.3536. In the other order the distortion comes last and lifts the weakened tone
  // above it.
  EXPECT_LT(distortThenFilter, 0.2);
  EXPECT_GT(filterThenDistort, 0.5) << "the small filtered tone is driven back up to near full scale";
}

TEST_F(AudioSources, FilterFieldsChangedEveryFrameReachTheSound) {
  auto tone = Tone(4000.0f, 2.0f);
  AudioSource* s = MakeSource("sweep", tone.get());
  auto* hp = s->gameObject()->AddComponent<AudioHighPassFilter>();
  hp->cutoffFrequency = 100.0f;
  s->Play();
  FrameLoop::RunFrames(10);
  double open = Rms(5 * kFrame, 10 * kFrame);
  // Only public fields are written, with no call to announce the change, so the frame loop has to
  // pick them up. Five frames pass before the second window, which leaves time for the sweep to
  // finish.
  hp->cutoffFrequency = 15000.0f;
  hp->highpassResonanceQ = 1.0f;
  FrameLoop::RunFrames(10);
  EXPECT_LT(Rms(15 * kFrame, 20 * kFrame), open * 0.1);
}

TEST_F(AudioSources, EveryFilterComponentCarriesItsDefaults) {
  GameObject* go = GameObject::Create("defaults");
  auto* chorus = go->AddComponent<AudioChorusFilter>();
  auto* echo = go->AddComponent<AudioEchoFilter>();
  auto* reverb = go->AddComponent<AudioReverbFilter>();
  auto* low = go->AddComponent<AudioLowPassFilter>();
  EXPECT_FLOAT_EQ(chorus->delay, 40.0f);
  EXPECT_FLOAT_EQ(chorus->depth, 0.03f);
  EXPECT_FLOAT_EQ(echo->delay, 500.0f);
  EXPECT_FLOAT_EQ(echo->decayRatio, 0.5f);
  EXPECT_EQ(reverb->reverbPreset(), AudioReverbPreset::User);
  EXPECT_FLOAT_EQ(reverb->reflectionsLevel, -10000.0f);
  EXPECT_FLOAT_EQ(reverb->reverbDelay, 0.04f);
  EXPECT_FLOAT_EQ(low->cutoffFrequency, 5000.0f);
  EXPECT_FLOAT_EQ(low->lowpassResonanceQ, 1.0f);
  // Choosing a preset must also write its values into the component's own fields, so that reading
  // decayTime afterwards shows the value in use.
  reverb->SetReverbPreset(AudioReverbPreset::Cave);
  EXPECT_FLOAT_EQ(reverb->decayTime, ReverbEffect::ForPreset(AudioReverbPreset::Cave).decayTime);
  EXPECT_TRUE(TypeInfo::Find("AudioEchoFilter"));
  EXPECT_TRUE(TypeInfo::Find("AudioSource"));
}

// The listener stands at x = 10 so that distance has to be measured from it. Seen from the origin
// the source would be about 11.2 away, past the maximum of 9, and silent. From the listener it is
// 5, giving (9 - 5) / 8 = 0.5 and an output of 0.25.
TEST_F(AudioSources, ListenerAndRolloffPlaceTheSound) {
  auto clip = Constant(0.5f, 2.0f);
  GameObject* ear = GameObject::Create("ear");
  ear->AddComponent<AudioListener>();
  ear->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
  AudioSource* s = MakeSource("s", clip.get());
  s->SetSpatialBlend(1.0f);
  s->SetRolloffMode(AudioRolloffMode::Linear);
  s->SetMinDistance(1.0f);
  s->SetMaxDistance(9.0f);
  s->transform()->SetPosition(Vector3(10.0f, 5.0f, 0.0f));  // 5 above the listener: half way
  s->Play();
  FrameLoop::RunFrames(3);
  EXPECT_NEAR(Rms(2 * kFrame, 3 * kFrame), 0.25, 1e-4);
  s->transform()->SetPosition(Vector3(10.0f, 20.0f, 0.0f));
  FrameLoop::RunFrames(3);
  EXPECT_EQ(Rms(5 * kFrame, 6 * kFrame), 0.0) << "beyond the maximum distance";
}

TEST_F(AudioSources, MixerGroupOutputAndMute) {
  auto clip = Constant(0.5f, 2.0f);
  AudioSource* s = MakeSource("s", clip.get());
  s->SetOutputAudioMixerGroup(AudioSystem::DefaultMixer().FindGroup("Music"));
  s->Play();
  AudioSystem::DefaultMixer().SetFloat("MusicVolume", -80.0f);
  FrameLoop::RunFrames(6);
  // Exactly zero is expected: -80 dB taken as a plain factor of 0.0001 would still leave 0.00005
  // here.
  EXPECT_EQ(Rms(3 * kFrame, 6 * kFrame), 0.0);
  // The group goes back to 0 dB before muting, so the silence that follows can only come from the
  // mute.
  AudioSystem::DefaultMixer().SetFloat("MusicVolume", 0.0f);
  s->SetMute(true);
  FrameLoop::RunFrames(6);
  EXPECT_EQ(Rms(9 * kFrame, 12 * kFrame), 0.0);
  EXPECT_TRUE(s->isPlaying()) << "muted sources keep playing";
}

TEST_F(AudioSources, SettersHoldValuesToTheirRanges) {
  GameObject* go = GameObject::Create("ranges");
  auto* s = go->AddComponent<AudioSource>();
  s->SetVolume(1.7f);
  EXPECT_EQ(s->volume(), 1.0f);
  s->SetVolume(-0.2f);
  EXPECT_EQ(s->volume(), 0.0f);
  s->SetPitch(7.0f);
  EXPECT_EQ(s->pitch(), 3.0f);
  s->SetSpatialBlend(2.0f);
  EXPECT_EQ(s->spatialBlend(), 1.0f);
  s->SetPanStereo(-4.0f);
  EXPECT_EQ(s->panStereo(), -1.0f);
  s->SetPriority(999);
  EXPECT_EQ(s->priority(), 256);
  s->SetMinDistance(-1.0f);
  EXPECT_EQ(s->minDistance(), 0.0f);
  // The volume was 0 just before this, so reading 1 shows that NaN is replaced by full volume; it
  // is neither stored nor ignored.
  s->SetVolume(std::nanf(""));
  EXPECT_EQ(s->volume(), 1.0f);
  EXPECT_EQ(s->time(), 0.0f) << "no clip: time reads 0";
  // With no clip there is no length to hold the time to, and the request is dropped.
  s->SetTime(3.0f);
  EXPECT_EQ(s->time(), 0.0f);
}

// Three frames are 50 ms, the echo's delay, so the stage is full of sound when it is destroyed.
// The voice must drop its pointer to the stage at that moment, and the sound must be back to the
// dry 0.5 within 512 frames.
TEST_F(AudioSources, DestroyingAFilterWhileItRingsIsSafe) {
  auto clip = Constant(0.5f, 2.0f);
  AudioSource* s = MakeSource("s", clip.get());
  auto* echo = s->gameObject()->AddComponent<AudioEchoFilter>();
  echo->delay = 50.0f;
  s->Play();
  FrameLoop::RunFrames(3);
  Object::DestroyImmediate(echo);
  // A render straight away, before any audio frame has re-read the chain.
  AudioSystem::ClearCaptured();
  AudioSystem::Render(1024);
  EXPECT_NEAR(Rms(512, 1024), 0.5, 1e-6) << "dry again";
  FrameLoop::RunFrames(2);
  EXPECT_TRUE(s->isPlaying());
}

namespace {
// The six filter kinds, each set to change a low tone clearly. `settle` is how long after
// its fade-in a stage that joined mid-sound still remembers having started late (its delay
// lines filling, its tail building up) and so differs from one that ran all along.
struct FilterKind {
  const char* name;
  // Adds the filter with its settings already in place, so a stage joining halfway through has the
  // same parameters as one present from the start.
  AudioFilter* (*add)(GameObject*);
  // In seconds, counted on top of the 10 ms allowed for the fade.
  float settle;
};
const FilterKind kFilterKinds[] = {
    {"distortion",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioDistortionFilter>();
       f->distortionLevel = 0.5f;
       return f;
     },
     0.0f},
    {"low-pass",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioLowPassFilter>();
       f->cutoffFrequency = 400.0f;
       f->lowpassResonanceQ = 2.0f;
       return f;
     },
     0.02f},
    {"high-pass",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioHighPassFilter>();
       f->cutoffFrequency = 1000.0f;
       return f;
     },
     0.02f},
    {"chorus",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioChorusFilter>();
       f->dryMix = 0.5f;
       f->wetMix1 = f->wetMix2 = f->wetMix3 = 0.3f;
       f->delay = 10.0f;
       f->rate = 2.0f;  // whole cycles by the switch, so its sweep lines up with a stage run from the start
       f->depth = 0.2f;
       return f;
     },
     0.02f},
    {"echo",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioEchoFilter>();
       f->delay = 30.0f;
       f->decayRatio = 0.3f;
       f->wetMix = 0.5f;
       return f;
     },
     0.4f},
    {"reverb",
     [](GameObject* go) -> AudioFilter* {
       auto* f = go->AddComponent<AudioReverbFilter>();
       f->SetReverbPreset(AudioReverbPreset::Room);
       return f;
     },
     1.0f},
};

// Never renders no filter at all and Always has one from the first frame; these two are the
// references. The others change something at kSwitchFrame: Enable begins with the filter present
// but disabled, Add begins without it, and Bypass leaves the filter alone and sets the flag on the
// source.
enum class Switch { Never, Always, Enable, Disable, Add, Remove, Bypass };

constexpr int kSwitchFrame = 30;  // 0.5 s in
constexpr size_t kSwitchAt = static_cast<size_t>(kSwitchFrame) * kFrame;

// Left channel of a looping tone through one filter of `kind`, switched at kSwitchFrame.
std::vector<float> RenderSwitch(AudioClip* tone, const FilterKind& kind, Switch how, int frames) {
  // Runs the frames one at a time so the switch can happen between two of them. The object is
  // destroyed before the samples are copied, which leaves the capture intact and keeps the tone
  // out of the next render.
  AudioSystem::ClearCaptured();
  GameObject* go = GameObject::Create("switch");
  auto* s = go->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetClip(tone);
  s->SetLoop(true);
  // Stays null for Never and Add. The branches that use it below belong to modes that created it.
  AudioFilter* f = nullptr;
  if (how != Switch::Never && how != Switch::Add) f = kind.add(go);
  if (how == Switch::Enable) f->SetEnabled(false);
  s->Play();
  for (int frame = 0; frame < frames; ++frame) {
    // The change is made before this frame is run, so kSwitchAt is the first sample it can affect.
    // It happens once, and f is not used again after Remove has destroyed it.
    if (frame == kSwitchFrame) {
      if (how == Switch::Enable) f->SetEnabled(true);
      if (how == Switch::Disable) f->SetEnabled(false);
      if (how == Switch::Add) kind.add(go);
      if (how == Switch::Remove) Object::DestroyImmediate(f);
      if (how == Switch::Bypass) s->SetBypassEffects(true);
    }
    FrameLoop::RunFrames(1);
  }
  Object::DestroyImmediate(go);
  const auto& c = AudioSystem::Captured();
  std::vector<float> left(c.size() / 2);
  for (size_t i = 0; i < left.size(); ++i) left[i] = c[2 * i];
  return left;
}

float LargestStep(const std::vector<float>& x, size_t from, size_t to) {
  float worst = 0.0f;
  // Comparison starts at index 1 at the earliest, as sample 0 has nothing before it.
  for (size_t i = std::max<size_t>(from, 1); i < to && i < x.size(); ++i)
    worst = std::max(worst, std::fabs(x[i] - x[i - 1]));
  return worst;
}
}  // namespace

// At 187.5 Hz the 0.5 s before the switch hold 93.75 cycles, which ends three quarters through
// one, on the negative peak. Changing the frequency or kSwitchFrame moves that point and can make
// the test far less strict.
TEST_F(AudioSources, SwitchingAFilterOnAPlayingSourceDoesNotClick) {
  // 187.5 Hz puts the switch on a peak of the tone, where a stage dropping in or out jumps most.
  auto tone = Tone(187.5f, 2.0f);
  const int frames = kSwitchFrame + 80;
  // No filter is created for Never, so the row passed here makes no difference and one plain
  // render serves as reference for the whole table.
  const std::vector<float> plain = RenderSwitch(tone.get(), kFilterKinds[0], Switch::Never, frames);
  // 1.2 s after the switch is past the longest settle time, 1 s for the reverb. With 80 frames
  // rendered after the switch, about 0.13 s of steady sound remains to be measured.
  const size_t steadyFrom = kSwitchAt + static_cast<size_t>(1.2 * kRate);
  const float plainStep = LargestStep(plain, kFrame, plain.size());
  for (const FilterKind& kind : kFilterKinds) {
    const std::vector<float> filtered = RenderSwitch(tone.get(), kind, Switch::Always, frames);
    // Steps of either steady sound are fine; a stage dropping in or out makes far larger ones.
    const float allowed = 1.25f * std::max(plainStep, LargestStep(filtered, steadyFrom, filtered.size()));
    struct Way {
      Switch how;
      const char* name;
      bool endsFiltered;
    } ways[] = {{Switch::Enable, "enabled", true},
                {Switch::Disable, "disabled", false},
                {Switch::Add, "added", true},
                {Switch::Remove, "removed", false},
                {Switch::Bypass, "bypassed", false}};
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(kind.name) + " " + way.name);
      const std::vector<float> out = RenderSwitch(tone.get(), kind, way.how, frames);
      // The loop below indexes both renders with the same i, so a difference in length has to stop
      // the test here.
      ASSERT_EQ(out.size(), plain.size());
      // Looks from one frame before the switch to two after it, wide enough to take in the whole
      // fade.
      const float step = LargestStep(out, kSwitchAt - kFrame, kSwitchAt + 2 * kFrame);
      EXPECT_LE(step, allowed);
      // Once the fade is over the sound is the steady one: the stage fully in, or fully gone.
      const std::vector<float>& steady = way.endsFiltered ? filtered : plain;
      // Sounds that end unfiltered get only the 10 ms fade and must then equal the plain render
      // exactly, which shows that the stage is gone and not just quiet. Those ending filtered wait
      // for the settle time as well: the reverb is compared from 0.5 + 0.01 + 1.0 = 1.51 s, within
      // 0.0001.
      const size_t from = kSwitchAt + static_cast<size_t>((0.01f + (way.endsFiltered ? kind.settle : 0.0f)) * kRate);
      float worst = 0.0f;
      for (size_t i = from; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - steady[i]));
      EXPECT_LE(worst, way.endsFiltered ? 1e-4f : 0.0f);
    }
  }
}
