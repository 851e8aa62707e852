/*
 * Drives one audio source through its life in the pool: reset, setup, delayed start, per-update
 * volume and pitch, then finish. Setters push values to the source at once, and UpdateSound
 * computes them again because filters change over time. Starting is deferred: UpdateSound calls
 * Play on the source once the delay is over. The source is obtained in Reset, and setters called
 * before that leave it alone.
 */
#include "sound/EffectSoundInstance.h"

#include <algorithm>
#include <cstdio>

#include "core/extensions/GameObjectExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mathlib/MathUtils.h"
#include "sound/filters/SoundBankFilter.h"

CO_REGISTER(EffectSoundInstance, SoundInstance) {}

AudioClip* EffectSoundInstance::Clip() const { return _audioSource ? _audioSource->clip() : nullptr; }

EffectSoundInstance* EffectSoundInstance::SetClip(AudioClip* clip) {
  if (_audioSource) _audioSource->SetClip(clip);
  return this;
}

EffectSoundInstance* EffectSoundInstance::SetBaseVolume(float volume) {
  _baseVolume = Mathf::Clamp01(volume);
  RefreshVolume();
  return this;
}

EffectSoundInstance* EffectSoundInstance::SetBasePitch(float pitch) {
  // Unlike volume, pitch is stored without clamping.
  _basePitch = pitch;
  if (_audioSource) _audioSource->SetPitch(GetCurrentPitch());
  return this;
}

bool EffectSoundInstance::IsLooping() const { return _audioSource && _audioSource->loop(); }

EffectSoundInstance* EffectSoundInstance::SetLooping(bool looping) {
  if (_audioSource) _audioSource->SetLoop(looping);
  return this;
}

FloatRange EffectSoundInstance::RolloffDistance() const {
  if (!_audioSource) return FloatRange();
  return FloatRange(_audioSource->minDistance(), _audioSource->maxDistance());
}

EffectSoundInstance* EffectSoundInstance::SetRolloffDistance(float minDistance, float maxDistance) {
  if (!_audioSource) return this;
  _audioSource->SetMinDistance(std::max(0.0f, minDistance));
  _audioSource->SetMaxDistance(std::max(0.0f, maxDistance));
  return this;
}

float EffectSoundInstance::Time() const {
  if (!_audioSource) return 0.0f;
  // The source counts in clip seconds; dividing by pitch gives heard seconds. Position 3 at pitch
  // 1.5 reads as 2.
  return _audioSource->time() / _audioSource->pitch();
}

EffectSoundInstance* EffectSoundInstance::SetTime(float time, bool adjustByPitch) {
  if (!_audioSource) return this;
  float t = std::max(0.0f, time);
  // The reverse of Time: 2 heard seconds at pitch 1.5 seek to clip position 3. Without the
  // adjustment the value is taken as clip seconds.
  if (adjustByPitch) t *= _audioSource->pitch();
  _audioSource->SetTime(t);
  return this;
}

float EffectSoundInstance::Length() const {
  AudioClip* clip = Clip();
  if (!clip) return 0.0f;
  return clip->length() / _audioSource->pitch();
}

EffectSoundInstance* EffectSoundInstance::SetLength(float length) {
  AudioClip* clip = Clip();
  if (!clip) return this;
  // Reaches the wanted duration through pitch: a 6 second clip set to 3 gets base pitch 2. Filters
  // and multipliers still act on top, so the heard length matches only while they are 1.
  return SetBasePitch(clip->length() / length);
}

// Pitch divides both values and cancels out, leaving the fraction of the clip already played.
float EffectSoundInstance::NormalizedTime() const { return Time() / Length(); }

EffectSoundInstance* EffectSoundInstance::SetNormalizedTime(float time, bool adjustByPitch) {
  AudioClip* clip = Clip();
  if (!clip) return this;
  float t = clip->length() * Mathf::Clamp01(time);
  if (adjustByPitch) t *= _audioSource->pitch();
  _audioSource->SetTime(t);
  return this;
}

