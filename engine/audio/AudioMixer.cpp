/*
 * Builds a tree of groups in one flat list and maps exposed names to group settings. The
 * constructor puts the root in slot 0 and AddGroup() appends below a group already listed, so
 * parents come before their children. Mixing a block takes two passes: PrepareBuses() clears the
 * buses, voices are added from outside, then ProcessBuses() folds the list into the root.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

CO_REGISTER(AudioMixer, Object) {}

AudioMixer::AudioMixer() {
  auto master = std::make_unique<AudioMixerGroup>();
  master->SetName("Master");
  master->_mixer = this;
  _groups.push_back(std::move(master));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioMixer> AudioMixer::CreateDefault() {
  auto mixer = std::make_unique<AudioMixer>();
  mixer->SetName("Main");
  AudioMixerGroup* music = mixer->AddGroup("Music");
  AudioMixerGroup* sfx = mixer->AddGroup("SFX");
  mixer->ExposeParameter("MusicVolume", music, Parameter::Volume, 0.0f);
  mixer->ExposeParameter("LowPassFrequency", mixer->master(), Parameter::LowPassCutoff, 22000.0f);
  mixer->ExposeParameter("SFXLowPassFrequency", sfx, Parameter::LowPassCutoff, 22000.0f);
  mixer->ExposeParameter("SFXPitchShift", sfx, Parameter::PitchShift, 1.0f);
  return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
  // A parent from another mixer would make ProcessBuses() add into a bus this mixer neither clears
  // nor orders, so the root replaces it.
  if (!parent || parent->_mixer != this) parent = master();
  auto group = std::make_unique<AudioMixerGroup>();
  group->SetName(name);
  group->_mixer = this;
  group->_parent = parent;
  _groups.push_back(std::move(group));
  return _groups.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (auto& g : _groups)
    if (g->name() == name) return g.get();
  return nullptr;
}

std::string AudioMixer::PathOf(const AudioMixerGroup* group) const {
  std::string path = group->name();
  // Climbs to the root, prepending each name: "SFX" below "Master" gives "Master/SFX".
  for (const AudioMixerGroup* p = group->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
  std::vector<AudioMixerGroup*> out;
  for (auto& g : _groups)
    if (PathOf(g.get()).find(subPath) != std::string::npos) out.push_back(g.get());
  return out;
}

namespace {
void Apply(AudioMixerGroup* group, AudioMixer::Parameter parameter, float value) {
  switch (parameter) {
    case AudioMixer::Parameter::Volume: group->SetVolume(value); break;
    case AudioMixer::Parameter::LowPassCutoff: group->SetLowPassCutoff(value); break;
    case AudioMixer::Parameter::PitchShift: group->SetPitchShift(value); break;
  }
}
}  // namespace

void AudioMixer::ExposeParameter(const std::string& name, AudioMixerGroup* group, Parameter parameter, float value) {
  if (!group || group->_mixer != this) return;
  _exposed[name] = Exposed{group, parameter, value};
  Apply(group, parameter, value);
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  auto it = _exposed.find(name);
  // The group setters ignore NaN, so storing it would make GetFloat() disagree with the group.
  if (it == _exposed.end() || std::isnan(value)) return false;
  // Keeps the value as given, not as the group clamps it: a volume of 30 reads back as 30 while
  // the group holds 20 dB.
  it->second.value = value;
  Apply(it->second.group, it->second.parameter, value);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = _exposed.find(name);
  if (it == _exposed.end()) return false;
  value = it->second.value;
  return true;
}

void AudioMixer::PrepareBuses(int frames) {
  for (auto& g : _groups) g->PrepareBus(frames);
}

void AudioMixer::ProcessBuses(int frames, int sampleRate) {
  // Children were added after their parents, so walking backwards finishes every child first.
  for (size_t i = _groups.size(); i-- > 0;) {
    AudioMixerGroup* g = _groups[i].get();
    g->ProcessBus(frames, sampleRate);
    // The root has no parent, so its finished bus stays in place for the audio system to read.
    if (AudioMixerGroup* parent = g->parent()) {
      float* dst = parent->Bus();
      const float* src = g->Bus();
      for (int k = 0; k < 2 * frames; ++k) dst[k] += src[k];
    }
  }
}
