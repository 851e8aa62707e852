/*
 * Declares a component that ties one sound bank to its object's start and enable events, with
 * position, looping and fade-in as settings. By default the start flag is on, and both enable
 * flags and looping are off.
 */
#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class SoundBank;

// Plays a bank when its object starts and, if asked, whenever it is enabled.
class PlaySoundOnStart : public Behaviour {
  CO_OBJECT(PlaySoundOnStart, Behaviour)
 public:
  enum class SoundPosition { TwoDimensional = 0, TransformPosition = 1, FollowTransform = 2 };

  PlaySoundOnStart() = default;

  void PlaySound();

  bool _onStart = true;
  bool _onEnable = false;
  bool _subsequentlyOnEnable = false;
  Ref<SoundBank> _soundBank;
  SoundPosition _position = SoundPosition::TwoDimensional;
  bool _loop = false;
  float _fadeInDuration = 0.0f;

  void Fields(FieldVisitor& v) override;
  void Start() override;

 protected:
  void OnEnable() override;
};

// Pairs each enumerator with its text name; a position added to the enum needs its own row here.
CO_ENUM_NAMES(PlaySoundOnStart::SoundPosition, {PlaySoundOnStart::SoundPosition::TwoDimensional, "TwoDimensional"},
              {PlaySoundOnStart::SoundPosition::TransformPosition, "TransformPosition"},
              {PlaySoundOnStart::SoundPosition::FollowTransform, "FollowTransform"});
