#pragma once
#include <memory>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class AudioMixerGroup;
class Image;
class Texture2D;

// The settings' music switch: mutes or restores the music through the mixer's "MusicVolume" and
// remembers the choice ("Settings_musicVolume"); a fresh install leaves the mixer as authored.
class DisableSound : public SingletonBehaviour<DisableSound> {
  CO_OBJECT(DisableSound, SingletonBehaviour<DisableSound>)
 public:
  static constexpr float kMutedDb = -80.0f;
  static constexpr float kOnDb = 3.0f;

  void ToggleSound();
  // Applies the stored choice; nothing when none was ever stored.
  void SetMusicVolume();
  bool IsSoundOff() const { return _soundOff; }
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  void Apply(float db);
  bool _soundOff = false;
  std::shared_ptr<Texture2D> _checkedIcon, _uncheckedIcon;
  Ref<Image> _buttonImage;
  Ref<AudioMixerGroup> _musicMixer;
};
