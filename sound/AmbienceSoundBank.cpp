/*
 * Describes the bank's fields with their limits and turns the bank into an instance that is ready
 * to play. Fetch first checks that something can sound, takes an instance from the pool, gives it
 * the filled effect and loop records, then passes on the mixer group and the filters. Starting the
 * sound is left to the caller.
 */
#include "sound/AmbienceSoundBank.h"

#include <limits>

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "mathlib/FloatRange.h"
#include "sound/AmbienceSoundInstance.h"
#include "sound/DefaultSoundBankValues.h"
#include "sound/ISoundPool.h"

CO_REGISTER(AmbienceSoundBank, SoundBank) {}

void AmbienceSoundBank::EffectData::Fields(FieldVisitor& v) {
  v.Field("Sound", Sound);
  v.Field("SpawnMode", SpawnMode);
  v.Field("SpawnDistance", SpawnDistance);
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
  v.Field("Cooldown", Cooldown);
  // The lower limit stays above zero because a pause of 0 would start the effect again on each
  // playing update.
  AnnotateField(v, ClampAttribute(0.01f, std::numeric_limits<float>::infinity()));
  v.Field("_initialized", _initialized);
}

void AmbienceSoundBank::LoopData::Fields(FieldVisitor& v) {
  v.Field("Sound", Sound);
  v.Field("RolloffDistance", RolloffDistance);
  AnnotateField(v, ClampAttribute(0, std::numeric_limits<float>::infinity()));
  v.Field("VolumeVariationRange", VolumeVariationRange);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("VaritaionFrequency", VaritaionFrequency);
  v.Field("_initialized", _initialized);
}

bool AmbienceSoundBank::IsPlayable() const {
  for (const auto& e : _effects)
    if (e.Sound.HasValue()) return true;
  for (const auto& l : _loops)
    if (l.Sound.HasValue()) return true;
  return false;
}

AmbienceSoundInstance* AmbienceSoundBank::Fetch(ISoundPool* soundPool) {
  // Tested before the pool is touched, so a bank with nothing to play takes no instance.
  if (!IsPlayable()) return nullptr;
  auto* instance = soundPool->FetchFromPool<AmbienceSoundInstance>();
  // One filled record is enough to pass the check above, so empty ones can still be among the
  // rest.
  for (auto& e : _effects)
    if (!e.Sound.IsEmpty()) instance->AddEffect(e);
  for (auto& l : _loops)
    if (!l.Sound.IsEmpty()) instance->AddLoop(l);
  if (AudioMixerGroup* group = _outputMixer.get()) instance->SetMixerGroup(group);
  AddFilters(instance);
  return instance;
}

void AmbienceSoundBank::ApplyDefaultValues() {
  // Only the mixer reference is replaced; loops and effects already in the bank stay.
  _outputMixer = DefaultSoundBankValues::Instance()->AmbienceBank().OutputMixer;
}

void AmbienceSoundBank::Fields(FieldVisitor& v) {
  SoundBank::Fields(v);
  _outputMixer.Visit(v, "_outputMixer");
  v.Field("_loops", _loops);
  v.Field("_effects", _effects);
}
