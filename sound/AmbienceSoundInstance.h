/*
 * Declares the instance that plays an ambience bank, with looping layers and cooldown-driven
 * effects tracked separately. Effects and loops are added one at a time, UpdateSound is the
 * per-step override, and Reset is the override for reuse.
 */
#pragma once
#include <vector>

#include "sound/AmbienceSoundBank.h"
#include "sound/MultiSoundInstance.h"

// The playing form of an ambience bank: one looping child per layer, and effect occurrences
// spawned as their cooldowns run out.
class AmbienceSoundInstance : public MultiSoundInstance {
  CO_OBJECT(AmbienceSoundInstance, MultiSoundInstance)
 public:
  using EffectData = AmbienceSoundBank::EffectData;
  using LoopData = AmbienceSoundBank::LoopData;

  AmbienceSoundInstance() = default;

  AmbienceSoundInstance* AddEffect(const EffectData& effectData);
  AmbienceSoundInstance* AddLoop(const LoopData& loopData);
  void DeregisterEffect(SoundInstance* effect);
  Vector3 GetEffectPosition(const EffectData& effectData, const Vector3& center) const;

  std::vector<SoundInstance*> EffectSounds() const;
  std::vector<SoundInstance*> LoopSounds() const;

  void Reset() override;
  void UpdateSound(float deltaTime) override;
  std::string GetStatusString() override;

 private:
  // Children are held through handles, not owned pointers; the settings lists below hold their own
  // copies of the layer data.
  std::vector<SoundHandle<SoundInstance>> _effectSounds;
  std::vector<SoundHandle<SoundInstance>> _loopSounds;
  std::vector<EffectData> _effectData;
  std::vector<LoopData> _loopData;
  std::vector<float> _loopSeeds;
  std::vector<float> _effectCooldowns;
};
