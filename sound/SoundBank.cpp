/*
 * Keeps the play stamp and the filters that the bank kinds share. A bank is listed in _liveBanks
 * from construction to destruction, so an engine reset can run OnEnable on each one. OnPlayed
 * records a start, TimeSinceLastPlayed measures from it on the same clock, and AddFilters offers
 * the filters to an instance.
 */
#include "sound/SoundBank.h"

#include "engine/base/FieldVisitor.h"
#include "engine/time/Time.h"
#include "sound/SoundInstance.h"

CO_REGISTER(SoundBank, ScriptableObject) {}

// The load hook is what puts a bank's play state back.
CO_RESET_STATICS(SoundBank) {
  // The call is virtual, so overrides such as the one in SingleSoundBank run too, not just the
  // base part.
  for (SoundBank* bank : _liveBanks) bank->OnEnable();
}

SoundBank::SoundBank() { _liveBanks.push_back(this); }

SoundBank::~SoundBank() { std::erase(_liveBanks, this); }

float SoundBank::TimeSinceLastPlayed() const { return GetCurrentTime() - _lastPlayedTime; }

SoundInstance* SoundBank::LastPlayedSound() const { return _lastPlayedSound.get(); }

float SoundBank::GetCurrentTime() { return Time::unscaledTime(); }

void SoundBank::OnPlayed(SoundInstance* sound) {
  _lastPlayedSound = sound;
  _lastPlayedTime = GetCurrentTime();
}

void SoundBank::AddFilters(SoundInstance* sound) {
  // The instance keeps pointers to these members, so the bank must outlive their use. The order
  // here is also the order in which the instance updates them.
  sound->AddFilter(&_distortionFilter);
  sound->AddFilter(&_lowPassFilter);
  sound->AddFilter(&_highPassFilter);
  sound->AddFilter(&_chorusFilter);
  sound->AddFilter(&_echoFilter);
  sound->AddFilter(&_reverbFilter);
  sound->AddFilter(&_startFadeFilter);
  sound->AddFilter(&_endFadeFilter);
  sound->AddFilter(&_volumeCurveFilter);
  sound->AddFilter(&_pitchCurveFilter);
}

void SoundBank::OnEnable() {
  _lastPlayedSound = nullptr;
  // A stamp of 0 would make a bank with a cooldown of 5 look freshly played at clock time 2.
  _lastPlayedTime = -std::numeric_limits<float>::infinity();
}

void SoundBank::Fields(FieldVisitor& v) {
  ScriptableObject::Fields(v);
  v.Field("_distortionFilter", _distortionFilter);
  v.Field("_lowPassFilter", _lowPassFilter);
  v.Field("_highPassFilter", _highPassFilter);
  v.Field("_chorusFilter", _chorusFilter);
  v.Field("_echoFilter", _echoFilter);
  v.Field("_reverbFilter", _reverbFilter);
  v.Field("_startFadeFilter", _startFadeFilter);
  v.Field("_endFadeFilter", _endFadeFilter);
  v.Field("_volumeCurveFilter", _volumeCurveFilter);
  v.Field("_pitchCurveFilter", _pitchCurveFilter);
}
