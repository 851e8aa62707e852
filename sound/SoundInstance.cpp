/*
 * Runs the life of a pooled sound: fetched, set up, started, updated and returned.
 * OnFetchedFromPool clears the last play's settings, so options, filters and callbacks must be set
 * after it; a Play method then moves the state to Playing. LateUpdate drives filters and fades
 * until StopAndDestroy hands the instance to its pool. OnReturnedToPool raises the generation,
 * which makes old handles read as absent.
 */
#include "sound/SoundInstance.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/ISoundPool.h"
#include "sound/filters/SoundBankFilter.h"

CO_REGISTER(SoundInstance, Behaviour) {}

Transform* SoundInstance::FollowTransform() const { return _followTransform.get(); }

void SoundInstance::Play2D() {
  _state = State::Playing;
  _positionMode = PositionMode::TwoDimensional;
}

void SoundInstance::Play3D(const Vector3& position) {
  transform()->SetPosition(position);
  _state = State::Playing;
  _positionMode = PositionMode::FixedPosition;
}

void SoundInstance::Play3D(Transform* followTransform) {
  // Only the target is stored; neither this call nor the base UpdateSound moves the transform.
  _followTransform = followTransform;
  _positionMode = PositionMode::FollowingTransform;
  _state = State::Playing;
}

void SoundInstance::Play(PositionMode mode, Transform* followTransform, const Vector3& position) {
  switch (mode) {
    case PositionMode::TwoDimensional: Play2D(); break;
    case PositionMode::FixedPosition: Play3D(position); break;
    case PositionMode::FollowingTransform: Play3D(followTransform); break;
  }
}

// Puts the per-play settings back to their defaults. The state, both pool pointers and the
// generation are left alone, because the pool callbacks set those themselves.
void SoundInstance::Reset() {
  _delayTimer = 0.0f;
  _delayDuration = 0.0f;
  _onFinish.clear();
  _isPersistant = false;
  _hasFinished = false;
  _mixerGroup = nullptr;
  _autoDestroy = true;
  _destroyAtEndOfFade = false;
  _fadeSpeed = 0.0f;
  _followTransform = nullptr;
  _positionMode = PositionMode::TwoDimensional;
  _pitchMultiplier = 1.0f;
  _volumeMultiplier = 1.0f;
  _parentPitchMultiplier = 1.0f;
  _parentVolumeMultiplier = 1.0f;
  transform()->SetPosition(Vector3::zero);
  RemoveFilters();
}

void SoundInstance::AddFilter(SoundBankFilter* filter) {
  // The enabled switch is read once, here: a filter switched off later stays in the list for this
  // play.
  if (filter && filter->IsEnabled()) _filters.push_back(filter);
}

void SoundInstance::RemoveFilters() { _filters.clear(); }

// Clearing the flag lets Finish run the callbacks again; the list itself is kept.
void SoundInstance::Rewind() { _hasFinished = false; }

void SoundInstance::LateUpdate() {
  if (_state == State::Pooled) return;
  UpdateSound(Time::unscaledDeltaTime());
}

void SoundInstance::UpdateSound(float deltaTime) {
  if (_fadeSpeed != 0.0f && _destroyAtEndOfFade) {
    // The end is tested on the unclamped value, since the clamp below would hide it. At multiplier
    // 0.05 and speed -0.5, a step of 0.2 s gives -0.05 and ends the play. Landing exactly on 0 or
    // 1 does not end it until a later step goes past.
    float v = _volumeMultiplier + _fadeSpeed * deltaTime;
    if (v > 1.0f || v < 0.0f) {
      StopAndDestroy();
      // The instance has been handed back by now, so its filters and volume must not be touched
      // any more.
      return;
    }
  }
  for (SoundBankFilter* filter : _filters) filter->Update(deltaTime);
  // The clamp holds a plain fade at 0 or 1 once it gets there, as _fadeSpeed is not cleared here.
  _volumeMultiplier = Mathf::Clamp01(_volumeMultiplier + _fadeSpeed * deltaTime);
}

SoundInstance* SoundInstance::SetPersistant(bool persistant) {
  _isPersistant = persistant;
  return this;
}

SoundInstance* SoundInstance::SetMixerGroup(AudioMixerGroup* mixerGroup) {
  _mixerGroup = mixerGroup;
  return this;
}

SoundInstance* SoundInstance::SetAutoDestroy(bool autoDestroy) {
  _autoDestroy = autoDestroy;
  return this;
}

