/*
 * Declares the component and its settings, which can come from the visited fields or from the
 * setters. The setters only store values: PlaySound reads them at the next play, so a sound
 * already running does not change.
 */
#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "sound/SoundBank.h"

// Plays a bank when its object starts and, if asked, whenever it is enabled.
class PlaySoundOnStart : public Behaviour {
  CO_OBJECT(PlaySoundOnStart, Behaviour)
 public:
  // A new position needs a name in CO_ENUM_NAMES below and a case in PlaySound's switch; without
  // the case no sound is started.
  enum class SoundPosition { TwoDimensional = 0, TransformPosition = 1, FollowTransform = 2 };

  PlaySoundOnStart() = default;

  void PlaySound();

  // Authoring, for objects set up in code.
  void SetSoundBank(SoundBank* soundBank) { _soundBank = soundBank; }
  void SetOnStart(bool onStart) { _onStart = onStart; }
  void SetOnEnable(bool onEnable) { _onEnable = onEnable; }
  // Works only together with _onStart, because Start is what turns _onEnable on.
  void SetSubsequentlyOnEnable(bool subsequently) { _subsequentlyOnEnable = subsequently; }
  void SetPosition(SoundPosition position) { _position = position; }
  void SetLoop(bool loop) { _loop = loop; }
  // Zero or a negative value means no fade.
  void SetFadeInDuration(float seconds) { _fadeInDuration = seconds; }

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  void OnEnable() override;

 private:
  bool _onStart = true;
  bool _onEnable = false;
  bool _subsequentlyOnEnable = false;
  Ref<SoundBank> _soundBank;
  SoundPosition _position = SoundPosition::TwoDimensional;
  bool _loop = false;
  float _fadeInDuration = 0.0f;
};

CO_ENUM_NAMES(PlaySoundOnStart::SoundPosition, {PlaySoundOnStart::SoundPosition::TwoDimensional, "TwoDimensional"},
              {PlaySoundOnStart::SoundPosition::TransformPosition, "TransformPosition"},
              {PlaySoundOnStart::SoundPosition::FollowTransform, "FollowTransform"});
