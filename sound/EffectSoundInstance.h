/*
 * Declares the instance that plays a single clip, adding clip, loop, rolloff and time control to
 * the common sound instance. Base volume and pitch belong to the play itself; the current values
 * combine them with own and parent multipliers and the filters. Setters return the instance so
 * that calls can be chained.
 */
#pragma once
#include "engine/base/Ref.h"
#include "mathlib/FloatRange.h"
#include "sound/SoundInstance.h"

class AudioClip;
class AudioSource;

// A sound instance that plays one clip through the one audio source on its object.
class EffectSoundInstance : public SoundInstance {
  CO_OBJECT(EffectSoundInstance, SoundInstance)
 public:
  EffectSoundInstance() = default;

  AudioSource* audioSource() const { return _audioSource.get(); }
  AudioClip* Clip() const;
  EffectSoundInstance* SetClip(AudioClip* clip);
  float BaseVolume() const { return _baseVolume; }
  EffectSoundInstance* SetBaseVolume(float volume);
  float BasePitch() const { return _basePitch; }
  EffectSoundInstance* SetBasePitch(float pitch);
  bool IsLooping() const;
  EffectSoundInstance* SetLooping(bool looping);
  FloatRange RolloffDistance() const;
  EffectSoundInstance* SetRolloffDistance(float minDistance, float maxDistance);
  // Also false while paused and after a rewind, until an update starts the source again.
  bool HasStartedPlaying() const { return _hasStartedPlaying; }

  // Seconds at the current pitch.
  float Time() const;
  EffectSoundInstance* SetTime(float time, bool adjustByPitch = true);
  float Length() const;
  // Works by changing the base pitch, so it replaces an earlier SetBasePitch.
  EffectSoundInstance* SetLength(float length);
  float NormalizedTime() const;
  EffectSoundInstance* SetNormalizedTime(float time, bool adjustByPitch = true);
  float TimeRemaining() const;
  EffectSoundInstance* SetTimeRemaining(float time, bool adjustByPitch = true);
  // Silences this play only; the next play from the pool is heard again.
  void Mute();

  void Reset() override;
  void AddFilter(SoundBankFilter* filter) override;
  void RemoveFilters() override;
  void Rewind() override;
  void UpdateSound(float deltaTime) override;
  // The narrower return type keeps effect-only setters reachable after this call in a chain.
  EffectSoundInstance* SetMixerGroup(AudioMixerGroup* mixerGroup) override;
  EffectSoundInstance* SetVolumeMultiplier(float multiplier) override;
  EffectSoundInstance* SetPitchMultiplier(float multiplier) override;
  std::nullptr_t StopAndDestroy() override;
  void Resume() override;
  void Pause() override;
  std::string GetStatusString() override;
  void OnSoundSwitchedOn() override;

  // Computed on each call from the filters at the source's present position, so the result can
  // differ between calls.
  virtual float GetCurrentPitch();
  virtual float GetCurrentVolume();

 protected:
  // Empty until the first Reset.
  Ref<AudioSource> _audioSource;
  // Kept within 0 to 1 by SetBaseVolume.
  float _baseVolume = 0.5f;
  float _basePitch = 1.0f;
  // Tells a source still waiting to start from one that has ended.
  bool _hasStartedPlaying = false;

 private:
  void RefreshVolume();
  // Product of the filters' factors (1 without a clip).
  float FilterProduct(bool volume);
};
