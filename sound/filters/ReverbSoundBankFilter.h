/*
 * Declares a sound bank filter that carries a reverb preset and its detailed settings and writes
 * them to an AudioReverbFilter through Push.
 */
#pragma once
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioReverbPreset.h"
#include "engine/base/FieldVisitor.h"
#include "sound/filters/ComponentSoundBankFilter.h"

// Levels in millibels, times in seconds.
class ReverbSoundBankFilter : public ComponentSoundBankFilter<AudioReverbFilter> {
 public:
  // During construction this call runs the Reset of this class, not an override further down.
  ReverbSoundBankFilter() { Reset(); }
  explicit ReverbSoundBankFilter(AudioReverbPreset preset);
  // Also selects the user-defined preset.
  ReverbSoundBankFilter(int dryLevel, int room, int roomHF, int roomLF, float decayTime, float decayHFRatio,
                        int reflectionsLevel, float reflectionsDelay, int reverbLevel, float reverbDelay,
                        int HFReference, int LFReference, float diffusion, float density);

  void Reset() override;
  void Fields(FieldVisitor& v) override;

  // A changed default must be changed in Reset as well, since the default and preset constructors
  // run it after these initializers and its values win.
  AudioReverbPreset reverbPreset = AudioReverbPreset::User;
  int dryLevel = 0;
  int room = 0;
  int roomHF = 0;
  int roomLF = 0;
  float decayTime = 1.0f;
  float decayHFRatio = 0.5f;
  int reflectionsLevel = -10000;
  float reflectionsDelay = 0.0f;
  int reverbLevel = 0;
  float reverbDelay = 0.04f;
  int HFReference = 5000;    // Hz
  int LFReference = 250;     // Hz
  float diffusion = 100.0f;  // %
  float density = 100.0f;    // %

 protected:
  void Push(AudioReverbFilter& component) const override;
};
