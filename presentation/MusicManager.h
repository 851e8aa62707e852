#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// The one music player of the whole game: it survives scene loads, so the menu, the run and the
// victory follow each other without the music starting again. It starts with the elevator track or
// the normal one; the victory switches it to the victory track.
class MusicManager : public SingletonBehaviour<MusicManager> {
  CO_OBJECT(MusicManager, SingletonBehaviour<MusicManager>)
 public:
  // The victory track replaces the run's music at once, played once from its start.
  void FadeInVictory(AudioClip* audio, AudioClip* audioMenu);
  // Only notes the request: callers that want the music faded fade it themselves.
  void FadeOut() { _isFading = true; }

  AudioSource* CurrentSource() const { return _audioSourceCurrent.get(); }
  AudioSource* TargetSource() const { return _audioSourceTarget.get(); }
  AudioSource* StingSource() const { return _audioSourceSting.get(); }
  AudioClip* CurrentClip() const { return _musicClipCurrent.get(); }
  bool IsTransitioning() const { return transitioning; }
  bool IsFading() const { return _isFading; }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Ref<AudioClip> _musicClip;
  Ref<AudioClip> _musicMenuClip;
  Ref<AudioClip> _musicElevator;
  bool _startWithElevatorMusic = false;
  float _forceStartWorkingTime = 0.0f;
  bool _alternativeMusicOn = false;
  float _volume = 0.1f;
  Ref<AudioSource> _audioSourceCurrent;
  Ref<AudioSource> _audioSourceTarget;
  Ref<AudioSource> _audioSourceSting;
  Ref<AudioClip> _musicClipCurrent, _musicClipMenuCurrent;
  Ref<AudioClip> _musicClipTarget, _musicClipMenuTarget;
  bool transitioning = false;
  float transitionTime = 0.0f;
  float transitionDuration = 1.0f;
  bool _isFading = false;
  Ref<AudioMixerGroup> _musicMixerGroup;
};
