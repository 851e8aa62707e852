/*
 * Sets up a pooled effect instance from the bank's clip choice, ranges and mixer group, and copies
 * the shared defaults into a bank.
 */
#include "sound/EffectSoundBank.h"

#include "sound/DefaultSoundBankValues.h"
#include "sound/EffectSoundInstance.h"
#include "sound/ISoundPool.h"

CO_REGISTER(EffectSoundBank, SingleSoundBank) {}

EffectSoundInstance* EffectSoundBank::Fetch(ISoundPool* soundPool) {
  auto* instance = soundPool->FetchFromPool<EffectSoundInstance>();
  instance->SetClip(GetNextClip());
  instance->SetRolloffDistance(_rolloffDistance.Min(), _rolloffDistance.Max());
  instance->SetMixerGroup(_outputMixer.get());
  // Volume and pitch are drawn once per fetch, so they stay fixed for that play.
  instance->SetBaseVolume(_volumeRange.ChooseRandom());
  instance->SetBasePitch(_pitchRange.ChooseRandom());
  // Filters come last, so they are added to an instance that already has its clip and settings.
  AddFilters(instance);
  return instance;
}

void EffectSoundBank::ApplyDefaultValues() {
  const EffectSoundBankData& d = DefaultSoundBankValues::Instance()->EffectBank();
  _volumeRange = d.VolumeRange;
  _pitchRange = d.PitchRange;
  _rolloffDistance = d.RolloffDistance;
  _cooldown = d.Cooldown;
  _outputMixer = d.OutputMixer;
  _clipSelection = d.ClipSelection;
}
