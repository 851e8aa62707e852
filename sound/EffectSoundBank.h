#pragma once
#include "sound/SingleSoundBank.h"

class EffectSoundInstance;
class ISoundPool;

// The game's ordinary sound effect.
class EffectSoundBank : public SingleSoundBank {
  CO_OBJECT(EffectSoundBank, SingleSoundBank)
 public:
  EffectSoundBank() = default;
  // An instance set up from the bank, not yet started.
  EffectSoundInstance* Fetch(ISoundPool* soundPool);
  void ApplyDefaultValues() override;
};
