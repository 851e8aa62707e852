#pragma once
#include <vector>

#include "mathlib/FloatRange.h"
#include "sound/ClipOrBank.h"
#include "sound/MixerGroupReference.h"
#include "sound/SoundBank.h"

class ISoundPool;
class SequenceSoundInstance;

// Sections played one after another; a section can repeat, loop, wait before it starts, or start
// before the previous one has ended (a negative delay).
class SequenceSoundBank : public SoundBank {
  CO_OBJECT(SequenceSoundBank, SoundBank)
 public:
  struct SectionData {
    ClipOrBank Sound{true};
    FloatRange RolloffDistance{1.0f, 10.0f};
    bool Loop = false;
    int Repititions = 1;
    float Delay = 0.0f;
    bool _initialized = false;

    int EffectiveRepititions() const { return Loop ? 1 : Repititions; }
    void Fields(FieldVisitor& v);
  };

  SequenceSoundBank() = default;

  bool IsPlayable() const;
  SequenceSoundInstance* Fetch(ISoundPool* soundPool);
  void ApplyDefaultValues() override;

  AudioMixerGroup* OutputMixer() const { return _outputMixer.get(); }
  void SetOutputMixer(AudioMixerGroup* group) { _outputMixer.Set(group); }
  std::vector<SectionData>& Sections() { return _sections; }

  void Fields(FieldVisitor& v) override;

 private:
  MixerGroupReference _outputMixer;
  std::vector<SectionData> _sections;
};
