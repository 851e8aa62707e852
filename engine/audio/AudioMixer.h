#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// A tree of mixer groups under one Master, with parameters exposed by name.
class AudioMixer : public Object {
  CO_OBJECT(AudioMixer, Object)
 public:
  enum class Parameter { Volume, LowPassCutoff, PitchShift };

  AudioMixer();
  ~AudioMixer() override;

  // The game's mixer: Master with Music and SFX below it, exposing "MusicVolume" (dB),
  // "LowPassFrequency" (Hz, on Master), "SFXLowPassFrequency" (Hz) and "SFXPitchShift" (ratio).
  static std::unique_ptr<AudioMixer> CreateDefault();

  AudioMixerGroup* master() const { return _groups.front().get(); }
  // Adds a group below `parent` (Master when null or not of this mixer).
  AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
  // First group with that name, or nullptr.
  AudioMixerGroup* FindGroup(const std::string& name) const;
  // Groups whose path ("Master/SFX") contains `subPath`, in tree order.
  std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return _groups; }

  // Exposes `parameter` of `group` under `name` and sets it to `value`.
  void ExposeParameter(const std::string& name, AudioMixerGroup* group, Parameter parameter, float value);
  // False (and nothing changes) for a name that is not exposed.
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;

  // Mixing, used by the audio system: groups are stored parents first.
  void PrepareBuses(int frames);
  // Runs every group's stages and sums children into parents; Master's bus holds the result.
  void ProcessBuses(int frames, int sampleRate);

 private:
  std::string PathOf(const AudioMixerGroup* group) const;
  struct Exposed {
    AudioMixerGroup* group;
    Parameter parameter;
    float value;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
  std::map<std::string, Exposed> _exposed;
};
