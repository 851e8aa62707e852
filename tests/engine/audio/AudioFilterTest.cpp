/*
 * Plays short synthetic clips through voices carrying one DSP effect, then measures the captured
 * output as band power, energy, peak or largest sample step. Noise, Tone and Click build the mono
 * clips, AudioSystem::Render pushes them through the voice and its effect list, and Left pulls one
 * channel out of the shared capture buffer. Because that buffer is static state, a second
 * measurement inside a test must call ClearCaptured before it renders and read Left before the
 * next clear. Effects are lent to voices as raw pointers, so they are declared before the voice
 * that uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"
#include "engine/audio/dsp/ChorusEffect.h"
#include "engine/audio/dsp/DistortionEffect.h"
#include "engine/audio/dsp/EchoEffect.h"
#include "engine/audio/dsp/ReverbEffect.h"

namespace {
constexpr int kRate = AudioSystem::kSampleRate;

// AudioSystem is static, so voices, capture data and mixer settings would otherwise leak from one
// test into the next. The reset runs on both sides of a test, and capture goes on after it so that
// nothing the reset does can switch it off again.
class AudioFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioSystem::ResetState();
    AudioSystem::SetCapture(true);
  }
  void TearDown() override { AudioSystem::ResetState(); }
};

// Samples come from a xorshift generator, so a given seed repeats the same noise on each run. The
// seed must not be 0: the state would stay 0 and the clip would be a constant -0.5. Dividing the
// 32-bit state by 2^31 and subtracting 1 gives about -1 to 1, and the factor 0.5 halves that.
std::unique_ptr<AudioClip> Noise(float seconds, uint32_t seed = 1) {
  int n = static_cast<int>(seconds * kRate);
  auto clip = AudioClip::Create("noise", n, 1, kRate);
  uint32_t s = seed;
  for (int i = 0; i < n; ++i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    clip->mutableData()[static_cast<size_t>(i)] = 0.5f * (static_cast<float>(s) / 2147483648.0f - 1.0f);
  }
  return clip;
}

// The phase is worked out from the sample index in double precision instead of being accumulated,
// so long tones do not drift. The wave starts at zero, which avoids a jump at the onset.
std::unique_ptr<AudioClip> Tone(float hz, float seconds, float amplitude = 0.5f) {
  int n = static_cast<int>(seconds * kRate);
  auto clip = AudioClip::Create("tone", n, 1, kRate);
  for (int i = 0; i < n; ++i)
    clip->mutableData()[static_cast<size_t>(i)] =
        amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
  return clip;
}

// A clip that is one full-scale sample followed by silence.
std::unique_ptr<AudioClip> Click(float seconds) {
  // Only sample 0 is written; the silence after it relies on Create handing back zeroed samples.
  // The length must come to at least one sample for that write to be in range.
  auto clip = AudioClip::Create("click", static_cast<int>(seconds * kRate), 1, kRate);
  clip->mutableData()[0] = 1.0f;
  return clip;
}

// Left channel of everything captured.
std::vector<float> Left() {
  const auto& c = AudioSystem::Captured();
  // The capture is interleaved stereo, left first, so it holds two floats per frame. The result is
  // a copy and stays valid when the buffer is cleared for the next render.
  std::vector<float> out(c.size() / 2);
  for (size_t i = 0; i < out.size(); ++i) out[i] = c[2 * i];
  return out;
}

// In-place forward radix-2 transform, without scaling. The size must be a power of two; BandPower
// passes 4096.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  // Reorders the input by bit-reversed index, which the butterflies below rely on. j counts with
  // its carry running from the top bit down: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping
  // only when i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges transforms of half the length into ones of length len, doubling until the whole array
  // is one transform. x steps round the unit circle by w to supply the twiddle factor for bin k.
  for (size_t len = 2; len <= n; len <<= 1) {
    std::complex<double> w(std::cos(-2 * std::numbers::pi / len), std::sin(-2 * std::numbers::pi / len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> x(1);
      for (size_t k = 0; k < len / 2; ++k) {
        auto u = a[i + k], v = a[i + k + len / 2] * x;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        x *= w;
      }
    }
  }
}

// Mean power between lo and hi Hz, averaged over Hann-windowed 4096-sample segments.
double BandPower(const std::vector<float>& x, double lo, double hi) {
  // The sum is not scaled by window or transform size, so a result means something only as a ratio
  // to another signal measured over the same band. Input needs at least 8192 samples: the first
  // 4096 are skipped as start-up, and one full segment must follow, or the division at the end is
  // 0 / 0.
  const size_t n = 4096;
  double total = 0;
  int segments = 0;
  for (size_t start = 4096; start + n <= x.size(); start += n / 2, ++segments) {
    std::vector<std::complex<double>> a(n);
    // The window fades both ends of the segment to zero, so strong content elsewhere leaks less
    // into the band being measured. Segments overlap by half, which lets samples near a faded edge
    // count more in the neighbouring segment.
    for (size_t i = 0; i < n; ++i) a[i] = x[start + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1)));
    Fft(a);
    // Bin 0 is left out so a DC offset cannot count, and the loop stops below n / 2 because the
    // spectrum of a real signal mirrors itself above that.
    for (size_t k = 1; k < n / 2; ++k) {
      double f = static_cast<double>(k) * kRate / n;
      if (f >= lo && f <= hi) total += std::norm(a[k]);
    }
  }
  return total / segments;
}

// Takes a ratio of powers, not amplitudes: 100 gives 20 dB and 0.01 gives -20 dB.
double Db(double ratio) { return 10.0 * std::log10(ratio); }

// Sums squares over [from, to). Indices past the end add nothing, so a window beyond the render
// reads as 0 and does not fail.
double Energy(const std::vector<float>& x, size_t from, size_t to) {
  double e = 0;
  for (size_t i = from; i < to && i < x.size(); ++i) e += double(x[i]) * x[i];
  return e;
}

// Renders `clip` once plain and once through `effect`; returns both left channels.
std::pair<std::vector<float>, std::vector<float>> PlainAndThrough(AudioClip* clip, AudioEffect* effect, int frames) {
  // Both passes use a fresh voice, so they start at the clip's first sample and line up sample by
  // sample. The plain pass runs first and never touches the effect. The effect is not reset here,
  // so a caller wanting a clean start passes a new one.
  std::vector<float> plain, through;
  for (int pass = 0; pass < 2; ++pass) {
    AudioSystem::ClearCaptured();
    AudioVoice v;
    v.SetClip(clip);
    if (pass == 1) v.effects.push_back(effect);
    v.Play();
    AudioSystem::Render(frames);
    (pass == 0 ? plain : through) = Left();
  }
  return {plain, through};
}
}  // namespace

// Dividing by the plain render of the same noise cancels the noise's own uneven spectrum, leaving
// just the filter's gain. For the 500 Hz low-pass, 50 to 500 Hz must stay within -3 to +1 dB,
// while 8 to 16 kHz must fall to under a hundredth of its power.
TEST_F(AudioFilter, PassFiltersCutTheFarBandAndKeepTheNearOne) {
  auto noise = Noise(2.0f);
  struct Case {
    BiquadFilterEffect::Kind kind;
    float cutoff;
    double keepLo, keepHi, cutLo, cutHi;
  } cases[] = {
      {BiquadFilterEffect::Kind::LowPass, 500.0f, 50, 500, 8000, 16000},
      {BiquadFilterEffect::Kind::HighPass, 5000.0f, 8000, 16000, 50, 500},
  };
  for (auto& c : cases) {
    BiquadFilterEffect filter(c.kind, c.cutoff, 1.0f);
    auto [plain, through] = PlainAndThrough(noise.get(), &filter, 2 * kRate);
    double kept = Db(BandPower(through, c.keepLo, c.keepHi) / BandPower(plain, c.keepLo, c.keepHi));
    double cut = Db(BandPower(through, c.cutLo, c.cutHi) / BandPower(plain, c.cutLo, c.cutHi));
    EXPECT_GT(kept, -3.0) << "cutoff " << c.cutoff;
    EXPECT_LT(kept, 1.0) << "cutoff " << c.cutoff;
    EXPECT_LT(cut, -20.0) << "cutoff " << c.cutoff;
  }
}

// Only the third constructor argument differs between the two filters, so the gap around 2000 Hz
// comes from resonance alone. The 10 dB demanded is ten times the power.
TEST_F(AudioFilter, ResonanceRaisesAPeakAtTheCutoff) {
  auto noise = Noise(2.0f);
  BiquadFilterEffect flat(BiquadFilterEffect::Kind::LowPass, 2000.0f, 1.0f);
  BiquadFilterEffect peaky(BiquadFilterEffect::Kind::LowPass, 2000.0f, 8.0f);
  auto [plain, a] = PlainAndThrough(noise.get(), &flat, 2 * kRate);
  auto [plain2, b] = PlainAndThrough(noise.get(), &peaky, 2 * kRate);
  double atCutoffFlat = Db(BandPower(a, 1900, 2100) / BandPower(plain, 1900, 2100));
  double atCutoffPeak = Db(BandPower(b, 1900, 2100) / BandPower(plain, 1900, 2100));
  EXPECT_GT(atCutoffPeak, atCutoffFlat + 10.0);
}

TEST_F(AudioFilter, ParametersChangedEveryFrameDoNotClick) {
  // A 200 Hz tone through each kind of stage while one parameter flips between two values every
  // 1/60 s frame. Any step of the sound held at either value is fine; a parameter that jumps
  // (coefficients, read positions, a delay line cleared) shows as a much larger one.
  auto tone = Tone(200.0f, 1.0f);
  using Make = std::unique_ptr<AudioEffect> (*)();
  using Set = void (*)(AudioEffect&, bool second);
  // One row per parameter group. The lambdas capture nothing, so they convert to plain function
  // pointers, and set casts the effect down to the type that make in the same row creates; the two
  // have to be changed together.
  struct Case {
    const char* name;
    Make make;
    Set set;
  } cases[] = {
      {"distortion level", [] { return std::unique_ptr<AudioEffect>(new DistortionEffect()); },
       [](AudioEffect& e, bool b) { static_cast<DistortionEffect&>(e).SetLevel(b ? 0.8f : 0.2f); }},
      {"low-pass cutoff",
       [] {
         return std::unique_ptr<AudioEffect>(new BiquadFilterEffect(BiquadFilterEffect::Kind::LowPass, 5000.0f, 2.0f));
       },
       [](AudioEffect& e, bool b) { static_cast<BiquadFilterEffect&>(e).SetCutoff(b ? 300.0f : 5000.0f); }},
      {"high-pass resonance",
       [] { return std::unique_ptr<AudioEffect>(new BiquadFilterEffect(BiquadFilterEffect::Kind::HighPass, 250.0f)); },
       [](AudioEffect& e, bool b) { static_cast<BiquadFilterEffect&>(e).SetResonance(b ? 6.0f : 1.0f); }},
      {"chorus delay and depth", [] { return std::unique_ptr<AudioEffect>(new ChorusEffect(0.5f, 0.3f, 0.3f, 0.3f)); },
       [](AudioEffect& e, bool b) {
         auto& c = static_cast<ChorusEffect&>(e);
         c.SetDelay(b ? 25.0f : 10.0f);
         c.SetDepth(b ? 0.3f : 0.05f);
         c.SetRate(b ? 3.0f : 0.5f);
       }},
      // Delays shorter than a frame, so the repeats are sounding when the next change comes.
      {"echo delay", [] { return std::unique_ptr<AudioEffect>(new EchoEffect(6.0f, 0.3f, 0.5f, 1.0f)); },
       [](AudioEffect& e, bool b) { static_cast<EchoEffect&>(e).SetDelay(b ? 11.0f : 6.0f); }},
      {"echo decay and mix", [] { return std::unique_ptr<AudioEffect>(new EchoEffect(30.0f, 0.3f, 0.5f, 1.0f)); },
       [](AudioEffect& e, bool b) {
         auto& c = static_cast<EchoEffect&>(e);
         c.SetDecayRatio(b ? 0.6f : 0.1f);
         c.SetWetMix(b ? 0.6f : 0.2f);
       }},
      {"reverb delays", [] { return std::unique_ptr<AudioEffect>(new ReverbEffect()); },
       [](AudioEffect& e, bool b) {
         // Starting from a fixed preset means that only the fields assigned below differ between
         // the two settings.
         auto p = ReverbEffect::ForPreset(AudioReverbPreset::Room);
         p.reflectionsDelay = b ? 0.05f : 0.002f;
         p.reverbDelay = b ? 0.08f : 0.003f;
         static_cast<ReverbEffect&>(e).SetParameters(p);
       }},
      {"reverb decay, shelves and diffusion", [] { return std::unique_ptr<AudioEffect>(new ReverbEffect()); },
       [](AudioEffect& e, bool b) {
         auto p = ReverbEffect::ForPreset(AudioReverbPreset::Room);
         p.decayTime = b ? 2.0f : 0.4f;
         p.decayHFRatio = b ? 1.5f : 0.3f;
         p.roomHF = b ? -3000.0f : 0.0f;
         p.roomLF = b ? 0.0f : -3000.0f;
         p.hfReference = b ? 2000.0f : 8000.0f;
         p.diffusion = b ? 20.0f : 100.0f;
         static_cast<ReverbEffect&>(e).SetParameters(p);
       }},
      {"reverb density", [] { return std::unique_ptr<AudioEffect>(new ReverbEffect()); },
       [](AudioEffect& e, bool b) {
         auto p = ReverbEffect::ForPreset(AudioReverbPreset::Room);
         p.density = b ? 10.0f : 100.0f;
         static_cast<ReverbEffect&>(e).SetParameters(p);
       }},
  };
  enum Mode { HeldFirst, HeldSecond, Flipping };
  // Returns the largest jump between neighbouring samples. The parameter is set once before Play,
  // so a held run has its value from the first sample, and Flipping starts from the same value as
  // HeldFirst.
  auto render = [&](const Case& c, Mode mode) {
    AudioSystem::ClearCaptured();
    std::unique_ptr<AudioEffect> stage = c.make();
    c.set(*stage, mode == HeldSecond);
    AudioVoice v;
    v.SetClip(tone.get());
    v.loop = true;
    v.effects.push_back(stage.get());
    v.Play();
    for (int frame = 0; frame < 60; ++frame) {
      if (mode == Flipping) c.set(*stage, frame % 2 == 1);
      // 60 renders of 800 frames cover one second at 48 kHz, as long as the tone itself; looping
      // keeps the voice from ending on the last block.
      AudioSystem::Render(800);
    }
    auto out = Left();
    float worst = 0;
    // Starts after the first 800-sample frame so that the onset of the sound does not set the
    // result.
    for (size_t i = 801; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - out[i - 1]));
    return worst;
  };
  for (const Case& c : cases) {
    // The louder or brighter of the two held sounds sets the allowance, with 25% on top. A fixed
    // limit would not suit stages as different as distortion and reverb.
    const float held = std::max(render(c, HeldFirst), render(c, HeldSecond));
    EXPECT_LT(render(c, Flipping), 1.25f * held) << c.name << ": held at either value the largest step is " << held;
  }
}

TEST_F(AudioFilter, EchoRepeatsAtItsDelayEvenAfterTheClipEnds) {
  // The click clip ends after 10 ms; the echo must still come out of the ringing voice.
  auto click = Click(0.01f);
  EchoEffect echo(200.0f, 0.5f, 1.0f, 1.0f);
  AudioVoice v;
  v.SetClip(click.get());
  v.effects.push_back(&echo);
  v.Play();
  // One second is enough for three repeats at 0.2 s spacing. The samples expected are 1 at the
  // start, 1 at d, 0.5 at 2d and 0.25 at 3d, as the decay ratio applies from the second repeat on.
  AudioSystem::Render(kRate);
  EXPECT_FALSE(v.isPlaying());
  auto out = Left();
  const size_t d = kRate / 5;
  EXPECT_NEAR(out[0], 1.0f, 1e-6f);
  EXPECT_NEAR(out[d], 1.0f, 1e-6f) << "first repeat at full wet level";
  EXPECT_NEAR(out[2 * d], 0.5f, 1e-6f) << "second repeat decayed";
  EXPECT_NEAR(out[3 * d], 0.25f, 1e-6f);
  EXPECT_LT(Energy(out, 1, d - 1) + Energy(out, d + 1, 2 * d - 1), 1e-12) << "nothing between the repeats";
}

TEST_F(AudioFilter, ReverbRingsAndItsOffPresetPassesTheDrySignal) {
  auto click = Click(0.01f);
  ReverbEffect hall;
  hall.SetParameters(ReverbEffect::ForPreset(AudioReverbPreset::Concerthall));
  ReverbEffect user;  // user defaults: 1 s decay, late level 0 mB
  ReverbEffect off;
  off.SetParameters(ReverbEffect::ForPreset(AudioReverbPreset::Off));
  for (ReverbEffect* r : {&hall, &user}) {
    AudioSystem::ClearCaptured();
    AudioVoice v;
    v.SetClip(click.get());
    v.effects.push_back(r);
    v.Play();
    AudioSystem::Render(2 * kRate);
    auto out = Left();
    // The windows are 50 to 250 ms and 250 to 500 ms. The clip ends at 10 ms, so both hold nothing
    // but the reverb's tail.
    double early = Energy(out, kRate / 20, kRate / 4);
    double later = Energy(out, kRate / 4, kRate / 2);
    EXPECT_GT(early, 1e-4);
    EXPECT_GT(later, 0.0);
    EXPECT_LT(later, early) << "the tail decays";
  }
  // The longer preset rings longer than the one-second default.
  AudioSystem::ClearCaptured();
  {
    AudioVoice v;
    v.SetClip(click.get());
    v.effects.push_back(&off);
    v.Play();
    AudioSystem::Render(kRate / 2);
  }
  auto dry = Left();
  EXPECT_NEAR(dry[0], 1.0f, 1e-6f);
  EXPECT_LT(Energy(dry, 1, dry.size()), 1e-12);
}

// Compares energy in the second second with energy from 0.1 to 0.5 s of the same render, so the
// overall level of the tail cancels out. The high-frequency ratio is the same in both calls,
// leaving decay time as the one difference.
TEST_F(AudioFilter, ReverbDecayTimeSetsHowLongItRings) {
  auto click = Click(0.01f);
  auto tailEnergy = [&](float decay) {
    ReverbEffect::Parameters p;
    p.decayTime = decay;
    p.decayHFRatio = 1.0f;
    ReverbEffect r;
    r.SetParameters(p);
    AudioSystem::ClearCaptured();
    AudioVoice v;
    v.SetClip(click.get());
    v.effects.push_back(&r);
    v.Play();
    AudioSystem::Render(2 * kRate);
    auto out = Left();
    return Energy(out, kRate, 2 * kRate) / Energy(out, kRate / 10, kRate / 2);
  };
  EXPECT_GT(tailEnergy(4.0f), 100.0 * tailEnergy(0.5f));
}

TEST_F(AudioFilter, DistortionLevelShapesTheWave) {
  auto tone = Tone(440.0f, 0.5f, 0.5f);
  DistortionEffect none(0.0f), heavy(0.9f);
  auto [plain, clean] = PlainAndThrough(tone.get(), &none, kRate / 2);
  // Exact equality is intended: at level 0 the stage must hand samples through unchanged, not
  // merely close.
  EXPECT_EQ(plain, clean);
  auto [plain2, hot] = PlainAndThrough(tone.get(), &heavy, kRate / 2);
  float peak = 0;
  for (float x : hot) peak = std::max(peak, std::fabs(x));
  // The tone peaks at 0.5, so a peak above 0.8 shows the stage adds gain, while the limit of 1
  // shows it stays within full scale. The band measured next surrounds the third harmonic, 3 x 440
  // = 1320 Hz.
  EXPECT_GT(peak, 0.8f);
  EXPECT_LE(peak, 1.0f);
  // Clipping puts energy into the odd harmonics.
  EXPECT_GT(Db(BandPower(hot, 1300, 1340) / BandPower(plain, 1300, 1340)), 20.0);
}

TEST_F(AudioFilter, ChorusAddsDelayedCopiesAroundItsDelay) {
  auto click = Click(0.2f);
  ChorusEffect dryOnly(1.0f, 0.0f, 0.0f, 0.0f, 40.0f, 0.8f, 0.03f);
  auto [plain, same] = PlainAndThrough(click.get(), &dryOnly, kRate / 5);
  // Stops at the first mismatch, which keeps a broken dry path from printing a failure for
  // thousands of samples.
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_NEAR(plain[i], same[i], 1e-6f) << i;
  ChorusEffect chorus(0.5f, 0.5f, 0.5f, 0.5f, 40.0f, 0.8f, 0.03f);
  auto [plain2, wet] = PlainAndThrough(click.get(), &chorus, kRate / 5);
  // d is 40 ms in samples. The copies are looked for within 5% of it, 38 to 42 ms, and everything
  // from sample 1 up to 36 ms must be silent. Sample 0 carries the dry mix of 0.5.
  const size_t d = kRate * 40 / 1000;
  EXPECT_NEAR(wet[0], 0.5f, 1e-6f);
  EXPECT_GT(Energy(wet, d - d / 20, d + d / 20), 0.1) << "copies within the modulation depth of 40 ms";
  EXPECT_LT(Energy(wet, 1, d - d / 10), 1e-12);
}
