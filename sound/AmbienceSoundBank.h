/*
 * Keeps the settings of an ambience: loop records, effect records and a mixer reference. Running
 * state such as timers and noise positions lives in the instance, which stores its own copy of
 * each record, so edits through Loops() or Effects() don't change the records of a sound already
 * fetched.
 */
#pragma once
#include <vector>

#include "engine/base/FieldVisitor.h"
#include "mathlib/FloatRange.h"
#include "sound/ClipOrBank.h"
#include "sound/MixerGroupReference.h"
#include "sound/SoundBank.h"

class AmbienceSoundInstance;
class ISoundPool;

// A background soundscape: looping layers whose volume drifts with noise, and one-shot effects
// that recur after random pauses at random places around the sound.
class AmbienceSoundBank : public SoundBank {
  CO_OBJECT(AmbienceSoundBank, SoundBank)
 public:
  struct EffectData {
    // Read only for positioned play; a 2D ambience ignores it.
    enum class SpatialMode { XZHemisphere = 0, XZCircle = 1, XYCircle = 2, Sphere = 3 };

    ClipOrBank Sound{true};
    SpatialMode SpawnMode = SpatialMode::XZHemisphere;
    // Also serves as the rolloff range when Sound is a plain clip.
    FloatRange SpawnDistance{5.0f, 10.0f};
    // Counted from one start to the next, not from the end of the sound, so long effects can
    // overlap.
    FloatRange Cooldown{1.0f, 5.0f};
    bool _initialized = false;

    void Fields(FieldVisitor& v);
  };

  struct LoopData {
    ClipOrBank Sound{false};
    FloatRange RolloffDistance{1.0f, 10.0f};
    // With both ends at 0.5 the noise has no effect and the layer stays at half volume.
    FloatRange VolumeVariationRange{0.5f, 0.5f};
    // Noise distance covered per second: at 0.1, ten seconds move the seed by 1.
    float VaritaionFrequency = 0.1f;
    bool _initialized = false;

    void Fields(FieldVisitor& v);
  };

  AmbienceSoundBank() = default;

  bool IsPlayable() const;
  AmbienceSoundInstance* Fetch(ISoundPool* soundPool);
  void ApplyDefaultValues() override;

  AudioMixerGroup* OutputMixer() const { return _outputMixer.get(); }
  void SetOutputMixer(AudioMixerGroup* group) { _outputMixer.Set(group); }
  std::vector<LoopData>& Loops() { return _loops; }
  std::vector<EffectData>& Effects() { return _effects; }

  void Fields(FieldVisitor& v) override;

 private:
  MixerGroupReference _outputMixer;
  std::vector<LoopData> _loops;
  std::vector<EffectData> _effects;
};

CO_ENUM_NAMES(AmbienceSoundBank::EffectData::SpatialMode,
              {AmbienceSoundBank::EffectData::SpatialMode::XZHemisphere, "XZHemisphere"},
              {AmbienceSoundBank::EffectData::SpatialMode::XZCircle, "XZCircle"},
              {AmbienceSoundBank::EffectData::SpatialMode::XYCircle, "XYCircle"},
              {AmbienceSoundBank::EffectData::SpatialMode::Sphere, "Sphere"});
