#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "mathlib/FloatRange.h"
#include "mathlib/ShuffleBag.h"
#include "sound/ClipSelectionMode.h"
#include "sound/MixerGroupReference.h"
#include "sound/SoundBank.h"

class AudioClip;
class AudioMixerGroup;

// A bank that plays one clip at a time, chosen from its list by the selection mode.
class SingleSoundBank : public SoundBank {
  CO_OBJECT(SingleSoundBank, SoundBank)
 public:
  float Cooldown() const { return _cooldown; }
  // Clip for the next play, or none when the list holds no clip.
  virtual AudioClip* GetNextClip();
  virtual AudioClip* ChooseClip(const std::vector<Ref<AudioClip>>& clips);
  void ResetClipIndex() { _clipIndex = 0; }
  // The shuffle bag and the sequence position are kept.
  void SetClips(std::vector<Ref<AudioClip>> audioClips) { _audioClips = std::move(audioClips); }
  void SetClips(const std::vector<AudioClip*>& audioClips);
  const std::vector<Ref<AudioClip>>& AudioClips() const { return _audioClips; }

  // Authoring, for banks made in code.
  FloatRange& VolumeRange() { return _volumeRange; }
  FloatRange& PitchRange() { return _pitchRange; }
  FloatRange& RolloffDistance() { return _rolloffDistance; }
  void SetCooldown(float cooldown) { _cooldown = cooldown; }
  AudioMixerGroup* OutputMixer() const { return _outputMixer.get(); }
  void SetOutputMixer(AudioMixerGroup* group) { _outputMixer.Set(group); }
  ClipSelectionMode ClipSelection() const { return _clipSelection; }
  void SetClipSelection(ClipSelectionMode mode) { _clipSelection = mode; }
  // What the editor does after an edit: choice state starts over.
  void OnValidate();

  std::vector<std::string> audioText;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;

 protected:
  SingleSoundBank() = default;

  FloatRange _volumeRange{0.5f, 0.5f};
  FloatRange _pitchRange{1.0f, 1.0f};
  FloatRange _rolloffDistance{1.0f, 100.0f};
  float _cooldown = 0.0f;
  MixerGroupReference _outputMixer;
  ClipSelectionMode _clipSelection = ClipSelectionMode::Random;
  std::vector<Ref<AudioClip>> _audioClips;
  std::unique_ptr<ShuffleBag<Ref<AudioClip>>> _shuffleBag;
  int _clipIndex = 0;
};
