/*
 * Awake starts the normal clip, then Update watches the time scale and swaps the clip on the same
 * audio source when the scale crosses 0.3. The flag remembers which side it is on, so a clip is
 * swapped once per crossing and not restarted every frame.
 */
#include "presentation/ExtraMusic.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(ExtraMusic, Behaviour) {}

void ExtraMusic::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_musicClip", _musicClip);
  v.Field("_musicMenuClip", _musicMenuClip);
}

void ExtraMusic::Awake() {
  _audioSource = Ref<AudioSource>(GetComponent<AudioSource>());
  if (!_audioSource || !_musicClip) return;
  _audioSource->SetClip(_musicClip.get());
  _audioSource->Play();
}

// The position is read before the clip changes and written back after Play, so the other clip
// carries on from the same second.
void ExtraMusic::SwitchTo(AudioClip* clip) {
  const float at = _audioSource->time();
  _audioSource->SetClip(clip);
  _audioSource->Play();
  _audioSource->SetTime(at);
}

void ExtraMusic::Update() {
  if (!_audioSource) return;
  const float scale = Time::timeScale();
  if (_currentlyPlayingNormalMusic && scale < 0.3f) {
    _currentlyPlayingNormalMusic = false;
    SwitchTo(_musicMenuClip.get());
  } else if (!_currentlyPlayingNormalMusic && scale >= 0.3f) {
    _currentlyPlayingNormalMusic = true;
    SwitchTo(_musicClip.get());
  }
}
