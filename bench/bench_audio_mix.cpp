// Cost of the software mix: 32 looping voices, each through a low-pass and a reverb, into the
// default mixer's groups. One iteration renders one second of audio; the figure that matters is
// the CPU time per iteration as a share of one core (target: under 5%).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/dsp/BiquadFilterEffect.h"
#include "engine/audio/dsp/ReverbEffect.h"

namespace {
void BM_Mix32VoicesLowPassReverb(benchmark::State& state) {
  constexpr int kRate = AudioSystem::kSampleRate;
  AudioSystem::ResetState();
  auto clip = AudioClip::Create("tone", kRate / 2, 1, kRate);
  for (int i = 0; i < kRate / 2; ++i)
    clip->mutableData()[static_cast<size_t>(i)] =
        0.1f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 * i / kRate));

  const int voices = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<AudioVoice>> v;
  std::vector<std::unique_ptr<BiquadFilterEffect>> lows;
  std::vector<std::unique_ptr<ReverbEffect>> reverbs;
  AudioMixer& mixer = AudioSystem::DefaultMixer();
  for (int i = 0; i < voices; ++i) {
    lows.push_back(std::make_unique<BiquadFilterEffect>(BiquadFilterEffect::Kind::LowPass, 800.0f + 100.0f * i, 1.5f));
    reverbs.push_back(std::make_unique<ReverbEffect>());
    reverbs.back()->SetParameters(ReverbEffect::ForPreset(AudioReverbPreset::Room));
    auto voice = std::make_unique<AudioVoice>();
    voice->SetClip(clip.get());
    voice->loop = true;
    voice->pitch = 0.8f + 0.01f * i;
    voice->spatialBlend = 1.0f;
    voice->position = AudioPoint{static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8), 5.0f};
    voice->output = mixer.FindGroup(i % 4 == 0 ? "Music" : "SFX");
    voice->effects = {lows.back().get(), reverbs.back().get()};
    voice->Play();
    v.push_back(std::move(voice));
  }
  int frame = 0;
  for (auto _ : state) {
    // One second at 60 frames, with the parameters a game touches every frame.
    for (int f = 0; f < 60; ++f, ++frame) {
      for (int i = 0; i < voices; ++i)
        lows[static_cast<size_t>(i)]->SetCutoff(800.0f + 100.0f * i + 50.0f * (frame % 2));
      mixer.SetFloat("SFXLowPassFrequency", 22000.0f);
      AudioSystem::Render(kRate / 60);
    }
  }
  state.counters["voices"] = voices;
  state.SetLabel("one iteration = 1 s of audio; cpu time per iteration = share of one core");
  v.clear();
  AudioSystem::ResetState();
}
BENCHMARK(BM_Mix32VoicesLowPassReverb)->Arg(32)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
