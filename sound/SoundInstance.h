#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class AudioMixerGroup;
class ISoundPool;
class SoundBankFilter;
class Transform;

// One playing sound on its own pooled object. The pool creates, hands out and takes back every
// instance; banks set them up and start them. Updates once per frame on the unscaled clock, after
// the frame's per-frame updates, so time scale never slows sounds.
class SoundInstance : public Behaviour {
  CO_OBJECT(SoundInstance, Behaviour)
 public:
  enum class State { Pooled = 0, Fetched = 1, Playing = 2, Paused = 3 };
  enum class PositionMode { TwoDimensional = 0, FixedPosition = 1, FollowingTransform = 2 };

  float VolumeMultiplier() const { return _volumeMultiplier; }
  float PitchMultiplier() const { return _pitchMultiplier; }
  bool IsPersistant() const { return _isPersistant; }
  AudioMixerGroup* MixerGroup() const { return _mixerGroup.get(); }
  bool AutoDestroy() const { return _autoDestroy; }
  float CurrentDelay() const { return _delayTimer; }
  bool HasFinished() const { return _hasFinished; }
  bool IsFadingIn() const { return _fadeSpeed > 0.0f; }
  bool IsFadingOut() const { return _fadeSpeed < 0.0f; }
  bool IsDelayed() const { return _delayTimer > 0.0f; }
  bool IsPooled() const { return _state == State::Pooled; }
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }
  State state() const { return _state; }
  PositionMode positionMode() const { return _positionMode; }
  Transform* FollowTransform() const;
  float ParentVolumeMultiplier() const { return _parentVolumeMultiplier; }
  float ParentPitchMultiplier() const { return _parentPitchMultiplier; }
  const std::vector<SoundBankFilter*>& Filters() const { return _filters; }
  ISoundPool* SoundPool() const { return _soundPool; }
  // Changes every time the instance goes back to the pool; handles compare it.
  uint32_t Generation() const { return _generation; }

  void Play2D();
  void Play3D(const Vector3& position);
  void Play3D(Transform* followTransform);
  void Play(PositionMode mode, Transform* followTransform, const Vector3& position);

  virtual void Reset();
  virtual void AddFilter(SoundBankFilter* filter);
  virtual void RemoveFilters();
  virtual void Rewind();
  virtual void UpdateSound(float deltaTime);
  virtual SoundInstance* SetPersistant(bool persistant);
  virtual SoundInstance* SetMixerGroup(AudioMixerGroup* mixerGroup);
  virtual SoundInstance* SetAutoDestroy(bool autoDestroy);
  virtual SoundInstance* LerpVolumeMultiplier(float target, float speed);
  virtual SoundInstance* FadeOut(float fadeDuration, bool startFromOne = false);
  virtual SoundInstance* FadeIn(float fadeDuration, bool startFromZero = false);
  virtual SoundInstance* FadeOutAndDestroy(float fadeDuration, bool startFromOne = false);
  virtual SoundInstance* FadeInAndDestroy(float fadeDuration, bool startFromZero = false);
  virtual SoundInstance* StopFading();
  virtual SoundInstance* SetVolumeMultiplier(float multiplier);
  virtual SoundInstance* SetPitchMultiplier(float multiplier);
  virtual SoundInstance* SetDelay(float delayDuration);
  // Made by `pool`, which is told when this instance is destroyed.
  void OnAddedToPool(ISoundPool* pool);
  void OnPoolGone();
  virtual void OnFetchedFromPool(ISoundPool* soundPool);
  virtual void OnReturnedToPool();
  // Back to the pool (the object is kept for reuse). Does nothing on an idle instance.
  virtual std::nullptr_t StopAndDestroy();
  virtual void Resume() = 0;
  virtual void Pause() = 0;
  virtual std::string GetStatusString() = 0;
  // Sound effects were switched back on while this instance was handed out.
  virtual void OnSoundSwitchedOn() {}

  SoundInstance* SetParentMultipliers(float volumeMultiplier, float pitchMultiplier);
  // Callbacks run once when the sound finishes; they accumulate until the next reset.
  SoundInstance* OnFinish(std::function<void()> callback);
  void Finish();

  void LateUpdate() override;

 protected:
  SoundInstance() = default;
  void OnDestroy() override;

  float _pitchMultiplier = 1.0f;
  float _volumeMultiplier = 1.0f;
  float _parentPitchMultiplier = 1.0f;
  float _parentVolumeMultiplier = 1.0f;
  float _fadeSpeed = 0.0f;
  Ref<Transform> _followTransform;
  PositionMode _positionMode = PositionMode::TwoDimensional;
  bool _isPersistant = false;
  Ref<AudioMixerGroup> _mixerGroup;
  ISoundPool* _soundPool = nullptr;  // while handed out
  ISoundPool* _ownerPool = nullptr;  // the pool that made it
  std::vector<std::function<void()>> _onFinish;
  State _state = State::Pooled;
  bool _autoDestroy = true;
  bool _destroyAtEndOfFade = false;
  std::vector<SoundBankFilter*> _filters;
  float _delayTimer = 0.0f;
  float _delayDuration = 0.0f;
  bool _hasFinished = false;

 private:
  uint32_t _generation = 1;
};
