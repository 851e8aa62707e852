#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

CO_REGISTER(AudioMixerGroup, Object) {}

namespace {
constexpr float kLowPassBypassHz = 20000.0f;
float DbToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

// Reference fields name a group of the game's mixer by its name ("SFX"), as bank files do; groups
// of other mixers have no name in files.
[[maybe_unused]] const bool kGroupProvider = [] {
  Resources::Provider p;
  p.load = [](const std::string& name, std::string& error) -> Object* {
    AudioMixerGroup* group = AudioSystem::DefaultMixer().FindGroup(name);
    if (!group) error = "no mixer group '" + name + "' in the game's mixer";
    return group;
  };
  p.pathOf = [](const Object& obj) {
    const AudioMixer& mixer = AudioSystem::DefaultMixer();
    return mixer.FindGroup(obj.name()) == &obj ? obj.name() : std::string();
  };
  Resources::AddProvider(AudioMixerGroup::StaticType(), std::move(p));
  return true;
}();
}  // namespace

void AudioMixerGroup::SetVolume(float db) {
  if (std::isnan(db)) return;
  _volumeDb = std::clamp(db, -80.0f, 20.0f);
  _gain.SetTarget(DbToGain(_volumeDb));
}

void AudioMixerGroup::SetLowPassCutoff(float hz) {
  if (std::isnan(hz)) return;
  _lowPassHz = std::max(10.0f, hz);
  if (!_lowPass)
    _lowPass = std::make_unique<BiquadFilterEffect>(BiquadFilterEffect::Kind::LowPass, kLowPassBypassHz, 1.0f);
  _lowPass->SetCutoff(std::min(_lowPassHz, kLowPassBypassHz));
}

void AudioMixerGroup::SetPitchShift(float ratio) {
  if (std::isnan(ratio)) return;
  _pitchRatio = ratio;
  if (!_pitch) _pitch = std::make_unique<PitchShiftEffect>();
  _pitch->SetPitch(ratio);
}

void AudioMixerGroup::PrepareBus(int frames) {
  size_t n = static_cast<size_t>(frames) * 2;
  if (_bus.size() < n) _bus.resize(n);
  std::fill(_bus.begin(), _bus.begin() + static_cast<std::ptrdiff_t>(n), 0.0f);
}

void AudioMixerGroup::ProcessBus(int frames, int sampleRate) {
  float* s = _bus.data();
  if (_lowPass) {
    // The filter runs from the moment the cutoff drops below the bypass point until it has
    // glided back up to it; a fresh start at such a high cutoff settles within a few samples.
    bool needed = _lowPassHz < kLowPassBypassHz || !_lowPass->IsSettled();
    if (needed && !_lowPassActive) {
      _lowPass->ClearHistory();
      _lowPassActive = true;
    }
    if (_lowPassActive) {
      _lowPass->Process(s, frames, sampleRate);
      if (_lowPassHz >= kLowPassBypassHz && _lowPass->IsSettled()) _lowPassActive = false;
    }
  }
  if (_pitch) _pitch->Process(s, frames, sampleRate);
  float from = _appliedGain;
  _gain.Step(frames, sampleRate, 0.01f);
  float to = _gain.current();
  if (from == 1.0f && to == 1.0f) return;
  float step = (to - from) / static_cast<float>(frames);
  for (int i = 0; i < frames; ++i) {
    float g = from + step * static_cast<float>(i + 1);
    s[2 * i] *= g;
    s[2 * i + 1] *= g;
  }
  _appliedGain = to;
}
