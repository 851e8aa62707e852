#pragma once
#include <memory>
#include <vector>

#include "engine/audio/dsp/BiquadFilterEffect.h"
#include "engine/audio/dsp/PitchShiftEffect.h"
#include "engine/audio/dsp/Smoothed.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

class AudioMixer;

// A bus of a mixer: sums the voices and child groups routed to it, runs its own stages
// (optional low-pass and pitch shift), applies its volume and feeds its parent.
class AudioMixerGroup : public Object {
  CO_OBJECT(AudioMixerGroup, Object)
 public:
  AudioMixerGroup() { _gain.SetTarget(1.0f); }

  AudioMixer* audioMixer() const { return _mixer; }
  AudioMixerGroup* parent() const { return _parent; }

  // Decibels; -80 and below is silence.
  void SetVolume(float db);
  float volume() const { return _volumeDb; }
  // Hz; at 20 kHz and above the stage steps out of the path.
  void SetLowPassCutoff(float hz);
  float lowPassCutoff() const { return _lowPassHz; }
  // Ratio; 1 leaves the pitch alone.
  void SetPitchShift(float ratio);
  float pitchShift() const { return _pitchRatio; }

  // Mixing, used by the mixer and the audio system.
  float* Bus() { return _bus.data(); }
  void PrepareBus(int frames);
  void ProcessBus(int frames, int sampleRate);

 private:
  friend class AudioMixer;
  AudioMixer* _mixer = nullptr;
  AudioMixerGroup* _parent = nullptr;
  float _volumeDb = 0.0f;
  Smoothed _gain;
  float _appliedGain = 1.0f;
  float _lowPassHz = 22000.0f;
  std::unique_ptr<BiquadFilterEffect> _lowPass;
  bool _lowPassActive = false;
  float _pitchRatio = 1.0f;
  std::unique_ptr<PitchShiftEffect> _pitch;
  std::vector<float> _bus;
};