float EffectSoundInstance::TimeRemaining() const { return Length() - Time(); }

EffectSoundInstance* EffectSoundInstance::SetTimeRemaining(float time, bool adjustByPitch) {
  // With length 4, one second remaining seeks to 3. Asking for 6 gives -2, which SetTime raises to
  // 0.
  return SetTime(Length() - time, adjustByPitch);
}

// The source's own mute flag: every reset clears it, so the silence ends with this play.
void EffectSoundInstance::Mute() {
  if (_audioSource) _audioSource->SetMute(true);
}

// Puts back every setting listed here, because the previous user of a pooled instance may have
// changed it. The first call also finds or adds the source.
void EffectSoundInstance::Reset() {
  SoundInstance::Reset();
  if (!_audioSource) _audioSource = GameObjectExtensions::GetOrAddComponent<AudioSource>(gameObject());
  _pitchMultiplier = 1.0f;
  _hasStartedPlaying = false;
  _baseVolume = 0.5f;
  _basePitch = 1.0f;
  AudioSource* s = _audioSource.get();
  s->Stop();
  s->SetClip(nullptr);
  s->SetTime(0.0f);
  s->SetPlayOnAwake(false);
  s->SetVolume(0.5f);
  s->SetPitch(1.0f);
  s->SetLoop(false);
  s->SetSpatialBlend(1.0f);
  s->SetPriority(128);
  s->SetPanStereo(0.0f);
  s->SetReverbZoneMix(1.0f);
  s->SetDopplerLevel(1.0f);
  s->SetSpread(0.0f);
  s->SetOutputAudioMixerGroup(nullptr);
  s->SetRolloffMode(AudioRolloffMode::Linear);
  s->SetMinDistance(1.0f);
  s->SetMaxDistance(500.0f);
  s->SetMute(false);
  s->SetBypassEffects(false);
  s->SetBypassListenerEffects(false);
  s->SetBypassReverbZones(false);
}

void EffectSoundInstance::AddFilter(SoundBankFilter* filter) {
  SoundInstance::AddFilter(filter);
  if (filter && filter->IsEnabled()) filter->OnAdded(this);
}

void EffectSoundInstance::RemoveFilters() {
  // Filters are told before the base call, while the list still holds them.
  for (SoundBankFilter* filter : _filters) filter->OnRemoved(this);
  SoundInstance::RemoveFilters();
}

// Returns to the beginning with the full delay ahead. The state is left alone, so a playing sound
// starts over in later updates and a paused one stays paused.
void EffectSoundInstance::Rewind() {
  _hasFinished = false;
  if (_audioSource) {
    _audioSource->Stop();
    _audioSource->SetTime(0.0f);
  }
  _hasStartedPlaying = false;
  _delayTimer = _delayDuration;
}

void EffectSoundInstance::UpdateSound(float deltaTime) {
  SoundInstance::UpdateSound(deltaTime);
  // The base update may have sent this instance back to the pool.
  if (IsPooled()) return;
  if (_positionMode == PositionMode::FollowingTransform) {
    Transform* target = _followTransform.get();
    if (!target) {
      // A followed object that has gone ends the sound, even if the clip is still running.
      StopAndDestroy();
      return;
    }
    transform()->SetPosition(target->position());
  }
  AudioSource* s = _audioSource.get();
  if (_state == State::Playing && s) {
    // The delay is tested before it is reduced. With delay 0.05 and steps of 0.02, three updates
    // take it to -0.01 and the fourth starts the source.
    if (_delayTimer <= 0.0f && !_hasStartedPlaying && s->clip()) {
      _delayTimer = 0.0f;
      s->SetSpatialBlend(_positionMode == PositionMode::TwoDimensional ? 0.0f : 1.0f);
      s->Play();
      _hasStartedPlaying = true;
    }
    if (_delayTimer > 0.0f) _delayTimer -= deltaTime;
    // Set again on each playing update, since filter factors depend on the play position and
    // parent multipliers may have changed.
    s->SetPitch(GetCurrentPitch());
    s->SetVolume(MathUtils::GetLogarithmicVolume(GetCurrentVolume()));
    // No clip finishes at once, even during the delay. Otherwise the source must have been started
    // first, or waiting out the delay would look like the end; a looping source does not finish
    // here.
    if (!s->clip() || (_hasStartedPlaying && !s->isPlaying() && !s->loop())) Finish();
  }
  if (IsPooled()) return;  // a finish callback may have stopped the sound
  if (_hasFinished && _autoDestroy) StopAndDestroy();
}

