/*
 * Applies the saved music volume when the scene starts and flips it between muted and on when
 * toggled. Both paths go through Apply, which sets the mixer, the flag and the icon together so
 * they cannot disagree. Only a toggle writes to the preferences.
 */
#include "presentation/DisableSound.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

CO_REGISTER(DisableSound, SingletonBehaviour<DisableSound>) {}

void DisableSound::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_checkedIcon", _checkedIcon);
  v.Field("_uncheckedIcon", _uncheckedIcon);
  v.Field("_buttonImage", _buttonImage);
  v.Field("_musicMixer", _musicMixer);
}

void DisableSound::Start() { SetMusicVolume(); }

// The icon marks muted music as checked.
void DisableSound::Apply(float db) {
  AudioMixer* mixer = _musicMixer ? _musicMixer->audioMixer() : &AudioSystem::DefaultMixer();
  if (mixer) mixer->SetFloat("MusicVolume", db);
  _soundOff = db == kMutedDb;
  if (_buttonImage) _buttonImage->SetSprite(_soundOff ? _checkedIcon : _uncheckedIcon);
}

void DisableSound::SetMusicVolume() {
  const float stored = PlayerPrefs::GetFloat("Settings_musicVolume", 0.0f);
  // Zero doubles as "nothing stored". It cannot clash with a real choice, as ToggleSound stores
  // only -80 or 3.
  if (stored == 0.0f) return;
  Apply(stored);
}

void DisableSound::ToggleSound() {
  const float db = _soundOff ? kOnDb : kMutedDb;
  Apply(db);
  PlayerPrefs::SetFloat("Settings_musicVolume", db);
  PlayerPrefs::Save();
}