SoundInstance* SoundInstance::LerpVolumeMultiplier(float target, float speed) {
  // Moves part of the way per call, so it is meant for repeated calls: with a 0.02 s frame and
  // speed 5 it covers a tenth of the remaining distance.
  _volumeMultiplier = Mathf::Lerp(_volumeMultiplier, Mathf::Clamp01(target), Time::unscaledDeltaTime() * speed);
  return this;
}

// A duration of 0 or less completes the fade at once: an infinite speed would turn into NaN on a
// frame of zero length.
SoundInstance* SoundInstance::FadeIn(float fadeDuration, bool startFromZero) {
  // Written as a negated test so that a NaN duration takes this branch too.
  if (!(fadeDuration > 0.0f)) {
    _volumeMultiplier = 1.0f;
    return this;
  }
  if (startFromZero) _volumeMultiplier = 0.0f;
  // The speed covers the full range from 0 to 1 in the given time: a duration of 2 gives 0.5 per
  // second, so a fade that starts at 0.5 needs only one second.
  _fadeSpeed = 1.0f / fadeDuration;
  return this;
}

SoundInstance* SoundInstance::FadeOut(float fadeDuration, bool startFromOne) {
  if (!(fadeDuration > 0.0f)) {
    _volumeMultiplier = 0.0f;
    return this;
  }
  if (startFromOne) _volumeMultiplier = 1.0f;
  _fadeSpeed = -1.0f / fadeDuration;
  return this;
}

SoundInstance* SoundInstance::FadeOutAndDestroy(float fadeDuration, bool startFromOne) {
  _destroyAtEndOfFade = true;
  return FadeOut(fadeDuration, startFromOne);
}

SoundInstance* SoundInstance::FadeInAndDestroy(float fadeDuration, bool startFromZero) {
  _destroyAtEndOfFade = true;
  return FadeIn(fadeDuration, startFromZero);
}

SoundInstance* SoundInstance::StopFading() {
  _fadeSpeed = 0.0f;
  // Cleared with the speed so that a later plain fade does not end the play. The volume stays
  // where the fade had brought it.
  _destroyAtEndOfFade = false;
  return this;
}

SoundInstance* SoundInstance::SetVolumeMultiplier(float multiplier) {
  _volumeMultiplier = Mathf::Clamp01(multiplier);
  return this;
}

SoundInstance* SoundInstance::SetPitchMultiplier(float multiplier) {
  _pitchMultiplier = multiplier;
  return this;
}

SoundInstance* SoundInstance::SetParentMultipliers(float volumeMultiplier, float pitchMultiplier) {
  // Held apart from the instance's own multipliers, so its fades do not overwrite them. Neither
  // value is clamped.
  _parentVolumeMultiplier = volumeMultiplier;
  _parentPitchMultiplier = pitchMultiplier;
  return this;
}

SoundInstance* SoundInstance::SetDelay(float delayDuration) {
  // A negative delay becomes 0. The base UpdateSound does not count the timer down.
  _delayTimer = _delayDuration = std::max(0.0f, delayDuration);
  return this;
}

SoundInstance* SoundInstance::OnFinish(std::function<void()> callback) {
  _onFinish.push_back(std::move(callback));
  return this;
}

void SoundInstance::Finish() {
  if (_hasFinished) return;
  // Set before the callbacks run, so a callback that calls Finish again returns at once.
  _hasFinished = true;
  // A callback may stop this sound (and so clear the list): walk a copy.
  auto callbacks = _onFinish;
  for (auto& callback : callbacks) callback();
}

void SoundInstance::OnFetchedFromPool(ISoundPool* soundPool) {
  Reset();
  _state = State::Fetched;
  _soundPool = soundPool;
}

void SoundInstance::OnReturnedToPool() {
  Reset();
  _state = State::Pooled;
  _soundPool = nullptr;
  // A handle made at generation 4 no longer matches once this makes it 5, even after the instance
  // is fetched again.
  ++_generation;
}

std::nullptr_t SoundInstance::StopAndDestroy() {
  // The state test keeps an idle instance from being returned twice. The pool pointer is null once
  // the pool is gone, and the call then does nothing.
  if (_state != State::Pooled && _soundPool) _soundPool->ReturnToPool(this);
  return nullptr;
}

void SoundInstance::OnAddedToPool(ISoundPool* pool) {
  Reset();
  // Unlike _soundPool, this pointer stays set while the instance is idle, so OnDestroy can still
  // tell the pool to forget it.
  _ownerPool = pool;
}

void SoundInstance::OnPoolGone() {
  // Both are plain pointers that would dangle after the pool dies; with null, StopAndDestroy and
  // OnDestroy skip the pool.
  _ownerPool = nullptr;
  _soundPool = nullptr;
}

void SoundInstance::OnDestroy() {
  if (_ownerPool) _ownerPool->Forget(this);
}
