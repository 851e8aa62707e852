#pragma once
#include "engine/audio/AudioFilter.h"
#include "engine/audio/dsp/ReverbEffect.h"

// Levels in millibels, times in seconds. Choosing a preset other than User writes the preset's
// values into the fields; the fields are what the reverb uses.
class AudioReverbFilter : public AudioFilter {
  CO_OBJECT(AudioReverbFilter, AudioFilter)
 public:
  AudioReverbPreset reverbPreset() const { return _reverbPreset; }
  void SetReverbPreset(AudioReverbPreset preset);

  float dryLevel = 0.0f;
  float room = 0.0f;
  float roomHF = 0.0f;
  float roomLF = 0.0f;
  float decayTime = 1.0f;
  float decayHFRatio = 0.5f;
  float reflectionsLevel = -10000.0f;
  float reflectionsDelay = 0.0f;
  float reverbLevel = 0.0f;
  float reverbDelay = 0.04f;
  float hfReference = 5000.0f;
  float lfReference = 250.0f;
  float diffusion = 100.0f;
  float density = 100.0f;

  // The preset first, through its setter; levels listed in a file then replace the preset's.
  void Fields(FieldVisitor& v) override;

 protected:
  AudioEffect* SyncedEffect() override;

 private:
  AudioReverbPreset _reverbPreset = AudioReverbPreset::User;
  ReverbEffect _stage;
};
