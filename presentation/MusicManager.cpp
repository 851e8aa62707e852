/*
 * Awake prepares three audio sources on one object that outlives scene loads: the current one
 * plays the opening clip, while the target and sting sources wait. FadeInVictory stops the current
 * source and plays the new track on the target source instead. The volume read from the first
 * source in Awake is the one used again for the victory.
 */
#include "presentation/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(MusicManager, SingletonBehaviour<MusicManager>) {}

void MusicManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_musicClip", _musicClip);
  v.Field("_musicMenuClip", _musicMenuClip);
  v.Field("_musicElevator", _musicElevator);
  v.Field("_startWithElevatorMusic", _startWithElevatorMusic);
  v.Field("_forceStartWorkingTime", _forceStartWorkingTime);
  v.Field("_alternativeMusicOn", _alternativeMusicOn);
  v.Field("transitionDuration", transitionDuration);
  v.Field("_musicMixerGroup", _musicMixerGroup);
}

namespace {
// Copies only the distance and spatial settings; volume and looping are left to the caller.
AudioSource* AddSourceLike(GameObject* go, const AudioSource& first, AudioMixerGroup* group) {
  auto* source = go->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetSpatialBlend(first.spatialBlend());
  source->SetRolloffMode(first.rolloffMode());
  source->SetMinDistance(first.minDistance());
  source->SetMaxDistance(first.maxDistance());
  source->SetOutputAudioMixerGroup(group);
  return source;
}
}  // namespace

void MusicManager::Awake() {
  Super::Awake();
  // A player that arrives with a later scene leaves the first one playing.
  if (Instance() != this) return;
  // Only the surviving instance gets this far, so a later player's source references stay null.
  GameObject::DontDestroyOnLoad(gameObject());
  AudioSource* first = GetComponent<AudioSource>();
  if (!first) first = gameObject()->AddComponent<AudioSource>();
  _audioSourceCurrent = Ref<AudioSource>(first);
  // Replaces the field's default of 0.1 with the volume set on the source itself.
  _volume = first->volume();
  _musicClipCurrent = _startWithElevatorMusic ? _musicElevator : _musicClip;
  _musicClipMenuCurrent = _musicMenuClip;
  first->SetClip(_musicClipCurrent.get());
  if (_musicClipCurrent) first->Play();

  AudioSource* target = AddSourceLike(gameObject(), *first, _musicMixerGroup.get());
  target->SetVolume(first->volume());
  target->SetLoop(true);
  _audioSourceTarget = Ref<AudioSource>(target);
  AudioSource* sting = AddSourceLike(gameObject(), *first, _musicMixerGroup.get());
  // The sting has a fixed volume, independent of the music's.
  sting->SetVolume(0.4f);
  sting->SetLoop(false);
  _audioSourceSting = Ref<AudioSource>(sting);
}

// Each source is checked on its own. A null track still stops the current music and leaves the
// target with no clip, so the result is silence.
void MusicManager::FadeInVictory(AudioClip* audio, AudioClip* audioMenu) {
  transitioning = true;
  _isFading = false;
  transitionTime = 0.0f;
  if (_audioSourceCurrent) _audioSourceCurrent->Stop();
  if (AudioSource* target = _audioSourceTarget.get()) {
    target->SetClip(audio);
    // Undoes the looping that Awake gave this source, so the track ends after one pass.
    target->SetLoop(false);
    target->SetTime(0.0f);
    target->SetVolume(_volume);
    if (audio) target->Play();
  }
  _musicClipTarget = Ref<AudioClip>(audio);
  _musicClipMenuTarget = Ref<AudioClip>(audioMenu);
}
