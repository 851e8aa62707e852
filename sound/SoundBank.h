#pragma once
#include <limits>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "sound/SoundHandle.h"
#include "sound/filters/ChorusSoundBankFilter.h"
#include "sound/filters/DistortionSoundBankFilter.h"
#include "sound/filters/EchoSoundBankFilter.h"
#include "sound/filters/EndFadeSoundBankFilter.h"
#include "sound/filters/HighPassSoundBankFilter.h"
#include "sound/filters/LowPassSoundBankFilter.h"
#include "sound/filters/PitchCurveSoundBankFilter.h"
#include "sound/filters/ReverbSoundBankFilter.h"
#include "sound/filters/StartFadeSoundBankFilter.h"
#include "sound/filters/VolumeCurveSoundBankFilter.h"

class SoundInstance;

// A data asset describing one sound: the base of every bank kind. Holds one filter of each of the
// ten kinds (each switched on or off in the asset) and the stamp of its last play.
class SoundBank : public ScriptableObject {
  CO_OBJECT(SoundBank, ScriptableObject)
 public:
  // Every live bank forgets what it played (its stamp, shuffle and sequence place) at each engine
  // reset between tests: the clock starts again from zero there, and a stamp from the old clock
  // would hold the bank in its cooldown.
  static void ResetStatics();
  ~SoundBank() override;

  float LastPlayedTime() const { return _lastPlayedTime; }
  // Unscaled seconds since the last start; plus infinity before the first.
  float TimeSinceLastPlayed() const;
  SoundInstance* LastPlayedSound() const;
  static float GetCurrentTime();
  void OnPlayed(SoundInstance* sound);
  void AddFilters(SoundInstance* sound);
  // Copies the defaults asset's values for this kind (used when an asset is created or reset).
  virtual void ApplyDefaultValues() {}

  DistortionSoundBankFilter& DistortionFilter() { return _distortionFilter; }
  LowPassSoundBankFilter& LowPassFilter() { return _lowPassFilter; }
  HighPassSoundBankFilter& HighPassFilter() { return _highPassFilter; }
  ChorusSoundBankFilter& ChorusFilter() { return _chorusFilter; }
  EchoSoundBankFilter& EchoFilter() { return _echoFilter; }
  ReverbSoundBankFilter& ReverbFilter() { return _reverbFilter; }
  StartFadeSoundBankFilter& StartFadeFilter() { return _startFadeFilter; }
  EndFadeSoundBankFilter& EndFadeFilter() { return _endFadeFilter; }
  VolumeCurveSoundBankFilter& VolumeCurveFilter() { return _volumeCurveFilter; }
  PitchCurveSoundBankFilter& PitchCurveFilter() { return _pitchCurveFilter; }

  void Fields(FieldVisitor& v) override;
  // The load hook, public so that banks made in code can be reloaded in tests.
  void OnEnable() override;

 protected:
  SoundBank();
  DistortionSoundBankFilter _distortionFilter;
  LowPassSoundBankFilter _lowPassFilter;
  HighPassSoundBankFilter _highPassFilter;
  ChorusSoundBankFilter _chorusFilter;
  EchoSoundBankFilter _echoFilter;
  ReverbSoundBankFilter _reverbFilter;
  StartFadeSoundBankFilter _startFadeFilter;
  EndFadeSoundBankFilter _endFadeFilter;
  VolumeCurveSoundBankFilter _volumeCurveFilter;
  PitchCurveSoundBankFilter _pitchCurveFilter;
  SoundHandle<SoundInstance> _lastPlayedSound;
  float _lastPlayedTime = -std::numeric_limits<float>::infinity();

 private:
  static inline std::vector<SoundBank*> _liveBanks;
};
