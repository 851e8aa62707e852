#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AudioClip;
class AudioSource;

// A scene's own music that turns muffled while the game is slowed almost to a stop (an open promotion
// or pause menu) and clear again when time runs, without losing its place in the track.
class ExtraMusic : public Behaviour {
  CO_OBJECT(ExtraMusic, Behaviour)
 public:
  bool IsPlayingNormalMusic() const { return _currentlyPlayingNormalMusic; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void SwitchTo(AudioClip* clip);
  Ref<AudioClip> _musicClip;
  Ref<AudioClip> _musicMenuClip;
  bool _currentlyPlayingNormalMusic = true;
  Ref<AudioSource> _audioSource;
};
