/*
 * Turns the start and enable events of an object into plays of its bank. Both go through
 * PlaySound, which picks the play call from _position and then applies looping and fade-in to the
 * returned handle.
 */
#include "sound/PlaySoundOnStart.h"

#include "engine/scene/Transform.h"
#include "sound/EffectSoundInstance.h"
#include "sound/SoundBank.h"
#include "sound/SoundBankExtenstions.h"

CO_REGISTER(PlaySoundOnStart, Behaviour) {}

void PlaySoundOnStart::PlaySound() {
  SoundHandle<SoundInstance> sound;
  switch (_position) {
    case SoundPosition::TwoDimensional:
    case SoundPosition::TransformPosition:
      sound = SoundBankExtenstions::Play(_soundBank.get(), transform()->position());
      break;
    case SoundPosition::FollowTransform: sound = SoundBankExtenstions::Play(_soundBank.get(), transform()); break;
  }
  if (_loop)
    if (auto effect = sound.As<EffectSoundInstance>()) effect->SetLooping(true);
  if (sound && _fadeInDuration > 0.0f) sound->FadeIn(_fadeInDuration, true);
}

void PlaySoundOnStart::OnEnable() {
  if (_onEnable) PlaySound();
}

void PlaySoundOnStart::Start() {
  if (!_onStart) return;
  PlaySound();
  // Set after the start sound, so later enables play too. With _onStart off, Start returns earlier
  // and this switch has no effect.
  if (_subsequentlyOnEnable) _onEnable = true;
}

void PlaySoundOnStart::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_onStart", _onStart);
  v.Field("_onEnable", _onEnable);
  v.Field("_subsequentlyOnEnable", _subsequentlyOnEnable);
  v.Field("_soundBank", _soundBank);
  v.Field("_position", _position);
  v.Field("_loop", _loop);
  v.Field("_fadeInDuration", _fadeInDuration);
}