EffectSoundInstance* EffectSoundInstance::SetMixerGroup(AudioMixerGroup* mixerGroup) {
  SoundInstance::SetMixerGroup(mixerGroup);
  if (_audioSource) _audioSource->SetOutputAudioMixerGroup(mixerGroup);
  return this;
}

EffectSoundInstance* EffectSoundInstance::SetVolumeMultiplier(float multiplier) {
  SoundInstance::SetVolumeMultiplier(multiplier);
  RefreshVolume();
  return this;
}

EffectSoundInstance* EffectSoundInstance::SetPitchMultiplier(float multiplier) {
  SoundInstance::SetPitchMultiplier(multiplier);
  if (_audioSource) _audioSource->SetPitch(GetCurrentPitch());
  return this;
}

std::nullptr_t EffectSoundInstance::StopAndDestroy() { return SoundInstance::StopAndDestroy(); }

void EffectSoundInstance::Resume() {
  if (_state != State::Paused) return;
  // Changes only the state. Since Pause cleared the started flag, the next update calls Play on
  // the source again.
  _state = State::Playing;
}

void EffectSoundInstance::Pause() {
  if (_state != State::Playing) return;
  // Cleared so that the stopped source is not taken for a finished one after resuming.
  _hasStartedPlaying = false;
  if (_audioSource) _audioSource->Pause();
  _state = State::Paused;
}

void EffectSoundInstance::OnSoundSwitchedOn() {
  // The source was stopped when sound went off; a looping one starts again on the next update,
  // a one-shot counts as ended.
  if (_hasStartedPlaying && IsLooping()) _hasStartedPlaying = false;
}

std::string EffectSoundInstance::GetStatusString() {
  AudioClip* clip = Clip();
  if (!clip) return "No clip";
  char buf[96];
  std::snprintf(buf, sizeof buf, " (Volume: %.2f, Pitch: %.2f)", static_cast<double>(_baseVolume),
                static_cast<double>(_basePitch));
  return clip->name() + buf;
}

float EffectSoundInstance::FilterProduct(bool volume) {
  AudioSource* s = _audioSource.get();
  AudioClip* clip = s ? s->clip() : nullptr;
  if (!clip) return 1.0f;
  // This is the pitch last set on the source, so pitch filters work from the previous value, not
  // the one being computed.
  float pitch = s->pitch();
  float t = s->time() / pitch;
  float length = clip->length() / pitch;
  float product = 1.0f;
  // Factors multiply, so their order does not matter: 0.5 and 0.8 give 0.4.
  for (SoundBankFilter* filter : _filters)
    product *= volume ? filter->GetVolumeMultiplier(t, length) : filter->GetPitchMultiplier(t, length);
  return product;
}

float EffectSoundInstance::GetCurrentPitch() {
  return FilterProduct(false) * (_basePitch * _pitchMultiplier * _parentPitchMultiplier);
}

float EffectSoundInstance::GetCurrentVolume() {
  // Base 0.5, own multiplier 1, parent 0.8 and filters 0.5 give 0.2. A product above 1 is cut to
  // 1.
  return Mathf::Clamp01(FilterProduct(true) * (_baseVolume * _volumeMultiplier * _parentVolumeMultiplier));
}

// Applies a changed level at once, without waiting for the next update, using the same conversion
// as UpdateSound.
void EffectSoundInstance::RefreshVolume() {
  if (_audioSource) _audioSource->SetVolume(MathUtils::GetLogarithmicVolume(GetCurrentVolume()));
}
