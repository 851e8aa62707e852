/*
 * Describes a blend bank as data: a mixer group and a list of layers, each with its sound, volume
 * curve and rolloff. Fetch builds a playing instance from it.
 */
#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "mathlib/FloatRange.h"
#include "sound/ClipOrBank.h"
#include "sound/MixerGroupReference.h"
#include "sound/SoundBank.h"

class BlendSoundInstance;
class ISoundPool;

// Layers played together and mixed by one blend parameter in 0..1; each layer's curve turns the
// parameter into the layer's volume factor.
class BlendSoundBank : public SoundBank {
  CO_OBJECT(BlendSoundBank, SoundBank)
 public:
  struct LayerData {
    // True selects the bank side of the slot, so a new layer expects a bank until told otherwise.
    ClipOrBank Sound{true};
    AnimationCurve BlendCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    FloatRange RolloffDistance{1.0f, 10.0f};
    bool Loop = false;
    bool _initialized = false;

    void Fields(FieldVisitor& v);
  };

  BlendSoundBank() = default;

  bool IsPlayable() const;
  BlendSoundInstance* Fetch(ISoundPool* soundPool);
  void ApplyDefaultValues() override;

  AudioMixerGroup* OutputMixer() const { return _outputMixer.get(); }
  void SetOutputMixer(AudioMixerGroup* group) { _outputMixer.Set(group); }
  // Edits reach later fetches only, because a playing instance keeps copies of its layers.
  std::vector<LayerData>& Layers() { return _layers; }

  void Fields(FieldVisitor& v) override;

 private:
  MixerGroupReference _outputMixer;
  std::vector<LayerData> _layers;
};
